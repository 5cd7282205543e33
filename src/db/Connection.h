#pragma once

#include "Dialect.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

class ProcedureRunner;

// Which engine a connection talks to. PostgreSQL gets its own value and dialect.
enum class Engine { Sqlite, SqlServer };

// Everything needed to open one connection.
struct ConnectionSettings {
  Engine engine = Engine::Sqlite;
  QString databaseFile; // SQLite: the database file (must exist; it is never created here)
  QString host;         // SQL Server
  int port = 0;
  QString database;
  QString user;
  QString password;
  QString applicationName; // the user code typed at login
  int timeoutSeconds = 5;
};

// The ODBC connection text for SQL Server through FreeTDS. Every value is quoted as
// ODBC requires ({...} with "}" doubled), so a ";" or "}" in a password neither breaks
// nor changes the connection.
QString sqlServerConnectionText(const ConnectionSettings &settings);
QString odbcQuote(const QString &value);

// One named database connection with its engine's dialect and procedure runner.
class Connection {
public:
  explicit Connection(QString name);
  ~Connection();
  Connection(const Connection &) = delete;
  Connection &operator=(const Connection &) = delete;

  // Remembers the settings; open() uses the last ones given.
  void configure(const ConnectionSettings &settings);
  const ConnectionSettings &settings() const { return settings_; }
  // Throws VeritabaniHatasi with the engine's message when the connection fails.
  void open();
  void close();
  bool isOpen() const;
  // Whether the server (or the embedded database file) can be reached at all.
  bool serverReachable() const;

  Engine engine() const { return settings_.engine; }
  const Dialect &dialect() const { return *dialect_; }
  ProcedureRunner *procedureRunner() const { return runner_.get(); }
  QSqlDatabase database() const;

  // Transactions; nesting is not supported: begin() on an open transaction throws.
  void begin();
  void commit();
  void rollback();
  bool inTransaction() const { return inTransaction_; }

private:
  QString name_;
  ConnectionSettings settings_;
  std::unique_ptr<Dialect> dialect_;
  std::unique_ptr<ProcedureRunner> runner_;
  bool inTransaction_ = false;
};

// Runs a block in a transaction when none is open yet, and commits it; an exception
// rolls it back and goes on. Inside an open transaction the block just runs.
template <typename F> void transactionIcinde(Connection &db, F &&block) {
  if (db.inTransaction()) {
    block();
    return;
  }
  db.begin();
  try {
    block();
  } catch (...) {
    db.rollback();
    throw;
  }
  db.commit();
}
