/*
 * Judges each line of the quick order's preview and sums up the lines that will go into the
 * basket. durumBelirle first takes a lone candidate as chosen. An input error then wins over
 * everything else. Otherwise the chosen part is checked against the sale, price, minimum-multiple
 * and discount-limit rules, and a number with several candidates or none gets its own message.
 * hizliToplam and reddedilenler split the judged lines by eklenecek(): lines in Bulundu are
 * counted and priced through tutarlar(), and the rest are written out as tab-separated text.
 * durumBelirle reads adaylar, secilen and oneriler, so they must be filled before it runs.
 */
#include "basket/HizliSiparisSatiri.h"

#include "basket/SepetBicimleri.h"
#include "basket/SepeteEkleme.h"
#include "basket/SiparisEkleme.h"

#include <QStringList>

SatirTutari HizliSatir::tutarlar() const {
  const HizliParca *p = parca();
  // Without a chosen part the result is a default SatirTutari. Otherwise the typed quantity is
  // priced with the part's list price, its six discounts and its VAT rate.
  return p ? satirTutari({double(girdi.miktar), p->listeFiat, p->iskonto, p->kdvOrani}) : SatirTutari{};
}

namespace {

// The rules of a line whose part is known.
void parcaKurallari(HizliSatir &satir, const HizliParca &p, bool plasiyer) {
  // A salesman (plasiyer true) may order a withdrawn part. For a dealer the check stops here, and
  // the price is never looked at.
  if (!p.satista && !plasiyer) {
    satir.durum = HizliDurum::SatistaDegil;
    satir.aciklama = QStringLiteral("Bu ürün satışta değil.");
    return;
  }
  // Only an exact zero list price blocks the line this way.
  if (p.listeFiat == 0) {
    satir.durum = HizliDurum::FiyatYok;
    satir.aciklama = FiyatSifirMesaji();
    return;
  }
  // The quantity the basket line will hold, as the dialog checks the quantity it writes.
  const double toplam = p.sepetMiktar + satir.girdi.miktar;
  // The existing line's pocket discount is passed along with the total, so a basket line already
  // over the part's limit refuses any addition. With 4 in the basket and 2 typed, the rule is
  // asked about 6, not 2.
  const SiparisKurali kural = SiparisKuraliBul({toplam, p.sepetCepIsk, {}, false}, p.minSiparis, p.iskontoKisit);
  // Empty when the part is not yet in the basket. For a found line this note becomes the whole
  // aciklama.
  const QString sepette = p.sepetMiktar > 0
                              ? QStringLiteral("Sepette %1 %2 var; satır %3 %2 olacak.")
                                    .arg(SepetBicim::sayi(p.sepetMiktar), p.birim, SepetBicim::sayi(toplam))
                              : QString();
  switch (kural) {
  case SiparisKurali::Uygun:
    satir.durum = HizliDurum::Bulundu;
    satir.aciklama = sepette;
    return;
  case SiparisKurali::MinimumKati:
    satir.durum = HizliDurum::MinimumKati;
    satir.aciklama =
        SiparisKuraliMesaji(kural, p.iskontoKisit) + QStringLiteral(" (asgari %1 %2).").arg(p.minSiparis).arg(p.birim);
    // The minimum-multiple message gets the basket note too, because the multiple is judged on the
    // combined quantity.
    if (!sepette.isEmpty())
      satir.aciklama += u' ' + sepette;
    return;
  case SiparisKurali::IskontoLimiti:
    satir.durum = HizliDurum::IskontoLimiti;
    satir.aciklama = SiparisKuraliMesaji(kural, p.iskontoKisit);
    return;
  // MiktarSifir leaves the switch and falls to the Hatali state set below.
  case SiparisKurali::MiktarSifir:
    break;
  }
  satir.durum = HizliDurum::Hatali;
  satir.aciklama = QStringLiteral("Miktar sıfırdan büyük olmalı.");
}

} // namespace

void durumBelirle(HizliSatir &satir, bool plasiyer) {
  satir.aciklama.clear();
  // A choice already made (secilen >= 0) is kept. Only an unchosen single candidate is picked
  // automatically.
  if (satir.secilen < 0 && satir.adaylar.size() == 1)
    satir.secilen = 0;
  // A code or quantity error decides the state even when a part was found.
  if (!satir.girdi.hata.isEmpty()) {
    satir.durum = HizliDurum::Hatali;
    satir.aciklama = satir.girdi.hata;
  } else if (const HizliParca *p = satir.parca()) {
    parcaKurallari(satir, *p, plasiyer);
  } else if (satir.adaylar.size() > 1) {
    satir.durum = HizliDurum::BirdenCok;
    // When the search stopped at EnFazlaHizliAday, the number of candidates is not exact, so the
    // message names the cap instead.
    satir.aciklama = satir.adayFazla
                         ? QStringLiteral("Bu numaraya %1'den çok parça uyuyor; birini seçiniz ya da numarayı "
                                          "tam yazınız.")
                               .arg(EnFazlaHizliAday)
                         : QStringLiteral("Bu numaraya %1 parça uyuyor; birini seçiniz.").arg(satir.adaylar.size());
  } else {
    satir.durum = HizliDurum::Bulunamadi;
    satir.aciklama = satir.oneriler.isEmpty() ? QStringLiteral("Bu numarada parça yok.")
                                              : QStringLiteral("Bu numarada parça yok; önerilerden birini seçiniz.");
  }
}

QString durumYazisi(HizliDurum durum) {
  switch (durum) {
  case HizliDurum::Bulundu:
    return QStringLiteral("Bulundu");
  case HizliDurum::BirdenCok:
    return QStringLiteral("Birden çok");
  case HizliDurum::Bulunamadi:
    return QStringLiteral("Bulunamadı");
  case HizliDurum::SatistaDegil:
    return QStringLiteral("Satışta değil");
  case HizliDurum::FiyatYok:
    return QStringLiteral("Fiyatı yok");
  case HizliDurum::MinimumKati:
    return QStringLiteral("Asgari miktarın katı değil");
  case HizliDurum::IskontoLimiti:
    return QStringLiteral("İskonto sınırı aşılmış");
  case HizliDurum::Hatali:
    break;
  }
  // Both Hatali and any value not listed above get this caption.
  return QStringLiteral("Hatalı satır");
}

// Only lines in Bulundu count. Each line's net and VAT-inclusive amounts are added up as Kurus.
HizliToplam hizliToplam(const QVector<HizliSatir> &satirlar) {
  HizliToplam toplam;
  for (const HizliSatir &s : satirlar)
    if (s.eklenecek()) {
      ++toplam.satir;
      const SatirTutari t = s.tutarlar();
      toplam.tutar += t.net;
      toplam.kdvliTutar += t.toplam();
    }
  return toplam;
}

QString reddedilenler(const QVector<HizliSatir> &satirlar) {
  QStringList metin;
  for (const HizliSatir &s : satirlar)
    if (!s.eklenecek())
      metin.append(QStringList{s.girdi.kod, s.girdi.miktarYazisi.isEmpty() ? QStringLiteral("1") : s.girdi.miktarYazisi,
                               durumYazisi(s.durum) + QStringLiteral(": ") + s.aciklama}
                       .join(u'\t'));
  // Each line ends with a newline, the last one included. No rejected lines gives an empty string
  // rather than a lone newline.
  return metin.isEmpty() ? QString() : metin.join(u'\n') + u'\n';
}
