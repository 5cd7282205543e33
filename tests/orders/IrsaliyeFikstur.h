#pragma once

#include "erp/ErpOturumu.h"

#include <QString>
#include <QVector>

class Connection;

// ERP orders written straight into a fresh database for the delivery-note and closing
// cases: customers with their salesman, parts with their stock, order lines with what is
// delivered of them, the ERP user the windows log in with, and requests on the lines.
namespace IrsaliyeFikstur {

struct Satir {
  QString stok;
  double miktar = 10;
  double teslim = 0;
  QString durum = QStringLiteral("H");
  double brut = 100;
  // Under the lines' discounts 10 % and 5 %.
  double net = 85.5;
};

void cari(Connection &db, const QString &kod, const QString &plasiyer = QStringLiteral("PLS1"));
void parca(Connection &db, const QString &kod, double stokBakiye);
// An ERP customer order; its lines get the line references 1, 2 ... in their order.
void siparis(Connection &db, const QString &fisNo, const QString &cari, const QString &aciklama,
             const QVector<Satir> &satirlar);
// A filed request; returns its key.
qint64 talep(Connection &db, const QString &cari, const QString &fisNo, const QString &stok, const QString &islem);
// The ERP user the settings below log in with.
void erpKullanicisi(Connection &db);
ErpOturumAyarlari ayarlar();

// One column of an order line.
QVariant satir(Connection &db, const QString &fisNo, int kn, const QString &kolon);
// One column of a request.
QVariant talepDegeri(Connection &db, qint64 incKeyNo, const QString &kolon);
qint64 sayi(Connection &db, const QString &sorgu);

} // namespace IrsaliyeFikstur
