/*
 * Plain checks over the search criteria: whether any is set, a readable summary for the search
 * log, and the main-group pattern with a trailing % wildcard.
 */
#include "catalogue/AramaKriterleri.h"

bool vrtkontrol(const AramaKriterleri &k) {
  for (const QString *metin : {&k.hizliArama, &k.anaGrup.metin, &k.altGrup1.metin, &k.altGrup2.metin, &k.tedarikci,
                               &k.aracMarka, &k.aracModel, &k.muadil, &k.tamamlayici})
    if (!metin->isEmpty())
      return true;
  // Example: every text empty and only the blank stock-state entry chosen still returns true.
  return k.stokDurumu.secili || k.kampanya || k.yeni;
}

QString FiltreOzeti(const AramaKriterleri &k) {
  QString ozet;
  const auto ekle = [&ozet](const char *etiket, const QString &deger) {
    if (!deger.isEmpty())
      ozet += QLatin1Char('[') + QString::fromUtf8(etiket) + QStringLiteral("]->{") + deger + QStringLiteral("} ");
  };
  ekle("Hızlı Arama", k.hizliArama);
  ekle("Araç Marka", k.aracMarka);
  ekle("Araç Model", k.aracModel);
  // The blank entry counts for vrtkontrol but stays out of the summary, since it narrows nothing.
  if (k.stokDurumu.secili && k.stokDurumu.deger != QLatin1String(" "))
    ekle("Stok Durumu", k.stokDurumu.metin);
  ekle("Tedarikçi", k.tedarikci);
  ekle("Ana Ürün Grubu", k.anaGrup.metin);
  ekle("Alt Ürün Grubu 1", k.altGrup1.metin);
  ekle("Alt Ürün Grubu 2", k.altGrup2.metin);
  if (k.kampanya)
    ozet += QStringLiteral("[Kampanya]->{x} ");
  if (k.yeni)
    ozet += QStringLiteral("[Yeni]->{x} ");
  ekle("Muadil", k.muadil);
  return ozet;
}

QString AnaGrupParametresi(const Secim &anaGrup) {
  // A chosen code "01" gives "01%"; with nothing chosen the result is an empty string.
  return anaGrup.secili ? anaGrup.deger + QLatin1Char('%') : QString();
}
