/*
 * Builds the identity for a printed account document's title band. It is either copied field by
 * field from the signed-in user's session or read from the customer card table by customer code.
 */
#include "finance/CariKimlik.h"

#include "db/Statement.h"
#include "session/TProgramUser.h"

CariKimlik CariKimlik::oturumdan(const TProgramUser &k) {
  return CariKimlik{k.CariKodu, k.Cariisim, k.CariAdres, k.CariIl, k.CariIlce, k.CariTel};
}

CariKimlik CariKimlik::kartindan(Connection &db, const QString &cariKodu) {
  CariKimlik kimlik{cariKodu};
  const ResultSet kart =
      Statement(db, QStringLiteral("SELECT cari_isim, adres1, il, ilce, tel1 FROM tb_carisabit WHERE cari_kod = :kod"))
          .text(QStringLiteral("kod"), cariKodu)
          .open();
  // With no card row the other fields stay empty, but the code is kept.
  if (kart.isEmpty())
    return kimlik;
  const Row r = kart.first();
  kimlik.isim = r.text(QStringLiteral("cari_isim"));
  kimlik.adres = r.text(QStringLiteral("adres1"));
  kimlik.il = r.text(QStringLiteral("il"));
  kimlik.ilce = r.text(QStringLiteral("ilce"));
  kimlik.tel = r.text(QStringLiteral("tel1"));
  return kimlik;
}
