/*
 * Builds the generic lookup window of a kind from its table in RehberTuruBilgisi, with a search
 * limited by the restriction, and RehberCreate shows it modally and returns the chosen value.
 */
#include "catalogue/TRehber.h"

#include "ui/TBaseRehberForm.h"

namespace {
constexpr int PencereYuksekligi = 560;
}

std::unique_ptr<TBaseRehberForm> TRehber::RehberPenceresi(TRehberListType tur, const RehberKisiti &kisit) {
  const RehberTuru &t = RehberTuruBilgisi(tur);
  TRehberArama arama(db_);
  arama.KisitEkle(kisit);
  arama.TableName = t.kaynak;
  arama.SortField = t.siralama;
  for (const RehberKolonu &k : t.kolonlar)
    arama.Kolonlar.append(k.ad);

  // The search is copied into the callback, so the window keeps its own search for its lifetime;
  // query columns and edit boxes come from the same list, in the same order.
  auto pencere =
      std::make_unique<TBaseRehberForm>([arama](const QStringList &kutuMetinleri) { return arama.Ara(kutuMetinleri); },
                                        parent_);
  pencere->setWindowTitle(t.baslik);
  pencere->ReturnField = t.donenKolon;
  for (const RehberKolonu &k : t.kolonlar)
    pencere->TextEditCreate(k.ad, k.baslik, k.genislik);
  pencere->FocusControlName = t.odakKutusu;
  pencere->resize(t.genislik, PencereYuksekligi);
  return pencere;
}

QString TRehber::RehberCreate(TRehberListType tur, const RehberKisiti &kisit) {
  // The window is destroyed when the method returns, after its value has been read.
  const std::unique_ptr<TBaseRehberForm> pencere = RehberPenceresi(tur, kisit);
  pencere->exec();
  return pencere->ReturnValue();
}
