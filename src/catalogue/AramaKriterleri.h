#pragma once

#include <QString>

// A picker of the criteria panel as the search reads it: whether an entry is chosen, the
// chosen entry's value (a code) and the text the picker shows.
struct Secim {
  bool secili = false;
  QString deger;
  QString metin;
};

// The criteria panel's state at the moment "Bul" is pressed.
struct AramaKriterleri {
  QString hizliArama;
  QString aracMarka;
  QString aracModel;
  QString tedarikci;
  Secim stokDurumu; // value " " for the blank first entry, "S1" ... "S6"
  Secim anaGrup;
  Secim altGrup1;
  Secim altGrup2;
  bool kampanya = false;
  bool yeni = false;
  QString muadil;      // an equivalent-group code, only during an equivalents search
  QString tamamlayici; // a quoted code list, only during a complementary-parts search
};

// Whether at least one criterion is given. The blank first entry of the stock-state
// filter counts: choosing it is how a user lists every part whatever its stock.
bool vrtkontrol(const AramaKriterleri &kriterler);

// The filter summary of the search log: "[label]->{value} " for every criterion that is
// set, in the panel's order. The complementary list stays out: it is a generated list of
// codes that can run long, not something the user asked for by hand.
QString FiltreOzeti(const AramaKriterleri &kriterler);

// The main-group criterion matches every code that begins with the chosen one.
QString AnaGrupParametresi(const Secim &anaGrup);
