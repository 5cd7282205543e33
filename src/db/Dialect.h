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
  // The text standing for one bound value: "?" where the engine takes a value's type
  // from its context. declaredType is the type a procedure declares for the parameter
  // (empty for the program's own statements, whose values carry their own type).
  virtual QString placeholder(QMetaType::Type type, const QString &declaredType) const {
    Q_UNUSED(type);
    Q_UNUSED(declaredType);
    return QStringLiteral("?");
  }

protected:
  // Booleans as 0/1 and dates as the text GETDATE() gives: the form the engines without
  // T-SQL store and compare.
  static QVariant withTextDates(const QVariant &value);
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

// PostgreSQL: the same rewrites, with the server's own functions (getdate, dateadd and
// the af_ functions live in the database) and names folded to lower case as the server
// folds unquoted ones. Every value is bound with its type spelled out: the server
// prepares a statement before it sees the values and cannot guess the type of a value
// that stands alone (":X IS NULL").
class PostgresDialect final : public Dialect {
public:
  QString rewrite(const QString &tsql) const override;
  bool runsProceduresItself() const override { return true; }
  QVariant engineValue(const QVariant &value) const override;
  QString placeholder(QMetaType::Type type, const QString &declaredType) const override;
};

// "EXEC name arg, arg" split into its parts; arguments are kept as written
// (":NAME", a number, a quoted text or NULL). Empty name when the text is not a call.
struct ProcedureCall {
  QString name;
  QStringList arguments;
  static ProcedureCall parse(const QString &statement);
};
