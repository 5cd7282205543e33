#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The lexical pieces of a T-SQL text, just enough to leave string literals, comments and
// quoted names alone while the dialect, the parameter binder and the EXEC parser look
// at the rest. Joining the texts of all tokens gives the input back unchanged.
struct SqlToken {
  enum Kind {
    Space,
    Comment,   // -- to the end of the line, or /* ... */
    String,    // '...' with '' escapes, optionally N'...', or a $tag$ ... $tag$ body
    Bracketed, // [name] with ]] escapes
    Quoted,    // "name" with "" escapes
    Word,      // identifiers and keywords, @variables included
    Number,
    Parameter, // :NAME
    Symbol,    // any other single character, or "::"
    Removed,   // dropped by a rewrite; its text is empty
  };
  Kind kind;
  QString text;
  // A literal, quoted name or block comment that runs to the end of the text unclosed.
  bool unterminated = false;

  bool significant() const { return kind != Space && kind != Comment && kind != Removed; }
  bool is(QChar symbol) const { return kind == Symbol && text.size() == 1 && text.at(0) == symbol; }
  bool isWord(const char *word) const {
    return kind == Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
  }
};

QVector<SqlToken> tokenizeSql(const QString &sql);

// A script's statements, split at the semicolons outside literals, comments and
// dollar-quoted bodies (the server engine's function bodies), without the semicolons.
QStringList splitStatements(const QString &script);

// Index of the next / previous significant token, or -1.
int nextSignificant(const QVector<SqlToken> &tokens, int from);
int previousSignificant(const QVector<SqlToken> &tokens, int from);
// The parenthesis closing the one at open, or -1 when it is never closed.
int matchingParenthesis(const QVector<SqlToken> &tokens, int open);
// The literal's value: quotes and an N prefix removed, '' turned back into '.
QString unquoteString(const QString &literal);
