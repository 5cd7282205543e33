#pragma once

#include <QString>

// The closed list of T-SQL constructs the engines without T-SQL rewrite: ISNULL, RIGHT,
// DATEADD's date part, the dbo. prefix, WITH (NOLOCK), TOP n (subqueries included),
// [bracketed] names, GETDATE() plus or minus days, CAST(... AS BIT) and N'...' literals.
// It is a translator of known shapes, not a parser: string literals, comments and quoted
// names are never touched, and whatever matches no shape passes through as written.
// apply() throws VeritabaniHatasi for what it cannot carry over faithfully: a TOP in one
// branch of a UNION, date arithmetic other than whole days, literals left open or
// written back to back, and value markers the binder does not fill (@x, ?, $1, :1).
// What differs between the engines is only the names the constructs become.
struct TsqlRewrite {
  QString isnull; // the engine's ISNULL
  QString right;  // the engine's RIGHT
  // Whether unquoted names are folded to lower case by the engine, so that a [Name]
  // must become "name" to find what was created as Name.
  bool foldsNames = false;

  QString apply(const QString &tsql) const;
};
