#pragma once

#include "basket/HizliSiparisGirdisi.h"
#include "rules/Para.h"

// A line of the quick order's preview: what was typed, the part it stands for and whether
// it may go into the basket, by the add-to-basket dialog's own rules. Nothing here touches
// the database.

// How a number found its part, in the order the ways are tried.
enum class Eslesme {
  StokKodu = 0,    // the stock code as typed
  Katlanmis = 1,   // the stock code without blanks, dots, dashes, Turkish letters or case
  UreticiKodu = 2, // the manufacturer's number, folded the same way
  OemKodu = 3,     // one of the OEM numbers, folded the same way
  Secilen = 4      // chosen by the user among the suggestions
};

// A part found for a line, priced for the current customer.
struct HizliParca {
  QString stokKodu;
  QString stokAdi;
  QString marka;
  QString stokDurum;
  QString birim;
  int minSiparis = 0;
  int iskontoKisit = 0;
  bool satista = true; // sold to dealers; withdrawn parts only salesmen and the office order
  double listeFiat = 0;
  std::array<double, 6> iskonto{}; // the customer's six discounts on the list price, percent
  double kdvOrani = 0;             // percent
  double netFiat = 0;              // the unit prices the add-to-basket dialog shows
  double kdvliNetFiat = 0;
  double sepetMiktar = 0; // what the customer's basket already holds of the part
  double sepetCepIsk = 0; // that line's pocket discount
  Eslesme eslesme = Eslesme::StokKodu;
};

// A part the search proposes for a number that matched none.
struct HizliOneri {
  QString stokKodu;
  QString stokAdi;
  QString marka;
};

enum class HizliDurum {
  Bulundu,       // goes into the basket
  BirdenCok,     // several parts answer to the number: one must be chosen
  Bulunamadi,    // no part answers to it
  SatistaDegil,  // withdrawn from dealer sale
  FiyatYok,      // no price: cannot be ordered
  MinimumKati,   // not a whole multiple of the minimum order quantity
  IskontoLimiti, // the basket line carries a pocket discount above the part's limit
  Hatali         // the line's code or quantity cannot be taken
};

// The most parts an ambiguous number offers to choose from.
inline constexpr int EnFazlaHizliAday = 20;

struct HizliSatir {
  GirdiSatiri girdi;
  QVector<HizliParca> adaylar; // the parts found: one, or several for an ambiguous number
  bool adayFazla = false;      // more parts answer to the number than the list offers
  int secilen = -1;            // the part taken among them; -1 while none is
  QVector<HizliOneri> oneriler;
  HizliDurum durum = HizliDurum::Bulunamadi;
  QString aciklama; // the rule's message, or a note (what the basket already holds)

  const HizliParca *parca() const { return secilen >= 0 && secilen < adaylar.size() ? &adaylar.at(secilen) : nullptr; }
  bool eklenecek() const { return durum == HizliDurum::Bulundu; }
  // The line's amounts at the customer's prices by the money rule, as the basket will show
  // them for the quantity; none for a line without a part.
  SatirTutari tutarlar() const;
};

// The line's state by the add-to-basket rules, in the dialog's order: the part must be
// sold (to a dealer), priced, and the quantity the basket line will hold (with what it holds
// already) a multiple of the minimum order quantity; a line's pocket discount may not exceed
// the part's limit. Sets durum and aciklama.
void durumBelirle(HizliSatir &satir, bool plasiyer);

// The caption of a state in the preview's status column.
QString durumYazisi(HizliDurum durum);

// The lines that go into the basket, and their amounts.
struct HizliToplam {
  int satir = 0;
  Kurus tutar;      // the sum of the lines' net amounts
  Kurus kdvliTutar; // the same with each line's VAT
};
HizliToplam hizliToplam(const QVector<HizliSatir> &satirlar);

// The lines that do not go into the basket, as text to copy out: each line as it was
// typed, then its state and why, separated by tabs, so that it can be pasted back once fixed.
QString reddedilenler(const QVector<HizliSatir> &satirlar);
