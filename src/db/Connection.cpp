#include "db/Connection.h"

#include "core/Hatalar.h"
#include "core/Saat.h"
#include "core/SqlDateTime.h"
#include "db/EngineError.h"
#include "db/KilitBekleme.h"
#include "db/PortKontrol.h"
#include "db/PostgresNotices.h"
#include "db/ProcedureRunner.h"
#include "db/SchemaMigrator.h"
#include "db/SqliteFunctions.h"
#include "db/StatementCache.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <sqlite3.h>

namespace {
// SQLITE_IOERR, with or without its extended bits.
bool ioError(const QSqlError &error) {
  bool number = false;
  const int code = error.nativeErrorCode().toInt(&number);
  return number && (code & 0xff) == 10;
}

[[noreturn]] void failReading(const QSqlError &error, const QString &file) {
  throw BaglantiKoptuHatasi(
      QStringLiteral("Veritabanı dosyası okunamadı: %1\n%2").arg(QDir::toNativeSeparators(file), error.text()),
      error.nativeErrorCode());
}

// The embedded engine's failures while a file is opened: an I/O error is a lost
// connection (the next attempt may find the file again), anything else is reported as it
// is, with the file named.
[[noreturn]] void failOpening(const QSqlError &error, const QString &file) {
  if (ioError(error))
    failReading(error, file);
  try {
    throwEngineError(Engine::Sqlite, error);
  } catch (const VeritabaniMesgulHatasi &) {
    throw;
  } catch (const VeritabaniHatasi &e) {
    throw VeritabaniHatasi(QStringLiteral("%1\nDosya: %2").arg(e.mesaj(), QDir::toNativeSeparators(file)), e.kod());
  }
}

void run(const QSqlDatabase &db, const QString &sql, const QString &file) {
  QSqlQuery query(db);
  if (!query.exec(sql))
    failOpening(query.lastError(), file);
}

qint64 number(const QSqlDatabase &db, const QString &sql, const QString &file) {
  QSqlQuery query(db);
  if (!query.exec(sql) || !query.next())
    failOpening(query.lastError(), file);
  return query.value(0).toLongLong();
}

QString where(const QString &path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// What can be said of the file before the engine touches it: the engine's own words
// ("unable to open database file") tell the user nothing about what to do, and opening a
// file of no bytes would make it an empty database.
void checkEmbeddedFile(const QString &path) {
  const QFileInfo file(path);
  if (!file.exists())
    throw VeritabaniHatasi(
        QStringLiteral("Veritabanı dosyası bulunamadı: %1\nKurulum aracıyla (b2b-provision) veritabanını oluşturun "
                       "ya da ayarlardaki dosya yolunu düzeltin.")
            .arg(where(path)));
  if (!file.isFile())
    throw VeritabaniHatasi(
        QStringLiteral("Veritabanı dosyasının yerinde bir klasör var: %1\nKlasörü kaldırın ya da ayarlardaki dosya "
                       "yolunu düzeltin; veritabanını kurulum aracıyla (b2b-provision) oluşturabilirsiniz.")
            .arg(where(path)));
  if (file.size() == 0)
    throw VeritabaniHatasi(
        QStringLiteral("Veritabanı boş: %1 dosyası sıfır bayt, programın tabloları yok. Dosya yarıda kalmış bir "
                       "kopyalama ya da kurulumdan kalmış olabilir. Son yedeği geri yükleyin ya da kurulum aracıyla "
                       "(b2b-provision) veritabanını yeniden oluşturun.")
            .arg(where(path)));
}

// The file is the program's database: provisioning marks it with the program's
// application id; a database made before that carries the schema version table. Anything
// else (another program's database, an empty one) is refused before the first pragma that
// writes would change it.
void checkOwnDatabase(const QSqlDatabase &db, const QString &path) {
  const qint64 id = number(db, QStringLiteral("PRAGMA application_id"), path);
  if (id == SchemaMigrator::ApplicationId)
    return;
  if (id == 0 &&
      number(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'sema_surum'"),
             path) > 0)
    return;
  if (id == 0 && number(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), path) == 0)
    throw VeritabaniHatasi(
        QStringLiteral("Veritabanı boş: %1 dosyasında programın tabloları yok. Son yedeği geri yükleyin ya da kurulum "
                       "aracıyla (b2b-provision) veritabanını yeniden oluşturun.")
            .arg(where(path)));
  throw VeritabaniHatasi(QStringLiteral("Bu dosya programın veritabanı değil: %1\nAyarlardaki dosya yolunu düzeltin "
                                        "ya da kurulum aracıyla (b2b-provision) programın veritabanını oluşturun.")
                             .arg(where(path)));
}

// The engine opens a file it may not write read-only without a word and fails only at the
// first write ("attempt to write a readonly database"); the write-ahead log needs files of
// its own beside the database ("unable to open database file").
[[noreturn]] void readOnlyFile(const QString &path) {
  throw VeritabaniHatasi(
      QStringLiteral("Veritabanı dosyasına yazılamıyor (salt okunur): %1\nDosyanın yazma iznini verin ya da "
                     "programı dosyaya yazabilen bir kullanıcıyla çalıştırın.")
          .arg(where(path)));
}

void checkWritable(const QString &path) {
  if (!QFileInfo(path).isWritable())
    readOnlyFile(path);
  const QFileInfo folder(QFileInfo(path).absolutePath());
  if (!folder.isWritable())
    throw VeritabaniHatasi(
        QStringLiteral("Veritabanının klasörüne yazılamıyor: %1\nProgram veritabanının yanında günlük dosyaları "
                       "(-wal, -shm) tutar; klasörün yazma iznini verin.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath())));
}

sqlite3 *sqliteHandle(const QSqlDatabase &db) {
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
    throw VeritabaniHatasi(QStringLiteral("The SQLite driver gave no engine handle"));
  return *static_cast<sqlite3 *const *>(handle.constData());
}

// The pause between two attempts to reach a lost server: short at first (a session the
// server ended comes back at once), growing while the server restarts.
constexpr std::chrono::milliseconds FirstPause{250};
constexpr std::chrono::milliseconds LongestPause{4000};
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
    statements_.reset();
    break;
  case Engine::Postgres:
    dialect_ = std::make_unique<PostgresDialect>();
    runner_ = std::make_unique<ProcedureRunner>(*this);
    statements_ = std::make_unique<StatementCache>(*this);
    break;
  case Engine::SqlServer:
    dialect_ = std::make_unique<TsqlDialect>();
    runner_.reset();
    statements_.reset();
    break;
  }
}

void Connection::open() {
  close();
  if (QSqlDatabase::contains(name_))
    QSqlDatabase::removeDatabase(name_);
  if (settings_.engine == Engine::Sqlite)
    openEmbedded();
  else
    openServer();
  state_ = State::Open;
  announceOpened(reconnecting_);
}

void Connection::openEmbedded() {
  const QString &path = settings_.databaseFile;
  checkEmbeddedFile(path);
  checkWritable(path);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
  // mode=rw: a missing file is an error instead of a new empty database.
  const QUrl file = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  db.setDatabaseName(file.toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
  if (!db.open()) {
    if (ioError(db.lastError()))
      failReading(db.lastError(), path);
    throw VeritabaniHatasi(
        QStringLiteral("Veritabanı dosyası açılamadı: %1\n%2").arg(where(path), db.lastError().text()),
        db.lastError().nativeErrorCode());
  }
  try {
    run(db, QStringLiteral("PRAGMA foreign_keys=ON"), path);
    checkOwnDatabase(db, path);
    // A file system mounted read-only is seen only by the engine.
    if (sqlite3_db_readonly(sqliteHandle(db), "main") == 1)
      readOnlyFile(path);
    // Several workstations of the demo share one file: readers must not block the
    // writer, and a writer waits for another instead of failing at once.
    run(db, QStringLiteral("PRAGMA journal_mode=WAL"), path);
    // The engine waits only briefly for another writer: the statement helper waits the
    // rest of the time-out behind the program's wait window (KilitBekleme.h).
    run(db, QStringLiteral("PRAGMA busy_timeout=%1").arg(IlkKilitBeklemesiMs), path);
    // The catalogue's pages a search reads stay in memory between searches (32 MB
    // instead of the engine's 2 MB).
    run(db, QStringLiteral("PRAGMA cache_size=-32768"), path);
    registerSqliteFunctions(sqliteHandle(db));
  } catch (...) {
    db.close();
    throw;
  }
}

// A server that cannot be reached (down, restarting, the network gone) is a lost
// connection: the reconnect tries again. The driver's error text says which it was.
void Connection::openServer() {
  QSqlDatabase db;
  if (settings_.engine == Engine::Postgres) {
    db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    db.setHostName(settings_.host);
    db.setPort(settings_.port);
    db.setDatabaseName(settings_.database);
    db.setUserName(settings_.user);
    db.setPassword(settings_.password);
    db.setConnectOptions(postgresConnectOptions(settings_));
    clockSent_.clear();
  } else {
    db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
    db.setDatabaseName(sqlServerConnectionText(settings_));
    db.setConnectOptions(
        QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(settings_.timeoutSeconds));
  }
  if (!db.open())
    throw BaglantiKoptuHatasi(db.lastError().text(), db.lastError().nativeErrorCode());
  procedureNotices_ = settings_.engine == Engine::Postgres && listenForProcedureChanges(db);
}

bool Connection::procedureChangeAnnounced() { return ::procedureChangeAnnounced(database()); }

void Connection::announceOpened(bool reconnect) {
  // A copy: a listener may add or remove listeners.
  const auto listeners = listeners_;
  try {
    for (const auto &listener : listeners)
      listener.second(*this, reconnect);
  } catch (...) {
    close();
    throw;
  }
}

int Connection::addOpenedListener(OpenedListener listener) {
  listeners_.emplace_back(++nextListener_, std::move(listener));
  return nextListener_;
}

void Connection::removeOpenedListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto &l) { return l.first == id; }),
                   listeners_.end());
}

