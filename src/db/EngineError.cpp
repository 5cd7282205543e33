#include "EngineError.h"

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

// The server's refusals: a session that ended or never was (the program's own code,
// raised by the session functions), and a right or a row the session does not have.
bool isSessionEnded(Engine engine, const QString &code) {
  return engine == Engine::Postgres && code == QLatin1String("B2B01");
}

bool isRefused(Engine engine, const QString &code) {
  return engine == Engine::Postgres && code == QLatin1String("42501"); // insufficient_privilege
}
} // namespace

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
