#pragma once

#include "catalogue/AramaKriterleri.h"
#include "core/ResultSet.h"
#include "db/Statement.h"

#include <functional>

class Connection;
class Dialogs;
struct TProgramUser;

// What the search needs from the main window: its connection check (which reports a
// failure itself) and the minutes its active-time clock shows.
struct AramaBaglami {
  std::function<bool()> baglantiKontrol;
  std::function<int()> aktifDakika;
};

// The catalogue search: criteria to the search procedure, the result to the page, one
// search-log row per search.
class TKatalogArama {
public:
  TKatalogArama(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, AramaBaglami baglam)
      : db_(db), kullanici_(kullanici), dialogs_(dialogs), baglam_(std::move(baglam)) {}

  // The rows a search fetches at a time: the first screen and some more, so that a broad
  // search prices only what is read.
  static constexpr int SayfaBoyu = 60;

  // The search procedure's call with its parameters bound: the rows after the first ilk
  // of the ordered list, adet of them (0: all of them).
  Statement ListeSorgusu(const AramaKriterleri &kriterler, int ilk = 0, int adet = 0) const;
  // The length of the whole list a window of it belongs to.
  static int ToplamSatir(const ResultSet &pencere);

  // Runs the search: the connection check, the criteria check (which tells the user when
  // nothing is given), then kapat() for the old result, the call, goster() with the first
  // SayfaBoyu rows of the new result and the log row (with the whole list's length).
  // Returns false when no search ran.
  bool Bul(const AramaKriterleri &kriterler, const std::function<void()> &kapat,
           const std::function<void(const ResultSet &)> &goster);

  void AramaKaydet(const AramaKriterleri &kriterler, int sonuc);

  // The ERP's free-text note of a part; empty when it has none.
  QString StokNotu(const QString &stokKodu) const;

private:
  Connection &db_;
  const TProgramUser &kullanici_;
  Dialogs &dialogs_;
  AramaBaglami baglam_;
};