void Connection::close() {
  inTransaction_ = false;
  procedureNotices_ = false;
  state_ = State::Closed;
  if (runner_)
    runner_->forget();
  if (statements_)
    statements_->forget();
  if (QSqlDatabase::contains(name_))
    QSqlDatabase::database(name_, false).close();
}

// The engine's session is gone with whatever it had prepared; what is left of it is closed
// so that nothing runs on it any more. An open transaction stays marked until its
// rollback, so that none of its remaining statements runs on a new session.
void Connection::markLost() {
  state_ = State::Lost;
  if (QSqlDatabase::contains(name_))
    QSqlDatabase::database(name_, false).close();
}

void Connection::raise(const QSqlError &error) {
  if (state_ == State::Lost || (state_ == State::Open && isConnectionLost(settings_.engine, error, database()))) {
    markLost();
    const QString text = error.text().trimmed();
    throw BaglantiKoptuHatasi(text.isEmpty() ? QStringLiteral("Veritabanı bağlantısı koptu.") : text,
                              error.nativeErrorCode());
  }
  throwEngineError(settings_.engine, error);
}

void Connection::ensureOpen() {
  if (state_ == State::Open && !database().isOpen())
    markLost();
  if (state_ != State::Lost)
    return;
  if (inTransaction_)
    throw BaglantiKoptuHatasi(QStringLiteral("Veritabanı bağlantısı işlemin ortasında koptu; işlem geri alındı."));
  reconnect();
}

