#include "db/TsqlRewrite.h"

#include "core/Hatalar.h"
#include "core/SqlDateTime.h"
#include "db/SqlTokens.h"

#include <QRegularExpression>

// Each rewrite below recognises one T-SQL shape on the significant tokens (string
// literals, comments and quoted names are single tokens, so nothing inside them is ever
// matched) and edits token texts in place; whatever matches no shape is left as written.
// A shape that looks like one of them but cannot be rewritten faithfully is refused with
// an error naming it: a statement that ran with another meaning, or with a value the
// binder never fills (a silent NULL), would be worse than one that does not run.

namespace {
using Tokens = QVector<SqlToken>;

[[noreturn]] void refuse(const QString &shape, const QString &why) {
  throw VeritabaniHatasi(QStringLiteral("SQL cümlesi bu veritabanı için çevrilemiyor: \"%1\" (%2). "
                                        "The statement adapter refuses \"%1\": %2.")
                             .arg(shape.left(60), why));
}

// Markers the binder does not fill, literals that would merge once their N prefix is
// gone, and text that never ends (a rewrite appending to it would land inside it).
void refuseUnknownShapes(const Tokens &t) {
  for (int i = 0; i < t.size(); ++i) {
    const SqlToken &tok = t.at(i);
    const SqlToken *next = i + 1 < t.size() ? &t.at(i + 1) : nullptr;
    if (tok.unterminated)
      refuse(tok.text, QStringLiteral("unterminated literal, name or comment"));
    if (tok.kind == SqlToken::String && next && next->kind == SqlToken::String)
      refuse(tok.text + next->text, QStringLiteral("adjacent literals would become one"));
    if (tok.kind == SqlToken::Word && tok.text.startsWith(u'@'))
      refuse(tok.text, QStringLiteral("variables are not bound; use :NAME"));
    if (tok.is(u'?'))
      refuse(tok.text, QStringLiteral("positional markers are not bound; use :NAME"));
    if ((tok.is(u'$') || tok.is(u':')) && next && (next->kind == SqlToken::Word || next->kind == SqlToken::Number))
      refuse(tok.text + next->text, QStringLiteral("numbered or $ markers are not bound; use :NAME"));
  }
}

bool isDatePart(const SqlToken &t) { return t.kind == SqlToken::Word && datePart(t.text).has_value(); }

void drop(Tokens &t, int i) {
  t[i].kind = SqlToken::Removed;
  t[i].text.clear();
}

void dropRange(Tokens &t, int from, int to) {
  for (int i = from; i <= to; ++i)
    drop(t, i);
}

bool followedByCall(const Tokens &t, int i) {
  const int next = nextSignificant(t, i);
  return next >= 0 && t.at(next).is(u'(');
}

// ISNULL( and RIGHT( (RIGHT JOIN is not a call) -> the engine's names, N'..' -> '..',
// [name] -> "name", and the day part of DATEADD as text for the engine's function.
void rewriteSingleTokens(Tokens &t, const TsqlRewrite &engine) {
  for (int i = 0; i < t.size(); ++i) {
    SqlToken &tok = t[i];
    if (tok.kind == SqlToken::String && (tok.text.startsWith(u'N') || tok.text.startsWith(u'n'))) {
      tok.text.remove(0, 1);
    } else if (tok.kind == SqlToken::Bracketed && tok.text.endsWith(u']')) {
      QString name = tok.text.mid(1, tok.text.size() - 2).replace(QLatin1String("]]"), QLatin1String("]"));
      if (engine.foldsNames)
        name = name.toLower();
      tok.text = u'"' + name.replace(QLatin1String("\""), QLatin1String("\"\"")) + u'"';
    } else if (tok.isWord("ISNULL") && followedByCall(t, i)) {
      tok.text = engine.isnull;
    } else if (tok.isWord("RIGHT") && followedByCall(t, i)) {
      tok.text = engine.right;
    } else if (tok.isWord("DATEADD") && followedByCall(t, i)) {
      const int part = nextSignificant(t, nextSignificant(t, i));
      const int comma = part < 0 ? -1 : nextSignificant(t, part);
      if (part >= 0 && isDatePart(t.at(part)) && comma >= 0 && t.at(comma).is(u','))
        t[part].text = u'\'' + t.at(part).text + u'\'';
    }
  }
}

// dbo.name and [dbo].name -> name
void dropSchemaPrefix(Tokens &t) {
  for (int i = 0; i + 2 < t.size(); ++i) {
    const bool dbo = t.at(i).isWord("dbo") || (t.at(i).kind == SqlToken::Bracketed &&
                                               t.at(i).text.compare(QLatin1String("[dbo]"), Qt::CaseInsensitive) == 0);
    const SqlToken &after = t.at(i + 2);
    if (dbo && t.at(i + 1).is(u'.') &&
        (after.kind == SqlToken::Word || after.kind == SqlToken::Bracketed || after.kind == SqlToken::Quoted))
      dropRange(t, i, i + 1);
  }
}

// WITH (NOLOCK) goes with the blanks before it; the reads it tuned need no hint here.
void dropNolock(Tokens &t) {
  for (int i = 0; i < t.size(); ++i) {
    if (!t.at(i).isWord("WITH"))
      continue;
    const int open = nextSignificant(t, i);
    const int hint = open < 0 ? -1 : nextSignificant(t, open);
    const int close = hint < 0 ? -1 : nextSignificant(t, hint);
    if (close < 0 || !t.at(open).is(u'(') || !t.at(hint).isWord("NOLOCK") || !t.at(close).is(u')'))
      continue;
    int from = i;
    while (from > 0 && t.at(from - 1).kind == SqlToken::Space)
      --from;
    dropRange(t, from, close);
    i = close;
  }
}

// CAST(expr AS BIT) -> CAST(expr AS INTEGER): the engine has no bit type.
void castBitToInteger(Tokens &t) {
  for (int i = 0; i < t.size(); ++i) {
    if (!t.at(i).isWord("CAST") || !followedByCall(t, i))
      continue;
    const int close = matchingParenthesis(t, nextSignificant(t, i));
    const int type = close < 0 ? -1 : previousSignificant(t, close);
    const int as = type < 0 ? -1 : previousSignificant(t, type);
    if (as >= 0 && t.at(type).isWord("BIT") && t.at(as).isWord("AS"))
      t[type].text = QStringLiteral("INTEGER");
  }
}

// GETDATE() + n, GETDATE() - n, n + GETDATE() and chains of them (GETDATE() + 1 - :n)
// add whole days: numbers and parameters only. Any other arithmetic on GETDATE() (a
// fraction of a day, a column, a stronger operator) is refused: the engines here keep
// dates as text or timestamps and would compute something else without a word.
void dateArithmetic(Tokens &t) {
  static const QRegularExpression whole(QStringLiteral(R"(^\d+$)"));
  auto symbolIn = [&](int i, QLatin1String set) {
    return i >= 0 && t.at(i).kind == SqlToken::Symbol && t.at(i).text.size() == 1 && set.contains(t.at(i).text.at(0));
  };
  auto amount = [&](int i) {
    if (i < 0 || (t.at(i).kind != SqlToken::Number && t.at(i).kind != SqlToken::Parameter))
      return false;
    if (t.at(i).kind == SqlToken::Number && !whole.match(t.at(i).text).hasMatch())
      refuse(QStringLiteral("GETDATE() ± ") + t.at(i).text, QStringLiteral("only whole days can be added"));
    return true;
  };
  for (int i = 0; i < t.size(); ++i) {
    if (!t.at(i).isWord("GETDATE"))
      continue;
    const int open = nextSignificant(t, i);
    const int close = open < 0 ? -1 : nextSignificant(t, open);
    if (close < 0 || !t.at(open).is(u'(') || !t.at(close).is(u')'))
      continue;
    QString days;
    int from = i;
    const int before = previousSignificant(t, i);
    if (symbolIn(before, QLatin1String("+"))) {
      const int n = previousSignificant(t, before);
      if (!amount(n) || symbolIn(previousSignificant(t, n), QLatin1String("+-*/%~.")))
        refuse(QStringLiteral("... + GETDATE()"), QStringLiteral("only a number or parameter of days may be added"));
      days = t.at(n).text;
      from = n;
    } else if (symbolIn(before, QLatin1String("-*/%~&|^"))) {
      refuse(t.at(before).text + QStringLiteral(" GETDATE()"), QStringLiteral("arithmetic on the date itself"));
    }
    int to = close;
    for (int op = nextSignificant(t, to); symbolIn(op, QLatin1String("+-")); op = nextSignificant(t, to)) {
      const int n = nextSignificant(t, op);
      if (!amount(n))
        refuse(QStringLiteral("GETDATE() ") + t.at(op).text + QStringLiteral(" ..."),
               QStringLiteral("only a number or parameter of days may be added"));
      days += (days.isEmpty() && t.at(op).is(u'+') ? QString() : t.at(op).text) + t.at(n).text;
      to = n;
    }
    if (symbolIn(nextSignificant(t, to), QLatin1String("*/%.&|^")))
      refuse(QStringLiteral("GETDATE() ... ") + t.at(nextSignificant(t, to)).text,
             QStringLiteral("a stronger operator after the date arithmetic"));
    if (days.isEmpty())
      continue;
    dropRange(t, from, to);
    t[from].kind = SqlToken::Word;
    t[from].text = QStringLiteral("DATEADD('day', %1, GETDATE())").arg(days);
    i = to;
  }
}

// SELECT [DISTINCT|ALL] TOP n / TOP (n) -> LIMIT n at the end of that SELECT: before the
// parenthesis closing its subquery, or at the end of its statement.
void topToLimit(Tokens &t) {
  for (int i = 0; i < t.size(); ++i) {
    if (!t.at(i).isWord("SELECT"))
      continue;
    int top = nextSignificant(t, i);
    if (top >= 0 && (t.at(top).isWord("DISTINCT") || t.at(top).isWord("ALL")))
      top = nextSignificant(t, top);
    if (top < 0 || !t.at(top).isWord("TOP"))
      continue;
    const int first = nextSignificant(t, top);
    if (first < 0)
      continue;
    int last = first;
    QString limit;
    if (t.at(first).is(u'(')) {
      last = matchingParenthesis(t, first);
      if (last < 0)
        continue;
      for (int k = first + 1; k < last; ++k)
        limit += t.at(k).text;
      limit = limit.trimmed();
    } else if (t.at(first).kind == SqlToken::Number || t.at(first).kind == SqlToken::Parameter) {
      limit = t.at(first).text;
    } else {
      continue;
    }
    const int after = nextSignificant(t, last);
    if (after >= 0 && (t.at(after).isWord("PERCENT") || t.at(after).isWord("WITH")))
      continue;
    // In a UNION the TOP belongs to its own branch, a LIMIT at the end to the whole.
    auto setOperator = [&](int k) {
      return k >= 0 && (t.at(k).isWord("UNION") || t.at(k).isWord("EXCEPT") || t.at(k).isWord("INTERSECT"));
    };
    const int previous = previousSignificant(t, i);
    if (setOperator(previous) ||
        (previous >= 0 && (t.at(previous).isWord("ALL") || t.at(previous).isWord("DISTINCT")) &&
         setOperator(previousSignificant(t, previous))))
      refuse(QStringLiteral("... UNION SELECT TOP"), QStringLiteral("TOP in a branch of a UNION"));

    int depth = 0;
    int end = last;
    for (int k = last + 1; k < t.size(); ++k) {
      const SqlToken &tok = t.at(k);
      // The SELECT ends at the parenthesis closing its subquery or at its statement's end.
      if (tok.is(u'(')) {
        ++depth;
      } else if (tok.is(u')')) {
        if (depth == 0)
          break;
        --depth;
      } else if (tok.is(u';') && depth == 0) {
        break;
      } else if (depth == 0 && setOperator(k)) {
        refuse(QStringLiteral("SELECT TOP ... ") + tok.text, QStringLiteral("TOP in a branch of a UNION"));
      }
      if (tok.significant())
        end = k;
    }
    dropRange(t, top, after < 0 ? last : after - 1);
    t[end].text += QStringLiteral(" LIMIT ") + limit;
  }
}
// Whether two texts written back to back would read as other tokens than each gives on
// its own: "$" and "$" are a dollar quote, "-" and "-" a comment, two words one name.
bool wouldJoin(const QString &before, const QString &after) {
  if (before.isEmpty() || after.isEmpty() || before.back().isSpace() || after.front().isSpace())
    return false;
  QStringList apart;
  for (const QString &text : {before, after})
    for (const SqlToken &tok : tokenizeSql(text))
      apart.append(tok.text);
  QStringList together;
  for (const SqlToken &tok : tokenizeSql(before + after))
    together.append(tok.text);
  return apart != together;
}

// The tokens' texts in order. Where text was removed between two tokens that would join
// without it, a blank keeps them apart: a removal must never make a new token.
QString joinTokens(const Tokens &t) {
  QString out;
  QString previous;
  bool removedSince = false;
  for (const SqlToken &tok : t) {
    if (tok.kind == SqlToken::Removed) {
      removedSince = !previous.isEmpty();
      continue;
    }
    if (tok.text.isEmpty())
      continue;
    if (removedSince && wouldJoin(previous, tok.text))
      out += u' ';
    out += tok.text;
    previous = tok.text;
    removedSince = false;
  }
  return out;
}
} // namespace

QString TsqlRewrite::apply(const QString &tsql) const {
  Tokens tokens = tokenizeSql(tsql);
  refuseUnknownShapes(tokens);
  dropSchemaPrefix(tokens);
  rewriteSingleTokens(tokens, *this);
  dropNolock(tokens);
  castBitToInteger(tokens);
  dateArithmetic(tokens);
  topToLimit(tokens);
  return joinTokens(tokens);
}
