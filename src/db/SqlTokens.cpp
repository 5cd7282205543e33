/*
 * Cuts SQL text into tokens that together cover every character, and offers navigation helpers
 * over the token list. tokenizeSql decides each token's kind from its first one or two characters.
 * It takes literals, quoted names and comments whole, so their semicolons, colons and quotes are
 * never read as code. A token that runs to the end of the text is checked by isUnterminated for a
 * missing closer. splitStatements joins the tokens between semicolons and keeps only the pieces
 * that hold code.
 */
#include "db/SqlTokens.h"

namespace {
// '@' and '#' start a word, so T-SQL variables and temporary names are single Word tokens; '$' may
// only continue one.
bool wordStart(QChar c) { return c.isLetter() || c == u'_' || c == u'@' || c == u'#'; }
bool wordPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$'; }

// End of a literal opened at `from` by `quote`, where a doubled closing character stands
// for itself. An unterminated literal runs to the end of the text.
qsizetype literalEnd(const QString &s, qsizetype from, QChar close) {
  // A doubled closer is skipped as a pair: in 'it''s' the scan steps over the two quotes and
  // returns the index just past the last quote.
  qsizetype i = from + 1;
  while (i < s.size()) {
    if (s.at(i) == close) {
      if (i + 1 < s.size() && s.at(i + 1) == close) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return s.size();
}
// End of a dollar-quote tag ("$$" or "$name$") starting at `from`, or -1.
qsizetype dollarTagEnd(const QString &s, qsizetype from) {
  qsizetype i = from + 1;
  // A digit is allowed only after the first character: "$1" is no tag, "$a1$" is; "$$" returns
  // from + 2.
  while (i < s.size() && (s.at(i).isLetter() || s.at(i) == u'_' || (i > from + 1 && s.at(i).isDigit())))
    ++i;
  return i < s.size() && s.at(i) == u'$' ? i + 1 : -1;
}

// Whether a literal (its opening character first) ends with its closing character.
bool closedAtEnd(const QString &literal, QChar close) {
  // Starting at 1 skips the opener. "'ab'" is closed, while "'ab''" is not, because its final pair
  // counts as an escaped quote.
  qsizetype i = 1;
  while (i < literal.size()) {
    if (literal.at(i) == close) {
      if (i + 1 < literal.size() && literal.at(i + 1) == close) {
        i += 2;
        continue;
      }
      return i + 1 == literal.size();
    }
    ++i;
  }
  return false;
}

// Whether a token that reaches the end of the text lacks its closing characters.
bool isUnterminated(SqlToken::Kind kind, const QString &text) {
  switch (kind) {
  case SqlToken::Comment:
    return text.startsWith(QLatin1String("/*")) && (text.size() < 4 || !text.endsWith(QLatin1String("*/")));
  case SqlToken::String: {
    if (text.startsWith(u'$')) {
      // For "$x$" the tag is 3 characters long, so the token needs at least 6 characters and must
      // end with "$x$".
      const qsizetype tag = text.indexOf(u'$', 1) + 1;
      return text.size() < 2 * tag || !text.endsWith(text.left(tag));
    }
    // For an N'...' literal, the N is dropped before the check.
    return !closedAtEnd(text.startsWith(u'\'') ? text : text.mid(1), u'\'');
  }
  case SqlToken::Bracketed:
    return !closedAtEnd(text, u']');
  case SqlToken::Quoted:
    return !closedAtEnd(text, u'"');
  default:
    return false;
  }
}
} // namespace

QStringList splitStatements(const QString &script) {
  QStringList statements;
  QString current;
  bool code = false;
  for (const SqlToken &t : tokenizeSql(script)) {
    // Semicolons inside literals or comments never reach this point as Symbols. A piece that holds
    // only whitespace or comments, as between ";;", yields no statement.
    if (t.is(u';')) {
      if (code)
        statements.append(current.trimmed());
      current.clear();
      code = false;
      continue;
    }
    current += t.text;
    code = code || t.significant();
  }
  // A last statement without a closing semicolon is still kept.
  if (code)
    statements.append(current.trimmed());
  return statements;
}

QVector<SqlToken> tokenizeSql(const QString &s) {
  QVector<SqlToken> tokens;
  qsizetype i = 0;
  const qsizetype n = s.size();
  // Lookahead past the end gives a null QChar, so the two-character tests are safe at the last
  // character.
  auto at = [&](qsizetype k) { return k < n ? s.at(k) : QChar(); };
  while (i < n) {
    const QChar c = s.at(i);
    SqlToken::Kind kind = SqlToken::Symbol;
    qsizetype end = i + 1;
    if (c.isSpace()) {
      kind = SqlToken::Space;
      while (end < n && s.at(end).isSpace())
        ++end;
    } else if (c == u'-' && at(i + 1) == u'-') {
      kind = SqlToken::Comment;
      // A "--" comment stops before the newline, which then becomes a Space token.
      end = s.indexOf(u'\n', i);
      end = end < 0 ? n : end;
    } else if (c == u'/' && at(i + 1) == u'*') {
      kind = SqlToken::Comment;
      end = s.indexOf(QLatin1String("*/"), i + 2);
      end = end < 0 ? n : end + 2;
    } else if (c == u'\'') {
      kind = SqlToken::String;
      end = literalEnd(s, i, u'\'');
    } else if ((c == u'N' || c == u'n') && at(i + 1) == u'\'') {
      kind = SqlToken::String;
      end = literalEnd(s, i + 1, u'\'');
    } else if (c == u'$' && dollarTagEnd(s, i) > i) {
      // A dollar-quoted body ($$ ... $$ or $tag$ ... $tag$): one literal, semicolons and all.
      const QString tag = s.mid(i, dollarTagEnd(s, i) - i);
      // The closing tag is searched after the opening one; without one, the body runs to the end
      // of the text.
      const qsizetype close = s.indexOf(tag, i + tag.size());
      kind = SqlToken::String;
      end = close < 0 ? n : close + tag.size();
    } else if (c == u'[') {
      kind = SqlToken::Bracketed;
      end = literalEnd(s, i, u']');
    } else if (c == u'"') {
      kind = SqlToken::Quoted;
      end = literalEnd(s, i, u'"');
    } else if (c == u':' && at(i + 1) == u':') {
      // A two-character Symbol, so is(':') is false for it.
      end = i + 2; // a PostgreSQL cast (x::text), never a parameter
    } else if (c == u':' && (at(i + 1).isLetter() || at(i + 1) == u'_')) {
      kind = SqlToken::Parameter;
      end = i + 2;
      while (end < n && (s.at(end).isLetterOrNumber() || s.at(end) == u'_'))
        ++end;
    } else if (c.isDigit() || (c == u'.' && at(i + 1).isDigit())) {
      kind = SqlToken::Number;
      // Letters and dots are absorbed, so "1e5", "12.5" and "3abc" are each one Number token.
      while (end < n && (s.at(end).isLetterOrNumber() || s.at(end) == u'.'))
        ++end;
    } else if (wordStart(c)) {
      kind = SqlToken::Word;
      while (end < n && wordPart(s.at(end)))
        ++end;
    }
    const QString text = s.mid(i, end - i);
    // Only the token that reaches the end of the text can be unterminated.
    tokens.append({kind, text, end == n && isUnterminated(kind, text)});
    i = end;
  }
  return tokens;
}

int nextSignificant(const QVector<SqlToken> &tokens, int from) {
  // The search starts after from; a from of -1 starts at token 0.
  for (int i = from + 1; i < tokens.size(); ++i)
    if (tokens.at(i).significant())
      return i;
  return -1;
}

int previousSignificant(const QVector<SqlToken> &tokens, int from) {
  for (int i = from - 1; i >= 0; --i)
    if (tokens.at(i).significant())
      return i;
  return -1;
}

int matchingParenthesis(const QVector<SqlToken> &tokens, int open) {
  int depth = 0;
  // Nested pairs count: for "(a(b))" with open at the first "(", the last ")" is returned.
  for (int i = open; i < tokens.size(); ++i) {
    if (tokens.at(i).is(u'('))
      ++depth;
    else if (tokens.at(i).is(u')') && --depth == 0)
      return i;
  }
  return -1;
}

// N'it''s' gives it's; the closing quote is removed only when present.
QString unquoteString(const QString &literal) {
  QString body = literal;
  if (body.startsWith(u'N') || body.startsWith(u'n'))
    body.remove(0, 1);
  body = body.mid(1);
  if (body.endsWith(u'\''))
    body.chop(1);
  return body.replace(QLatin1String("''"), QLatin1String("'"));
}
