#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// What makes the program's T-SQL statements run on one engine. The SQL Server dialect
// passes everything through; the others rewrite a closed list of known constructs.
class Dialect {
public:
  virtual ~Dialect() = default;
  // Statement text as the engine must see it. EXEC calls are not rewritten here: the
  // statement helper hands them to the engine's procedure runner when it has one.
  virtual QString rewrite(const QString &tsql) const = 0;
  // Whether "EXEC name ..." runs through the procedure runner (engines without T-SQL).
  virtual bool runsProceduresItself() const = 0;
  // A bound value as the engine's driver must receive it; a NULL keeps its type.
  virtual QVariant engineValue(const QVariant &value) const = 0;
};

// SQL Server: statements go through unchanged.
class TsqlDialect final : public Dialect {
public:
  QString rewrite(const QString &tsql) const override { return tsql; }
  bool runsProceduresItself() const override { return false; }
  QVariant engineValue(const QVariant &value) const override { return value; }
};

// SQLite: rewrites ISNULL, DATEADD, RIGHT, the dbo. prefix, WITH (NOLOCK), TOP n,
// [bracketed] names, GETDATE() plus or minus days, CAST(... AS BIT) and N'...' literals.
// GETDATE, DATEADD and the af_ functions are registered with the engine in C++.
class SqliteDialect final : public Dialect {
public:
  QString rewrite(const QString &tsql) const override;
  bool runsProceduresItself() const override { return true; }
  // Booleans as 0/1 and dates as the text GETDATE() gives, so they compare with it.
  QVariant engineValue(const QVariant &value) const override;
};

// "EXEC name arg, arg" split into its parts; arguments are kept as written
// (":NAME", a number, a quoted text or NULL). Empty name when the text is not a call.
struct ProcedureCall {
  QString name;
  QStringList arguments;
  static ProcedureCall parse(const QString &statement);
};
