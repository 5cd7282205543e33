#include "erp/BelgeNumarasi.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "erp/ErpArayuzleri.h"

namespace {
void seriDenetle(const QString &seri) {
  if (seri.isEmpty() || seri.size() >= BelgeNumarasi::Uzunluk)
    throw ErpHatasi(QStringLiteral("Geçersiz seri: \"%1\"").arg(seri));
}

qint64 sayac(Connection &db, const QString &seri) {
  const ResultSet r = Statement(db, QStringLiteral("SELECT SAYAC FROM TBLBELGESERI WHERE SERI = :seri"))
                          .text(QStringLiteral("seri"), seri)
                          .open();
  return r.isEmpty() ? 0 : r.first().integer(QStringLiteral("SAYAC"));
}

bool seriVar(Connection &db, const QString &seri) {
  return !Statement(db, QStringLiteral("SELECT 1 AS VAR FROM TBLBELGESERI WHERE SERI = :seri"))
              .text(QStringLiteral("seri"), seri)
              .open()
              .isEmpty();
}

// The series' row is made when its first number is shown, with nothing taken: a posting
// then only locks and moves it, so two workstations posting the first documents of a new
// series never both try to insert it.
void seriKaydiAc(Connection &db, const QString &seri) {
  if (seriVar(db, seri))
    return;
  try {
    Statement(db, QStringLiteral("INSERT INTO TBLBELGESERI (SERI, SAYAC) VALUES (:seri, 0)"))
        .text(QStringLiteral("seri"), seri)
        .execute();
  } catch (const VeritabaniHatasi &) {
    // Another workstation made it a moment earlier; inside a transaction the failed
    // statement has spoilt the transaction on the server engine, so that is the caller's.
    if (db.inTransaction() || !seriVar(db, seri))
      throw;
  }
}

bool kullanilmis(Connection &db, const QString &numara) {
  return !Statement(db, QStringLiteral("SELECT 1 AS VAR FROM TBLSIPAMAS WHERE FATIRS_NO = :no"))
              .text(QStringLiteral("no"), numara)
              .open()
              .isEmpty();
}

// The first counter value after `son` whose number no document carries yet.
qint64 ilkBos(Connection &db, const QString &seri, qint64 son) {
  qint64 aday = son + 1;
  while (kullanilmis(db, BelgeNumarasi::bicimle(seri, aday)))
    ++aday;
  return aday;
}
} // namespace

QString BelgeNumarasi::bicimle(const QString &seri, qint64 sayac) {
  const int hane = Uzunluk - int(seri.size());
  const QString sayi = QString::number(sayac);
  if (hane < 1 || sayi.size() > hane)
    throw ErpHatasi(QStringLiteral("Seri \"%1\" için numara kalmadı.").arg(seri));
  return seri + sayi.rightJustified(hane, QLatin1Char('0'));
}

QString BelgeNumarasi::siradaki(Connection &db, const QString &seri) {
  seriDenetle(seri);
  seriKaydiAc(db, seri);
  return bicimle(seri, ilkBos(db, seri, sayac(db, seri)));
}

QString BelgeNumarasi::al(Connection &db, const QString &seri) {
  seriDenetle(seri);
  qint64 alinan = 0;
  transactionIcinde(db, [&] {
    // The update locks the series' row first, so a second workstation waits here until
    // this transaction ends and then reads the counter this one left.
    const int degisen = Statement(db, QStringLiteral("UPDATE TBLBELGESERI SET SAYAC = SAYAC WHERE SERI = :seri"))
                            .text(QStringLiteral("seri"), seri)
                            .execute();
    if (degisen == 0)
      Statement(db, QStringLiteral("INSERT INTO TBLBELGESERI (SERI, SAYAC) VALUES (:seri, 0)"))
          .text(QStringLiteral("seri"), seri)
          .execute();
    alinan = ilkBos(db, seri, sayac(db, seri));
    Statement(db, QStringLiteral("UPDATE TBLBELGESERI SET SAYAC = :sayac WHERE SERI = :seri"))
        .integer(QStringLiteral("sayac"), alinan)
        .text(QStringLiteral("seri"), seri)
        .execute();
  });
  return bicimle(seri, alinan);
}
