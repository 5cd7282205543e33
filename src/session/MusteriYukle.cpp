/*
 * Makes a customer the session's current one. The server is told first; then the customer's card
 * is read into the user's fields, and its KULL1S column is returned.
 */
#include "session/MusteriYukle.h"

#include "db/Statement.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"

QString MusteriYukle(Connection &db, TProgramUser &kullanici, const QString &cariKodu) {
  // The server decides whether the user may work for this customer, and from now on
  // admits his session to the customer's rows.
  Oturum::CariSec(db, kullanici, cariKodu);
  const ResultSet sonuc =
      Statement(db,
                QStringList{QStringLiteral(
                                "select cari_durumu,kosul_kodu,cari_isim,adres1,il,ilce,tel1,KULL1S from tb_carisabit"),
                            QStringLiteral(" where cari_kod=:cari_kod")})
          .text(QStringLiteral("cari_kod"), cariKodu)
          .open();
  // This is set whether or not a card is found.
  kullanici.CariKodu = cariKodu;
  // With no card, the customer fields are cleared so that nothing of an earlier customer stays,
  // and an empty text comes back.
  if (sonuc.isEmpty()) {
    kullanici.Cariisim.clear();
    kullanici.CariAdres.clear();
    kullanici.CariIl.clear();
    kullanici.CariIlce.clear();
    kullanici.CariTel.clear();
    kullanici.Durumu.clear();
    kullanici.KosulKodu.clear();
    return {};
  }
  // Only the first row is read.
  const Row satir = sonuc.first();
  kullanici.Cariisim = satir.text(QStringLiteral("cari_isim"));
  kullanici.CariAdres = satir.text(QStringLiteral("adres1"));
  kullanici.CariIl = satir.text(QStringLiteral("il"));
  kullanici.CariIlce = satir.text(QStringLiteral("ilce"));
  kullanici.CariTel = satir.text(QStringLiteral("tel1"));
  kullanici.Durumu = satir.text(QStringLiteral("cari_durumu"));
  kullanici.KosulKodu = satir.text(QStringLiteral("kosul_kodu"));
  return satir.text(QStringLiteral("KULL1S"));
}
