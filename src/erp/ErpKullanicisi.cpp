#include "erp/ErpKullanicisi.h"

#include "db/Statement.h"
#include "erp/ErpArayuzleri.h"

#include <QCryptographicHash>

QString ErpKullanicisi::sifreOzeti(const QString &tuz, const QString &sifre) {
  return QString::fromLatin1(QCryptographicHash::hash((tuz + sifre).toUtf8(), QCryptographicHash::Sha256).toHex());
}

void ErpKullanicisi::dogrula(Connection &db, const QString &kullanici, const QString &sifre) {
  // The stored digests stay in the database: it gives the user's salt and says whether the
  // digest of the password typed is his (the ERP takes user names in any letter case).
  const QString tuz = Statement(db, QStringLiteral("EXEC ap_ErpKullaniciTuzu :KULLANICI"))
                          .text(QStringLiteral("KULLANICI"), kullanici)
                          .open()
                          .first()
                          .text(QStringLiteral("TUZ"));
  const qint64 sonuc = Statement(db, QStringLiteral("EXEC ap_ErpKullaniciDogrula :KULLANICI,:OZET"))
                           .text(QStringLiteral("KULLANICI"), kullanici)
                           .text(QStringLiteral("OZET"), sifreOzeti(tuz, sifre))
                           .open()
                           .first()
                           .integer(QStringLiteral("SONUC"));
  // One message for an unknown user and a wrong password, so neither is revealed.
  if (sonuc != 0)
    throw ErpHatasi(QStringLiteral("Kullanıcı adı veya şifre hatalı."));
}
