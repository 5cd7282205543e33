/*
 * Checks an add-to-basket entry and writes it. SiparisKuraliBul returns the first rule broken, in
 * a fixed order. Onayla reports that rule, or builds the line and rewrites or inserts it, using
 * the basket state that SepetKontrol read into the shared TStok.
 */
#include "basket/SiparisEkleme.h"

#include "basket/SepetSatiri.h"
#include "basket/SepeteEkleme.h"
#include "catalogue/TStok.h"
#include "core/Dialogs.h"
#include "session/TProgramUser.h"

#include <cmath>

SiparisKurali SiparisKuraliBul(const SiparisGirdisi &girdi, int minSiparis, int iskontoKisit) {
  if (girdi.miktar <= 0)
    return SiparisKurali::MiktarSifir;
  // A fractional quantity is rounded up before the multiple test. With a minimum of 6, an entry of
  // 11.2 counts as 12 and passes, while 13 fails.
  const auto miktar = static_cast<qint64>(std::ceil(girdi.miktar));
  if (minSiparis > 0 && miktar % minSiparis != 0)
    return SiparisKurali::MinimumKati;
  // The limit itself is allowed: with a limit of 10, a discount of 10 passes and 10.5 fails.
  if (girdi.cepIsk > iskontoKisit)
    return SiparisKurali::IskontoLimiti;
  return SiparisKurali::Uygun;
}

QString SiparisKuraliMesaji(SiparisKurali kural, int iskontoKisit) {
  switch (kural) {
  case SiparisKurali::MinimumKati:
    return QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
  case SiparisKurali::IskontoLimiti:
    return QStringLiteral("En Fazla Yapabileceğiniz iskonto %1 dır.").arg(iskontoKisit);
  case SiparisKurali::MiktarSifir:
  case SiparisKurali::Uygun:
    break;
  }
  return {};
}

void TSiparisEkleme::SepetKontrol() { SepetKotrol(db_, stok_, kullanici_.CariKodu, dialogs_); }

bool TSiparisEkleme::CepIskontoVerilebilir() const { return stok_.IskontoKisit > 0 && kullanici_.plasiyer(); }

SiparisKurali TSiparisEkleme::Onayla(const SiparisGirdisi &girdi) {
  const SiparisKurali kural = SiparisKuraliBul(girdi, stok_.MinSiparis, stok_.IskontoKisit);
  if (kural != SiparisKurali::Uygun) {
    if (const QString mesaj = SiparisKuraliMesaji(kural, stok_.IskontoKisit); !mesaj.isEmpty())
      dialogs_.MesajGoster(mesaj, Dikkat);
    return kural;
  }
  const SepetSatiri satir{stok_.StokKodu,         girdi.miktar,   girdi.cepIsk,
                          YaziciKodu(kullanici_), girdi.satirNot, girdi.acilSevk};
  // The line found a moment ago may have left the basket since (another workstation sent
  // the order): the part then goes in as a new line rather than nowhere.
  if (stok_.Yeni || SepetSatiriGuncelle(db_, kullanici_, stok_.KayitNumarasi, satir) == 0)
    SepetSatiriEkle(db_, kullanici_, satir);
  return kural;
}
