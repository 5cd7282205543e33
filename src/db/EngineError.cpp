#include "db/EngineError.h"

#include "db/PostgresHandle.h"

#include <QSqlDriver>
#include <libpq-fe.h>

namespace {
bool isBusy(Engine engine, const QString &code) {
  bool number = false;
  const int value = code.toInt(&number);
  switch (engine) {
  case Engine::Sqlite:
    // SQLITE_BUSY and SQLITE_LOCKED, with or without their extended bits.
    return number && ((value & 0xff) == 5 || (value & 0xff) == 6);
  case Engine::Postgres:
    return code == QLatin1String("55P03"); // lock_not_available: the lock time-out ran out
  case Engine::SqlServer:
    return number && value == 1222; // lock request time-out period exceeded
  }
  return false;
}

// SQLITE_CORRUPT and SQLITE_NOTADB: the embedded file is damaged or not a database.
bool isDamaged(Engine engine, const QString &code) {
  bool number = false;
  const int value = code.toInt(&number);
  return engine == Engine::Sqlite && number && ((value & 0xff) == 11 || (value & 0xff) == 26);
}

// The ODBC driver joins the codes of a batch's messages with ';'.
bool hasSqlServerCode(const QString &code, QLatin1StringView wanted) {
  return code.split(u';', Qt::SkipEmptyParts).contains(wanted);
}

// The server's refusals: a session that ended or never was (the program's own code,
// raised by the session functions and procedures), and a right or a row the session does
// not have.
bool isSessionEnded(Engine engine, const QString &code) {
  if (engine == Engine::SqlServer)
    return hasSqlServerCode(code, QLatin1StringView("51001"));
  return engine == Engine::Postgres && code == QLatin1String("B2B01");
}

bool isRefused(Engine engine, const QString &code) {
  if (engine == Engine::SqlServer) // the program's own refusal, or a permission denied (229, 230)
    return hasSqlServerCode(code, QLatin1StringView("51002")) || hasSqlServerCode(code, QLatin1StringView("229")) ||
           hasSqlServerCode(code, QLatin1StringView("230"));
  return engine == Engine::Postgres && code == QLatin1String("42501"); // insufficient_privilege
}

// libpq's own view of the connection: a session the server ended or whose socket closed
// is CONNECTION_BAD, also where the failed statement carries no SQLSTATE at all.
bool postgresConnectionBad(const QSqlDatabase &db) {
  if (!db.driver())
    return true;
  PGconn *connection = postgresHandle(db);
  return connection && PQstatus(connection) == CONNECTION_BAD;
}
} // namespace

bool isConnectionLost(Engine engine, const QSqlError &error, const QSqlDatabase &db) {
  if (!db.isOpen())
    return true;
  const QString code = error.nativeErrorCode();
  bool number = false;
  const int value = code.toInt(&number);
  switch (engine) {
  case Engine::Sqlite:
    // The driver files every failed step under its connection class: only the engine's
    // code tells an I/O error (SQLITE_IOERR, with or without its extended bits).
    return number && (value & 0xff) == 10;
  case Engine::Postgres:
    return error.type() == QSqlError::ConnectionError || code.startsWith(QLatin1String("08")) ||
           code == QLatin1String("57P01") || code == QLatin1String("57P02") || code == QLatin1String("57P03") ||
           postgresConnectionBad(db);
  case Engine::SqlServer:
    return error.type() == QSqlError::ConnectionError || code.startsWith(QLatin1String("08"));
  }
  return false;
}

void throwEngineError(Engine engine, const QSqlError &error) {
  if (isBusy(engine, error.nativeErrorCode()))
    throw VeritabaniMesgulHatasi(error.nativeErrorCode());
  if (isSessionEnded(engine, error.nativeErrorCode()))
    throw OturumSonaErdiHatasi(error.nativeErrorCode());
  if (isRefused(engine, error.nativeErrorCode()))
    throw YetkiHatasi(error.nativeErrorCode());
  if (isDamaged(engine, error.nativeErrorCode()))
    throw VeritabaniHatasi(
        QStringLiteral("Veritabanı dosyası bozuk ya da bu programın veritabanı değil.\nProgramı kapatın, "
                       "veritabanının son yedeğini geri yükleyin ya da kurulum aracıyla (b2b-provision) yeniden "
                       "oluşturun."),
        error.nativeErrorCode());
  throw VeritabaniHatasi(error.text(), error.nativeErrorCode());
}
