#include "ErpKullanicisi.h"

#include "ErpArayuzleri.h"
#include "Statement.h"

#include <QCryptographicHash>

QString ErpKullanicisi::sifreOzeti(const QString &tuz, const QString &sifre) {
  return QString::fromLatin1(QCryptographicHash::hash((tuz + sifre).toUtf8(), QCryptographicHash::Sha256).toHex());
}

void ErpKullanicisi::dogrula(Connection &db, const QString &kullanici, const QString &sifre) {
  const ResultSet kayit =
      // The ERP takes its user names in any letter case, on every engine.
      Statement(db, QStringLiteral(
                        "SELECT TUZ, SIFRE_OZET FROM TBLERPKULLANICI WHERE UPPER(KULLANICI) = UPPER(:kullanici)"))
          .text(QStringLiteral("kullanici"), kullanici)
          .open();
  // One message for an unknown user and a wrong password, so neither is revealed.
  if (kayit.isEmpty() ||
      sifreOzeti(kayit.first().text(QStringLiteral("TUZ")), sifre) != kayit.first().text(QStringLiteral("SIFRE_OZET")))
    throw ErpHatasi(QStringLiteral("Kullanıcı adı veya şifre hatalı."));
}
