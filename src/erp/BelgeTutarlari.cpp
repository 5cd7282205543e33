#include "erp/BelgeTutarlari.h"

#include "core/Bicim.h"
#include "rules/Para.h"

#include <QLocale>

namespace BelgeTutarlari {

SatirHucreleri satirHucreleri(const Row &s) {
  const TutarSatiri satir{s.real(QStringLiteral("STHAR_GCMIK")),
                          s.real(QStringLiteral("STHAR_BF")),
                          {s.real(QStringLiteral("STHAR_SATISK")) * 100000, s.real(QStringLiteral("STHAR_SATISK2")),
                           s.real(QStringLiteral("STRA_SATISK3")), s.real(QStringLiteral("STRA_SATISK4")),
                           s.real(QStringLiteral("STRA_SATISK5")), s.real(QStringLiteral("STRA_SATISK6"))},
                          s.real(QStringLiteral("STHAR_KDV"))};
  const SatirTutari t = satirTutari(satir);
  const double net = s.real(QStringLiteral("STHAR_NF"));
  return {Bicim::fiyat(satir.fiyat, birimFiyatBasamagi(Ondalik::dbden(satir.fiyat), satir.miktar, t.brut)),
          Bicim::fiyat(net, birimFiyatBasamagi(Ondalik::dbden(net), satir.miktar, t.satirNet)),
          Bicim::tutar(t.satirNet.tl())};
}

QList<RaporAlani> toplamlar(const Row &b) {
  const auto tutar = [&b](const QString &kolon) { return Bicim::tutar(b.real(kolon)); };
  QList<RaporAlani> alanlar{{QStringLiteral("Brüt :"), tutar(QStringLiteral("BRUTTUTAR"))},
                            {QStringLiteral("İskonto :"), tutar(QStringLiteral("SAT_ISKT"))}};
  const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  bool genel = false;
  for (int i = 1; i <= 3; ++i) {
    const double oran = b.real(QStringLiteral("GEN_ISK%1O").arg(i));
    if (oran == 0)
      continue;
    genel = true;
    alanlar.append({QStringLiteral("Genel İskonto %1 %").arg(i) + turkce.toString(oran, 'g', 15) + QStringLiteral(" :"),
                    tutar(QStringLiteral("GEN_ISK%1T").arg(i))});
  }
  if (genel)
    alanlar.append(
        {QStringLiteral("Ara Toplam :"),
         Bicim::tutar(
             (Kurus::dbden(b.real(QStringLiteral("GENELTOPLAM"))) - Kurus::dbden(b.real(QStringLiteral("KDV")))).tl())});
  alanlar.append({QStringLiteral("KDV :"), tutar(QStringLiteral("KDV"))});
  alanlar.append({QStringLiteral("Genel Toplam :"), tutar(QStringLiteral("GENELTOPLAM"))});
  return alanlar;
}

} // namespace BelgeTutarlari
