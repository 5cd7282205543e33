#pragma once

#include <QString>

class Connection;
class Dialogs;
class TStok;
struct TProgramUser;

// What the user entered in the add-to-basket dialog.
struct SiparisGirdisi {
  double miktar = 0;
  double cepIsk = 0;
  QString satirNot;
  bool acilSevk = false;
};

// The first rule an entry breaks, in the order they are checked.
enum class SiparisKurali {
  Uygun,
  MiktarSifir,  // no quantity: the quantity box takes the focus, nothing is said
  MinimumKati,  // not a whole multiple of the minimum order quantity
  IskontoLimiti // pocket discount above the part's limit
};

// A minimum order quantity of 0 (or less) sets no multiple: any positive quantity goes.
// The stock lookup gives the box quantity from the minimum order quantity, so an entry
// that keeps the multiple rule is always whole boxes and no box needs completing.
SiparisKurali SiparisKuraliBul(const SiparisGirdisi &girdi, int minSiparis, int iskontoKisit);
// What the user is told of a broken rule; nothing for a missing quantity or a valid entry.
QString SiparisKuraliMesaji(SiparisKurali kural, int iskontoKisit);

// The operations of the add-to-basket dialog for the part in the stock object.
class TSiparisEkleme {
public:
  TSiparisEkleme(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, TStok &stok)
      : db_(db), kullanici_(kullanici), dialogs_(dialogs), stok_(stok) {}

  // The dialog's opening: what the customer's basket already holds of the part.
  void SepetKontrol();
  // Salesmen may give a pocket discount on parts that allow one.
  bool CepIskontoVerilebilir() const;

  // Checks the entry in order and tells the user of the broken rule; a valid entry is
  // written as a new basket line or over the existing one.
  SiparisKurali Onayla(const SiparisGirdisi &girdi);

private:
  Connection &db_;
  const TProgramUser &kullanici_;
  Dialogs &dialogs_;
  TStok &stok_;
};
