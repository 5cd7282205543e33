#pragma once

#include "core/Hatalar.h"
#include "db/Dialect.h"

#include <QSqlDatabase>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class ProcedureRunner;
class QSqlError;
class StatementCache;

// Which engine a connection talks to.
enum class Engine { Sqlite, SqlServer, Postgres };

// A transaction that may write takes the embedded engine's write lock when it begins,
// so it never fails half-way for another writer; a read takes none.
enum class TransactionMode { Write, Read };

// Everything needed to open one connection.
struct ConnectionSettings {
  Engine engine = Engine::Sqlite;
  QString databaseFile; // SQLite: the database file (must exist; it is never created here)
  QString host;         // SQL Server and PostgreSQL
  int port = 0;
  QString database;
  QString user;
  QString password;
  QString applicationName; // the user code typed at login
  int timeoutSeconds = 5;  // also how long the embedded engine waits for another writer
  // How long a lost connection is tried again before the program gives up.
  int reconnectSeconds = 30;
};

// What the program does while a lost connection is being opened again: `waiting` is told
// when the attempts start (true: the wait window "Sunucuya yeniden bağlanılıyor…" shows)
// and when they are over (false); `pause` waits between two attempts (without it the
// thread sleeps; the program keeps its wait window painted meanwhile).
struct ReconnectHooks {
  std::function<void(bool)> waiting;
  std::function<void(std::chrono::milliseconds)> pause;
};

// The ODBC connection text for SQL Server through FreeTDS. Every value is quoted as
// ODBC requires ({...} with "}" doubled), so a ";" or "}" in a password neither breaks
// nor changes the connection.
QString sqlServerConnectionText(const ConnectionSettings &settings);
QString odbcQuote(const QString &value);

// The libpq connection options for PostgreSQL (everything but host, port, database, user
// and password, which the driver passes itself): the connect time-out, no JIT, and the
// user code as the application name, reduced to letters, digits and . _ - so that it can never
// add an option of its own.
QString postgresConnectOptions(const ConnectionSettings &settings);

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
  // Throws VeritabaniHatasi with the engine's message when the connection fails
  // (BaglantiKoptuHatasi when the server cannot be reached). An embedded file is first
  // checked to be the program's own database, before anything is written to it.
  void open();
  // A deliberate close: no statement opens the connection again by itself.
  void close();
  bool isOpen() const;
  // Whether the open connection still answers: the embedded database file is still there
  // and a trivial statement runs. Cheap enough to ask before every search; a connection
  // that does not answer is opened again by the caller.
  bool answers();

  // A lost connection (see BaglantiKoptuHatasi) stays lost until it opens again: every
  // statement on it first calls ensureOpen(), which reconnects, except inside the
  // transaction it was lost in, whose remaining statements fail until its rollback.
  bool isLost() const { return state_ == State::Lost; }
  void ensureOpen();
  // Opens a lost (or closed) connection again, one attempt after another with growing
  // pauses until settings().reconnectSeconds have passed; throws BaglantiKoptuHatasi with
  // vazgecildi() when it gives up, and the opening's own error at once when that is not a
  // lost connection (a missing database file). A reconnect asked for while one is under
  // way (from an event handled during its pauses) fails at once.
  void reconnect();
  bool reconnecting() const { return reconnecting_; }
  void setReconnectHooks(ReconnectHooks hooks) { hooks_ = std::move(hooks); }

  // The one place where "this connection was (re)opened" is announced. Every listener
  // runs after every successful opening, in the order added: the first opening
  // (reconnect false) and each reopening of a lost connection (reconnect true), before
  // the statement that found it lost runs. A listener may run statements on the
  // connection, say to bind the new session to the workstation's server-side session;
  // one that throws fails the opening (the connection is closed again and, during a
  // reconnect, the next attempt runs the listeners again).
  using OpenedListener = std::function<void(Connection &db, bool reconnect)>;
  int addOpenedListener(OpenedListener listener);
  void removeOpenedListener(int id);

  // Throws the engine's failure as the program's error; a failure that shows the
  // connection lost marks it so and throws BaglantiKoptuHatasi.
  [[noreturn]] void raise(const QSqlError &error);
  // Whether the server (or the embedded database file) can be reached at all.
  bool serverReachable() const;

  Engine engine() const { return settings_.engine; }
  const Dialect &dialect() const { return *dialect_; }
  ProcedureRunner *procedureRunner() const { return runner_.get(); }
  // Whether the server announces changes of the procedures' scripts to this connection
  // (PostgreSQL, see PostgresNotices.h): its runner then keeps the scripts it has read.
  bool announcesProcedureChanges() const { return state_ == State::Open && procedureNotices_; }
  // Whether a change was announced since the last call.
  bool procedureChangeAnnounced();
  // The statements kept prepared for the connection's session (the server engine only).
  StatementCache *statementCache() const { return statements_.get(); }
  QSqlDatabase database() const;

  // Transactions; nesting is not supported: begin() on an open transaction throws.
  void begin(TransactionMode mode = TransactionMode::Write);
  void commit();
  void rollback();
  // Rolls back what is still open without throwing: for the way out of a failure,
  // whose own error is the one worth reporting.
  void rollbackQuietly() noexcept;
  bool inTransaction() const { return inTransaction_; }

  // PostgreSQL: hands the program's clock to the server's getdate() when a test has
  // fixed it (and back to the server's own clock when it is free again).
  void syncClock();

private:
  enum class State { Closed, Open, Lost };
  void openEmbedded();
  void openServer();
  void announceOpened(bool reconnect);
  void markLost();

  QString name_;
  ConnectionSettings settings_;
  std::unique_ptr<Dialect> dialect_;
  std::unique_ptr<ProcedureRunner> runner_;
  std::unique_ptr<StatementCache> statements_;
  bool inTransaction_ = false;
  bool procedureNotices_ = false;
  QString clockSent_;
  State state_ = State::Closed;
  bool reconnecting_ = false;
  ReconnectHooks hooks_;
  std::vector<std::pair<int, OpenedListener>> listeners_;
  int nextListener_ = 0;
};

// Conflicts a server resolves by failing one of the transactions involved (a
// serialization failure, a deadlock, on SQL Server also a lock time-out): the transaction
// may simply run again.
bool isRetryableConflict(const VeritabaniHatasi &error);

// Runs a block in a transaction when none is open yet, and commits it; an exception
// rolls it back and goes on. Inside an open transaction the block just runs. A block
// that loses a conflict on the server engine runs again in a new transaction, so it
// must do nothing outside the database that may not happen twice.
template <typename F> void transactionIcinde(Connection &db, F &&block, TransactionMode mode = TransactionMode::Write) {
  if (db.inTransaction()) {
    block();
    return;
  }
  constexpr int EnFazlaDeneme = 5;
  for (int deneme = 1;; ++deneme) {
    db.begin(mode);
    try {
      block();
      db.commit();
      return;
    } catch (const VeritabaniHatasi &e) {
      db.rollbackQuietly();
      if (!isRetryableConflict(e) || deneme == EnFazlaDeneme)
        throw;
    } catch (...) {
      db.rollbackQuietly();
      throw;
    }
  }
}
