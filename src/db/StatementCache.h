#pragma once

#include "db/SqlExecution.h"
#include "db/Statement.h"

#include <QHash>
#include <QSqlQuery>
#include <memory>

class Connection;

// The server engine's statements, each prepared once per connection: a statement the
// program runs again and again (a search's log row, a basket line's checks) then costs one
// round trip to the server instead of three (prepare, execute, deallocate). The prepared
// statements live as long as the connection's session; a changed schema may change what
// they return, so they are forgotten with the session and after every upgrade.
class StatementCache {
public:
  explicit StatementCache(Connection &db);
  ~StatementCache();
  StatementCache(const StatementCache &) = delete;
  StatementCache &operator=(const StatementCache &) = delete;

  // Runs the statement as written on the engine (see runSql); the query stays the
  // cache's, read it before the next statement runs.
  QSqlQuery &run(const QString &statement, const QVector<Statement::Parameter> &parameters);
  void forget();

private:
  Connection &db_;
  QHash<QString, std::shared_ptr<PreparedSql>> statements_; // by text and parameter types
};
