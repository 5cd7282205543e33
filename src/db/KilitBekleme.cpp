#include "db/KilitBekleme.h"

#include "db/Connection.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QScopeGuard>
#include <QThread>

namespace {
constexpr std::chrono::milliseconds Ara{50};

// Kept beside the connections rather than in them: the user interface thread sets and reads
// them.
QHash<const Connection *, KilitBeklemesi> &beklemeler() {
  static QHash<const Connection *, KilitBeklemesi> kayitlar;
  return kayitlar;
}

// SQLITE_BUSY itself: refused for another connection's lock, and worth trying again. Its
// extended form SQLITE_BUSY_SNAPSHOT (a read transaction that wants to write after another
// wrote) never clears by waiting, nor does SQLITE_LOCKED inside this connection.
bool kilitli(const QSqlError &hata) {
  bool sayi = false;
  const int kod = hata.nativeErrorCode().toInt(&sayi);
  return sayi && (kod == 5 || kod == 261 /* SQLITE_BUSY_RECOVERY */);
}
} // namespace

void KilitBeklemesiKur(const Connection &db, const KilitBeklemesi &beklemesi) {
  if (beklemesi.bekliyor || beklemesi.dur)
    beklemeler().insert(&db, beklemesi);
  else
    beklemeler().remove(&db);
}

bool KilitBekleyerek(Connection &db, const std::function<bool()> &dene, const std::function<QSqlError()> &hata) {
  if (dene())
    return true;
  if (db.engine() != Engine::Sqlite || !kilitli(hata()))
    return false;
  const KilitBeklemesi b = beklemeler().value(&db);
  // A statement run during a pause (a timer's) waits inside the outer wait's window.
  static int derinlik = 0;
  const bool dis = derinlik++ == 0;
  if (dis && b.bekliyor)
    b.bekliyor(true);
  const auto bitti = qScopeGuard([&] {
    if (--derinlik == 0 && b.bekliyor)
      b.bekliyor(false);
  });
  const QDeadlineTimer son{std::chrono::seconds{qMax(1, db.settings().timeoutSeconds)}};
  while (!son.hasExpired()) {
    if (b.dur)
      b.dur(Ara);
    else
      QThread::msleep(quint64(Ara.count()));
    if (dene())
      return true;
    if (!kilitli(hata()))
      return false;
  }
  return false;
}
