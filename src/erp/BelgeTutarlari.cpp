/*
 * Reads a document's line and header rows into money-rule values and turns them into printed cells
 * and summary fields. satirOku feeds satirHucreleri, and toplamlarOku feeds toplamlar, which
 * format the amounts.
 */
#include "erp/BelgeTutarlari.h"

#include "core/Bicim.h"
#include "rules/Para.h"

#include <QLocale>

namespace BelgeTutarlari {

BelgeSatiri satirOku(const Row &s) {
  return {.stokKodu = s.text(QStringLiteral("STOK_KODU")),
          .stokAdi = s.text(QStringLiteral("STOK_ADI")),
          .tutar = {s.real(QStringLiteral("STHAR_GCMIK")),
                    s.real(QStringLiteral("STHAR_BF")),
                    {s.real(QStringLiteral("STHAR_SATISK")) * 100000, s.real(QStringLiteral("STHAR_SATISK2")),
                     s.real(QStringLiteral("STRA_SATISK3")), s.real(QStringLiteral("STRA_SATISK4")),
                     s.real(QStringLiteral("STRA_SATISK5")), s.real(QStringLiteral("STRA_SATISK6"))},
                    s.real(QStringLiteral("STHAR_KDV"))},
          .netFiyat = s.real(QStringLiteral("STHAR_NF"))};
}

BelgeToplamlari toplamlarOku(const Row &b) {
  BelgeToplamlari t{.brut = b.real(QStringLiteral("BRUTTUTAR")),
                    .satirIskonto = b.real(QStringLiteral("SAT_ISKT")),
                    .kdv = b.real(QStringLiteral("KDV")),
                    .genelToplam = b.real(QStringLiteral("GENELTOPLAM"))};
  // Index 0 reads GEN_ISK1O and GEN_ISK1T, so each rate and its amount land in the same position
  // of their arrays.
  for (int i = 0; i < 3; ++i) {
    t.genelIskontoOranlari[size_t(i)] = b.real(QStringLiteral("GEN_ISK%1O").arg(i + 1));
    t.genelIskontoTutarlari[size_t(i)] = b.real(QStringLiteral("GEN_ISK%1T").arg(i + 1));
  }
  return t;
}

SatirHucreleri satirHucreleri(const BelgeSatiri &s) {
  const TutarSatiri &satir = s.tutar;
  const SatirTutari t = satirTutari(satir);
  // Each price gets its decimals from birimFiyatBasamagi, checked against the amount it must
  // produce: the gross price against the gross amount, and the net price against the line's net
  // amount, which is also the printed Tutar.
  return {Bicim::fiyat(satir.fiyat, birimFiyatBasamagi(Ondalik::dbden(satir.fiyat), satir.miktar, t.brut)),
          Bicim::fiyat(s.netFiyat, birimFiyatBasamagi(Ondalik::dbden(s.netFiyat), satir.miktar, t.satirNet)),
          Bicim::tutar(t.satirNet.tl())};
}

QList<RaporAlani> toplamlar(const BelgeToplamlari &t) {
  QList<RaporAlani> alanlar{{QStringLiteral("Brüt :"), Bicim::tutar(t.brut)},
                            {QStringLiteral("İskonto :"), Bicim::tutar(t.satirIskonto)}};
  const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  bool genel = false;
  for (int i = 1; i <= 3; ++i) {
    const double oran = t.genelIskontoOranlari[size_t(i - 1)];
    // A general discount whose rate is zero is left out of the summary, even if its amount column
    // holds something.
    if (oran == 0)
      continue;
    genel = true;
    alanlar.append({QStringLiteral("Genel İskonto %1 %").arg(i) + turkce.toString(oran, 'g', 15) + QStringLiteral(" :"),
                    Bicim::tutar(t.genelIskontoTutarlari[size_t(i - 1)])});
  }
  // The subtotal appears only when at least one general discount was printed; it is worked out in
  // kuruş as grand total less VAT, so 118,00 and 18,00 give 100,00.
  if (genel)
    alanlar.append(
        {QStringLiteral("Ara Toplam :"), Bicim::tutar((Kurus::dbden(t.genelToplam) - Kurus::dbden(t.kdv)).tl())});
  alanlar.append({QStringLiteral("KDV :"), Bicim::tutar(t.kdv)});
  alanlar.append({QStringLiteral("Genel Toplam :"), Bicim::tutar(t.genelToplam)});
  return alanlar;
}

} // namespace BelgeTutarlari
