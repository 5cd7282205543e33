/*
 * Builds a lookup window from the description of its kind: title, source table, returned column,
 * columns, sort order, focus box and width. RehberCreate shows that window modally and returns the
 * value that was chosen.
 */
#include "ui/TRehber.h"

#include "ui/TBaseRehberForm.h"

namespace {
// Every kind gets the same window height; only the width comes from the kind.
constexpr int PencereYuksekligi = 560;
}

std::unique_ptr<TBaseRehberForm> TRehber::RehberPenceresi(TRehberListType tur, const RehberKisiti &kisit) {
  const RehberTuru &t = RehberTuruBilgisi(tur);
  auto pencere = std::make_unique<TBaseRehberForm>(db_, parent_);
  pencere->arama().KisitEkle(kisit);
  pencere->setWindowTitle(t.baslik);
  pencere->arama().TableName = t.kaynak;
  pencere->ReturnField = t.donenKolon;
  for (const RehberKolonu &k : t.kolonlar)
    pencere->TextEditCreate(k.ad, k.baslik, k.genislik);
  pencere->arama().SortField = t.siralama;
  pencere->FocusControlName = t.odakKutusu;
  pencere->resize(t.genislik, PencereYuksekligi);
  return pencere;
}

QString TRehber::RehberCreate(TRehberListType tur, const RehberKisiti &kisit) {
  // The unique_ptr frees the window when the call returns, after ReturnValue has been read from
  // it.
  const std::unique_ptr<TBaseRehberForm> pencere = RehberPenceresi(tur, kisit);
  pencere->exec();
  return pencere->ReturnValue();
}
