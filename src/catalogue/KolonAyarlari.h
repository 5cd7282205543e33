#pragma once

#include <QHash>
#include <QString>
#include <QVector>

class Connection;
struct TProgramUser;

// A user's column settings: one switch per column group, 0 hidden, 1 shown, 2 hidden and
// not offered in the dialog (the distributor sets it and the dialog keeps it). A
// customer user's settings are in his customer card, a salesman's in his salesman row,
// also while he works for a customer.
struct TKolonAyarlari {
  bool kayitVar = false;
  QString kl_baslik; // caption of the sale-price column
  double kl_carpan = 0;
  QHash<QString, int> anahtarlar; // kl_ column -> switch

  int anahtar(const QString &kolon) const { return anahtarlar.value(kolon, 0); }
};

// Whether a switch shows its columns.
inline bool KolonGorunur(int anahtar) { return anahtar != 0 && anahtar != 2; }

// A switch of the settings dialog, in the dialog's order. The six discount rows have no
// caption of their own: they take the discount names of the server settings.
struct KolonAnahtari {
  QString kolon;
  QString baslik;
};
const QVector<KolonAnahtari> &KolonAnahtarlari();

// The settings as the grid applies them; no row reads as every switch 0 and no caption.
TKolonAyarlari GridDegerleriOku(Connection &db, const TProgramUser &kullanici);
// The settings as the dialog loads them (the whole row).
TKolonAyarlari KolonAyarlariYukle(Connection &db, const TProgramUser &kullanici);
// Writes every setting back to the user's row; a user without a row changes nothing.
void KolonAyarlariKaydet(Connection &db, const TProgramUser &kullanici, const TKolonAyarlari &ayarlar);

// What the settings show, by control name: the result grid's columns, the product
// panel's discount labels, boxes and bands, and the basket grid's discount columns.
// stokNoktasi is the number of stock points (StokDurum): the second stock-state column
// needs two, the third three. Controls no switch drives are not listed.
QHash<QString, bool> KolonGorunurlukleri(const TKolonAyarlari &ayarlar, int stokNoktasi);
