/*
 * Loads one part's sales row for a customer into the TStok fields, computing the net cost from the
 * list price and six cascaded discount rates in the query.
 */
#include "catalogue/TStok.h"

#include "db/Statement.h"

void TStok::BilgiGetir(Connection &db, const QString &cariKodu) {
  // The rates apply one after another: list 100 with ORAN1 10 and ORAN2 5, the rest 0, gives 0.9 ×
  // 0.95 × 100 = 85.5, and with KDV_ORANI 20 the VAT-inclusive cost is 102.6.
  const ResultSet sonuc =
      Statement(db,
                QStringList{QStringLiteral("SELECT *,dbo.af_IskontoKisiti(STOK_KODU) as KISIT,"),
                            QStringLiteral("((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / "
                                           "100) * (1 - ORAN5 / 100) * (1 - ORAN6 / 100)) * LISTE_FIAT AS NETMALIYET,"),
                            QStringLiteral("((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / "
                                           "100) * (1 - ORAN5 / 100) * (1 - ORAN6 / 100)) * LISTE_FIAT * (1  "
                                           "+KDV_ORANI/100) AS KDVNETMALIYET"),
                            QStringLiteral("FROM VW_SATIS WHERE STOK_KODU=:STOK_KODU AND CARI_KOD=:CARIKOD")})
          .text(QStringLiteral("STOK_KODU"), StokKodu)
          .text(QStringLiteral("CARIKOD"), cariKodu)
          .open();
  // No row leaves the fetched fields empty and zero; fields the query does not fill, such as
  // SiparisMiktar or SatirNot, keep their earlier values.
  if (sonuc.isEmpty()) {
    StokAdi.clear();
    ListeFiat = NetFiat = KdvliNetFiyat = 0;
    StokDurum.clear();
    MinSiparis = KoliAdedi = Image = IskontoKisit = 0;
    Birim.clear();
    return;
  }
  // Only the first row is read when several match.
  const Row satir = sonuc.first();
  StokAdi = satir.text(QStringLiteral("STOK_ADI"));
  ListeFiat = satir.real(QStringLiteral("LISTE_FIAT"));
  NetFiat = satir.real(QStringLiteral("NETMALIYET"));
  KdvliNetFiyat = satir.real(QStringLiteral("KDVNETMALIYET"));
  StokDurum = satir.text(QStringLiteral("STOK_DURUM"));
  MinSiparis = int(satir.integer(QStringLiteral("BR1_PAYDA")));
  Image = int(satir.integer(QStringLiteral("IMG")));
  // The box quantity has no column of its own: the minimum order quantity stands for it.
  KoliAdedi = MinSiparis;
  Birim = satir.text(QStringLiteral("OLCU_BR1"));
  IskontoKisit = int(satir.integer(QStringLiteral("KISIT")));
}