void Connection::reconnect() {
  if (reconnecting_)
    throw BaglantiKoptuHatasi(QStringLiteral("Sunucuya yeniden bağlanılıyor."));
  reconnecting_ = true;
  if (hooks_.waiting)
    hooks_.waiting(true);
  const auto done = qScopeGuard([this] {
    reconnecting_ = false;
    if (hooks_.waiting)
      hooks_.waiting(false);
  });
  const QDeadlineTimer deadline{std::chrono::seconds{qMax(0, settings_.reconnectSeconds)}};
  std::chrono::milliseconds pause = FirstPause;
  for (;;) {
    QString last;
    try {
      open();
      return;
    } catch (const BaglantiKoptuHatasi &e) {
      last = e.mesaj();
      state_ = State::Lost;
    } catch (...) {
      // Still lost: the next statement tries again (and meets the same error).
      state_ = State::Lost;
      throw;
    }
    if (deadline.remainingTimeAsDuration() < pause)
      throw BaglantiKoptuHatasi(QStringLiteral("Veritabanına %1 saniye boyunca yeniden bağlanılamadı.\n%2")
                                    .arg(settings_.reconnectSeconds)
                                    .arg(last),
                                QString(), true);
    if (hooks_.pause)
      hooks_.pause(pause);
    else
      QThread::msleep(quint64(pause.count()));
    pause = std::min(pause * 2, LongestPause);
  }
}

