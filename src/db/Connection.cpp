#include "Connection.h"

#include "EngineError.h"
#include "Hatalar.h"
#include "PortKontrol.h"
#include "ProcedureRunner.h"
#include "Saat.h"
#include "SqlDateTime.h"
#include "SqliteFunctions.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <algorithm>
#include <sqlite3.h>

namespace {
void run(Engine engine, const QSqlDatabase &db, const QString &sql) {
  QSqlQuery query(db);
  if (!query.exec(sql))
    throwEngineError(engine, query.lastError());
}

// The engine's own word for a missing file ("unable to open database file") tells the
// user nothing about what to do.
void checkEmbeddedFile(const QString &path) {
  const QFileInfo file(path);
  if (!file.exists())
    throw VeritabaniHatasi(
        QStringLiteral("Veritabanı dosyası bulunamadı: %1\nKurulum aracıyla (b2b-provision) veritabanını oluşturun "
                       "ya da ayarlardaki dosya yolunu düzeltin.")
            .arg(QDir::toNativeSeparators(file.absoluteFilePath())));
}

sqlite3 *sqliteHandle(const QSqlDatabase &db) {
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
    throw VeritabaniHatasi(QStringLiteral("The SQLite driver gave no engine handle"));
  return *static_cast<sqlite3 *const *>(handle.constData());
}
} // namespace

QString odbcQuote(const QString &value) { return u'{' + QString(value).replace(u'}', QLatin1String("}}")) + u'}'; }

QString sqlServerConnectionText(const ConnectionSettings &s) {
  return QStringLiteral("DRIVER={FreeTDS};SERVER=%1;PORT=%2;DATABASE=%3;UID=%4;PWD=%5;APP=%6;"
                        "TDS_Version=7.4;ClientCharset=UTF-8")
      .arg(odbcQuote(s.host), odbcQuote(QString::number(s.port)), odbcQuote(s.database), odbcQuote(s.user),
           odbcQuote(s.password), odbcQuote(s.applicationName));
}

QString postgresConnectOptions(const ConnectionSettings &s) {
  QString application;
  for (const QChar c : s.applicationName)
    if (c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'-')
      application += c;
  // The program's statements are short; compiling one of them to machine code (the
  // server's JIT, switched on by default for costly plans such as the catalogue search)
  // takes seconds where running it takes milliseconds.
  QString options = QStringLiteral("connect_timeout=%1;options='-c jit=off'").arg(qMax(1, s.timeoutSeconds));
  if (!application.isEmpty())
    options += QStringLiteral(";application_name=") + application;
  return options;
}

bool isRetryableConflict(const VeritabaniHatasi &error) {
  // PostgreSQL names the conflict by its state: a serialization failure (40001) or a
  // deadlock (40P01). SQL Server by its error number: the transaction was the victim of a
  // deadlock (1205), or a lock was not granted within the lock time-out (1222). The ODBC
  // driver joins the numbers of all the messages of one failure with ";".
  static const QStringList conflicts{QStringLiteral("40001"), QStringLiteral("40P01"), QStringLiteral("1205"),
                                     QStringLiteral("1222")};
  const QStringList codes = error.kod().split(u';', Qt::SkipEmptyParts);
  return std::any_of(codes.cbegin(), codes.cend(),
                     [](const QString &code) { return conflicts.contains(code.trimmed()); });
}

void Connection::fail(const QSqlError &error) const { throwEngineError(settings_.engine, error); }

Connection::Connection(QString name) : name_(std::move(name)) { configure(settings_); }

Connection::~Connection() {
  close();
  if (QSqlDatabase::contains(name_))
    QSqlDatabase::removeDatabase(name_);
}

void Connection::configure(const ConnectionSettings &settings) {
  settings_ = settings;
  switch (settings_.engine) {
  case Engine::Sqlite:
    dialect_ = std::make_unique<SqliteDialect>();
    runner_ = std::make_unique<ProcedureRunner>(*this);
    break;
  case Engine::Postgres:
    dialect_ = std::make_unique<PostgresDialect>();
    runner_ = std::make_unique<ProcedureRunner>(*this);
    break;
  case Engine::SqlServer:
    dialect_ = std::make_unique<TsqlDialect>();
    runner_.reset();
    break;
  }
}

