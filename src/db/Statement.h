#pragma once

#include "core/ResultSet.h"

#include <QDateTime>
#include <QMetaType>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <source_location>

class Connection;

// The one statement helper: a statement is a list of lines joined by line breaks,
// parameters are bound by name (":NAME" in the text) with their types, and results are
// read without regard to the letter case of their columns. "EXEC name :a,:b" runs the
// stored procedure on SQL Server and the procedure runner on the other engines.
class Statement {
public:
  // The call site is remembered for the statement capture of the tests (see below).
  Statement(Connection &db, QStringList lines, std::source_location yer = std::source_location::current());
  Statement(Connection &db, const QString &text, std::source_location yer = std::source_location::current())
      : Statement(db, QStringList{text}, yer) {}

  Statement &text(const QString &name, const QString &value);
  Statement &integer(const QString &name, qint64 value);
  Statement &real(const QString &name, double value);
  Statement &boolean(const QString &name, bool value);
  Statement &dateTime(const QString &name, const QDateTime &value);
  Statement &date(const QString &name, const QDate &value);
  Statement &bytes(const QString &name, const QByteArray &value);
  Statement &null(const QString &name, QMetaType::Type type);

  QString sql() const { return lines_.join(QLatin1Char('\n')); }

  // Runs the statement and reads its result set (empty when it has none).
  ResultSet open();
  // Runs the statement; returns the number of rows it changed.
  int execute();

  struct Parameter {
    QString name; // without the colon
    QMetaType::Type type;
    QVariant value;
    QString declaredType = {}; // the engine type a procedure declares for it, if any
  };
  const QVector<Parameter> &parameters() const { return parameters_; }

private:
  Statement &bind(const QString &name, QMetaType::Type type, QVariant value);
  void capture(const QString &sql) const;
  Connection &db_;
  QStringList lines_;
  QVector<Parameter> parameters_;
  std::source_location yer_;
};

// The tests record every statement the program sends, as written (the SQL Server path
// sends it so), with the source file that built it, and hold the record to T-SQL and to
// the SQL Server schema. No capture is installed in the program.
using StatementCapture = void (*)(const Connection &db, const QString &sql, const std::source_location &yer);
void setStatementCapture(StatementCapture capture);
