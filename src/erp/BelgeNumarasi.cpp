#include "BelgeNumarasi.h"

#include "Connection.h"
#include "ErpArayuzleri.h"
#include "Statement.h"

QString BelgeNumarasi::bicimle(const QString &seri, qint64 sayac) {
  const int hane = Uzunluk - int(seri.size());
  const QString sayi = QString::number(sayac);
  if (hane < 1 || sayi.size() > hane)
    throw ErpHatasi(QStringLiteral("Seri \"%1\" için numara kalmadı.").arg(seri));
  return seri + sayi.rightJustified(hane, QLatin1Char('0'));
}

QString BelgeNumarasi::al(Connection &db, const QString &seri) {
  if (seri.isEmpty() || seri.size() >= Uzunluk)
    throw ErpHatasi(QStringLiteral("Geçersiz seri: \"%1\"").arg(seri));
  qint64 sayac = 0;
  transactionIcinde(db, [&] {
    const int degisen = Statement(db, QStringLiteral("UPDATE TBLBELGESERI SET SAYAC = SAYAC + 1 WHERE SERI = :seri"))
                            .text(QStringLiteral("seri"), seri)
                            .execute();
    if (degisen == 0)
      Statement(db, QStringLiteral("INSERT INTO TBLBELGESERI (SERI, SAYAC) VALUES (:seri, 1)"))
          .text(QStringLiteral("seri"), seri)
          .execute();
    sayac = Statement(db, QStringLiteral("SELECT SAYAC FROM TBLBELGESERI WHERE SERI = :seri"))
                .text(QStringLiteral("seri"), seri)
                .open()
                .first()
                .integer(QStringLiteral("SAYAC"));
  });
  return bicimle(seri, sayac);
}