void Connection::open() {
  close();
  if (QSqlDatabase::contains(name_))
    QSqlDatabase::removeDatabase(name_);
  if (settings_.engine == Engine::Sqlite) {
    checkEmbeddedFile(settings_.databaseFile);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    // mode=rw: a missing file is an error instead of a new empty database.
    const QUrl file = QUrl::fromLocalFile(QFileInfo(settings_.databaseFile).absoluteFilePath());
    db.setDatabaseName(file.toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db.open())
      fail(db.lastError());
    try {
      // Several workstations of the demo share one file: readers must not block the
      // writer, and a writer waits for another instead of failing at once.
      run(Engine::Sqlite, db, QStringLiteral("PRAGMA foreign_keys=ON"));
      run(Engine::Sqlite, db, QStringLiteral("PRAGMA journal_mode=WAL"));
      run(Engine::Sqlite, db, QStringLiteral("PRAGMA busy_timeout=%1").arg(qMax(1, settings_.timeoutSeconds) * 1000));
      // The catalogue's pages a search reads stay in memory between searches (32 MB
      // instead of the engine's 2 MB).
      run(Engine::Sqlite, db, QStringLiteral("PRAGMA cache_size=-32768"));
      registerSqliteFunctions(sqliteHandle(db));
    } catch (...) {
      db.close();
      throw;
    }
  } else if (settings_.engine == Engine::Postgres) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    db.setHostName(settings_.host);
    db.setPort(settings_.port);
    db.setDatabaseName(settings_.database);
    db.setUserName(settings_.user);
    db.setPassword(settings_.password);
    db.setConnectOptions(postgresConnectOptions(settings_));
    if (!db.open())
      fail(db.lastError());
    clockSent_.clear();
  } else {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
    db.setDatabaseName(sqlServerConnectionText(settings_));
    db.setConnectOptions(
        QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(settings_.timeoutSeconds));
    if (!db.open())
      fail(db.lastError());
  }
}

void Connection::close() {
  inTransaction_ = false;
  if (runner_)
    runner_->forget();
  if (QSqlDatabase::contains(name_))
    QSqlDatabase::database(name_, false).close();
}

bool Connection::isOpen() const {
  return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

bool Connection::answers() const {
  if (!isOpen())
    return false;
  if (settings_.engine == Engine::Sqlite && !QFileInfo::exists(settings_.databaseFile))
    return false;
  QSqlQuery query(database());
  return query.exec(QStringLiteral("SELECT 1")) && query.next();
}

bool Connection::serverReachable() const {
  if (settings_.engine == Engine::Sqlite)
    return QFileInfo::exists(settings_.databaseFile);
  // Bounded by the connection's own time-out: a host that does not answer must not keep
  // the login waiting for the operating system's minutes-long connect time-out.
  return PortKontrol(settings_.host, settings_.port, settings_.timeoutSeconds * 1000);
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(name_, false); }

void Connection::begin(TransactionMode mode) {
  if (inTransaction_)
    throw VeritabaniHatasi(QStringLiteral("A transaction is already open on %1").arg(name_));
  QSqlDatabase db = database();
  if (settings_.engine == Engine::Sqlite) {
    // IMMEDIATE takes the write lock now: a deferred transaction that reads first and
    // writes later fails at once when another workstation wrote in between. A read
    // takes no lock at all: it sees the last commit while a writer works.
    run(Engine::Sqlite, db,
        mode == TransactionMode::Write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
  } else if (!db.transaction()) {
    fail(db.lastError());
  }
  inTransaction_ = true;
}

void Connection::commit() {
  QSqlDatabase db = database();
  if (!db.commit()) {
    const QSqlError error = db.lastError();
    // The commit's own error is the one worth reporting; a failing rollback after it
    // would only hide it.
    try {
      rollback();
    } catch (const VeritabaniHatasi &) {
    }
    fail(error);
  }
  inTransaction_ = false;
}

void Connection::rollbackQuietly() noexcept {
  if (!inTransaction_)
    return;
  try {
    rollback();
  } catch (...) {
    inTransaction_ = false;
  }
}

void Connection::syncClock() {
  if (settings_.engine != Engine::Postgres)
    return;
  const std::optional<QDateTime> sabit = Saat::sabit();
  const QString clock = sabit ? sabit->toString(QLatin1String(sqlDateTimeFormat)) : QString();
  if (clock == clockSent_)
    return;
  QSqlQuery query(database());
  query.prepare(QStringLiteral("SELECT set_config('b2b.simdi', ?, false)"));
  query.addBindValue(clock);
  if (!query.exec())
    fail(query.lastError());
  clockSent_ = clock;
}

void Connection::rollback() {
  inTransaction_ = false;
  QSqlDatabase db = database();
  // Some engine errors (a full disk, an I/O error) end the transaction themselves.
  if (settings_.engine == Engine::Sqlite && db.isOpen() && sqlite3_get_autocommit(sqliteHandle(db)))
    return;
  if (!db.rollback())
    fail(db.lastError());
}
