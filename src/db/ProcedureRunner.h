#pragma once

#include "core/ResultSet.h"
#include "db/SqlExecution.h"
#include "db/Statement.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class Connection;

// Runs stored procedures on engines without T-SQL. A procedure is a script kept in the
// database (table sema_prosedur, loaded from schema/procedures): its first line names
// its parameters in call order ("-- PARAMS: A, B, C"); its statements use them as ":A".
// The result set is the last statement that returns rows, except the one after a
// "-- OUTPUT" line, whose single row gives the named output values. A script of more
// than one statement runs in one transaction (a savepoint when one is already open),
// without the write lock when every statement only reads.
// Scripts are the engine's own SQL and run as written, with the registered functions.
//
// A procedure's script is read from the database on every call, but parsed and prepared
// only when it differs from the one run last: the prepared statements of the connection's
// recent procedures are kept until the connection closes. Where the server announces the
// scripts' changes (Connection::announcesProcedureChanges) a script is read once and kept
// until a change is announced.
class ProcedureRunner {
public:
  explicit ProcedureRunner(Connection &db);
  ~ProcedureRunner();

  ResultSet run(const QString &name, const QStringList &arguments, const QVector<Statement::Parameter> &bound);

  // Drops the kept scripts and prepared statements: they die with the connection's session.
  void forget();

  // The script's statements in order, split where the engine sees a complete statement.
  static QStringList splitScript(const QString &script);

private:
  struct Script;
  std::shared_ptr<const Script> script(const QString &name);
  PreparedSql &prepared(const QString &statement, const QVector<Statement::Parameter> &parameters);

  Connection &db_;
  std::unique_ptr<PreparedSql> lookup_;
  QHash<QString, std::shared_ptr<Script>> scripts_;         // by lower-case name
  QHash<QString, std::shared_ptr<PreparedSql>> statements_; // by text and parameter types
};
