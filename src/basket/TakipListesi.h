#pragma once

#include "core/ResultSet.h"

#include <QString>
#include <QVector>
#include <functional>

class Connection;
class Dialogs;
class QTimer;
struct TProgramUser;

// Puts a part on the customer's watch list with the wanted quantity; a quantity of 0
// writes nothing.
void TakipListesineEkle(Connection &db, const QString &cariKodu, const QString &stokKodu, int miktar);
// The name of a part as the catalogue gives it, for the add-to-watch-list dialog.
QString TakipStokAdi(Connection &db, const QString &stokKodu);

// The customer's watch-list items whose parts can be had again: every stock state except
// out of stock, in supply and on order only.
ResultSet TakipListesiGelenler(Connection &db, const QString &cariKodu);

// A watch-list item as every list of them gives it, for the commands on it.
struct TakipKalemi {
  qint64 inckeyno = 0;
  QString stokKodu;
  double miktar = 0;
};
TakipKalemi TakipKalemiOku(const Row &satir);

// An item of the arrival window with its tick.
struct GelenTakip {
  qint64 inckeyno = 0;
  QString stokKodu;
  double miktar = 0;
  bool onay = false;
};

// "Sepete Ekle" of the arrival window: every ticked item becomes a basket line of the
// user (beside any line the part already has) and leaves the watch list. Without a
// ticked item the user is told so and nothing moves. True when items were moved.
bool TakipSepeteAktar(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs,
                      const QVector<GelenTakip> &kalemler);

// The periodic and the toolbar check. The timer is off while it runs, so that no second
// check starts while the arrival window is open; gelenleriGoster shows that window. An
// error is not shown and leaves the timer off until a check succeeds.
void TakipListesiDenetle(Connection &db, const QString &cariKodu, QTimer &zamanlayici,
                         const std::function<void(const ResultSet &)> &gelenleriGoster);

// The customer's list on the orders page and the lists of all customers on the salesman
// page; a salesman restricted to his own customers (plasiyerKodu, empty for all) sees
// only theirs.
ResultSet MusteriTakipListesi(Connection &db, const QString &cariKodu);
ResultSet TumTakipListeleri(Connection &db, const QString &plasiyerKodu);
// "Satır Sil" of the customer's list: asks, then deletes the item. False when declined.
bool TakipSatiriSil(Connection &db, Dialogs &dialogs, qint64 inckeyno);
