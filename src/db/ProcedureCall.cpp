/*
 * Splits an EXEC or EXECUTE statement into the procedure's name and its argument texts by walking
 * SQL tokens. A dbo. prefix is skipped, a trailing semicolon dropped, and arguments split at
 * commas outside parentheses.
 */
#include "db/Dialect.h"

#include "db/SqlTokens.h"

namespace {
QString nameOf(const SqlToken &t) {
  if (t.kind == SqlToken::Bracketed || t.kind == SqlToken::Quoted)
    return t.text.mid(1, t.text.size() - 2);
  return t.text;
}

bool isName(const SqlToken &t) {
  return (t.kind == SqlToken::Word && !t.text.startsWith(u'@')) || t.kind == SqlToken::Bracketed ||
         t.kind == SqlToken::Quoted;
}
} // namespace

ProcedureCall ProcedureCall::parse(const QString &statement) {
  const QVector<SqlToken> t = tokenizeSql(statement);
  ProcedureCall call;
  const int exec = nextSignificant(t, -1);
  if (exec < 0 || !(t.at(exec).isWord("EXEC") || t.at(exec).isWord("EXECUTE")))
    return call;
  int name = nextSignificant(t, exec);
  if (name < 0 || !isName(t.at(name)))
    return call;
  const int dot = nextSignificant(t, name);
  // dot == name + 1 means nothing, not even a blank, separates the name from the dot. The same
  // check applies to the name after the dot.
  if (dot == name + 1 && t.at(dot).is(u'.') &&
      nameOf(t.at(name)).compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0) {
    name = nextSignificant(t, dot);
    if (name != dot + 1 || !isName(t.at(name)))
      return call;
  }

  QStringList arguments;
  QString current;
  int depth = 0;
  int last = t.size();
  const int end = previousSignificant(t, t.size());
  if (end > name && t.at(end).is(u';'))
    last = end;
  for (int i = name + 1; i < last; ++i) {
    const SqlToken &tok = t.at(i);
    // Depth keeps the comma in "f(1, 2), 3" inside the first argument, giving "f(1, 2)" and "3".
    if (tok.is(u'('))
      ++depth;
    else if (tok.is(u')'))
      --depth;
    if (tok.is(u',') && depth == 0) {
      arguments.append(current.trimmed());
      current.clear();
    } else if (tok.kind != SqlToken::Comment) {
      current += tok.text;
    }
  }
  // With no arguments the list stays empty, while "EXEC p a," gives "a" and an empty last
  // argument.
  if (!current.trimmed().isEmpty() || !arguments.isEmpty())
    arguments.append(current.trimmed());
  call.name = nameOf(t.at(name));
  call.arguments = arguments;
  return call;
}
