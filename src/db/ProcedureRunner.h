#pragma once

#include "ResultSet.h"
#include "Statement.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Connection;

// Runs stored procedures on engines without T-SQL. A procedure is a script kept in the
// database (table sema_prosedur, loaded from schema/procedures): its first line names
// its parameters in call order ("-- PARAMS: A, B, C"); its statements use them as ":A".
// The result set is the last statement that returns rows, except the one after a
// "-- OUTPUT" line, whose single row gives the named output values. A script of more
// than one statement runs in one transaction (a savepoint when one is already open),
// without the write lock when every statement only reads.
// Scripts are the engine's own SQL and run as written, with the registered functions.
class ProcedureRunner {
public:
  explicit ProcedureRunner(Connection &db) : db_(db) {}

  ResultSet run(const QString &name, const QStringList &arguments, const QVector<Statement::Parameter> &bound);

  // The script's statements in order, split where the engine sees a complete statement.
  static QStringList splitScript(const QString &script);

private:
  Connection &db_;
};