bool Connection::isOpen() const {
  return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

bool Connection::answers() {
  if (state_ != State::Open || !isOpen())
    return false;
  if (settings_.engine == Engine::Sqlite && !QFileInfo::exists(settings_.databaseFile))
    return false;
  QSqlQuery query(database());
  if (query.exec(QStringLiteral("SELECT 1")) && query.next())
    return true;
  if (isConnectionLost(settings_.engine, query.lastError(), database()))
    markLost();
  return false;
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
  ensureOpen();
  QSqlDatabase db = database();
  if (settings_.engine == Engine::Sqlite) {
    // IMMEDIATE takes the write lock now: a deferred transaction that reads first and
    // writes later fails at once when another workstation wrote in between. A read
    // takes no lock at all: it sees the last commit while a writer works.
    QSqlQuery query(db);
    const QString begin = mode == TransactionMode::Write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
    if (!KilitBekleyerek(*this, [&] { return query.exec(begin); }, [&query] { return query.lastError(); }))
      raise(query.lastError());
  } else if (!db.transaction()) {
    raise(db.lastError());
  }
  inTransaction_ = true;
}

void Connection::commit() {
  // The driver closes a connection the server ended by itself.
  if (state_ == State::Open && !isOpen())
    markLost();
  if (state_ == State::Lost) {
    inTransaction_ = false;
    throw BaglantiKoptuHatasi(QStringLiteral("Veritabanı bağlantısı işlemin ortasında koptu; işlem geri alındı."));
  }
  QSqlDatabase db = database();
  // The embedded engine's COMMIT runs as a statement of its own, as its BEGIN does, so
  // that a failure carries the engine's code (the driver's own commit drops it).
  QSqlQuery commitQuery(db);
  const bool committed = settings_.engine == Engine::Sqlite
                             ? KilitBekleyerek(
                                   *this, [&] { return commitQuery.exec(QStringLiteral("COMMIT")); },
                                   [&commitQuery] { return commitQuery.lastError(); })
                             : db.commit();
  if (!committed) {
    const QSqlError error = settings_.engine == Engine::Sqlite ? commitQuery.lastError() : db.lastError();
    // The commit's own error is the one worth reporting; a failing rollback after it
    // would only hide it.
    try {
      rollback();
    } catch (const VeritabaniHatasi &) {
    }
    inTransaction_ = false;
    raise(error);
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
    raise(query.lastError());
  clockSent_ = clock;
}

void Connection::rollback() {
  inTransaction_ = false;
  // A lost connection took its transaction with it: the engine has undone it.
  if (state_ != State::Open || !isOpen())
    return;
  QSqlDatabase db = database();
  // Some engine errors (a full disk, an I/O error) end the transaction themselves.
  if (settings_.engine == Engine::Sqlite && db.isOpen() && sqlite3_get_autocommit(sqliteHandle(db)))
    return;
  if (!db.rollback())
    raise(db.lastError());
}
