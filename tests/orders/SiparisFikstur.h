#pragma once

#include <QString>
#include <QVector>

class Connection;

// Orders written straight into a fresh database, with exactly the prices,
// discounts and purchase prices a case needs: customer BAYI01 ("Kuzey Oto"),
// parts P1 … P9 each bought at the purchase price the line gives.
namespace SiparisFikstur {

struct Satir {
  double miktar = 1;
  double brut = 100;
  double isk[6] = {0, 0, 0, 0, 0, 0};
  double kdv = 20;
  double alis = 0;
  // The net price is the gross price under the six discounts unless given.
  double net = -1;
};

struct Siparis {
  QString cari = QStringLiteral("BAYI01");
  double genel[3] = {0, 0, 0};
  QString onaylanmis = QStringLiteral("H");
  QString muhasebeOnay = QStringLiteral("H");
  QString kilitli = QStringLiteral("H");
  QVector<Satir> satirlar;
};

// Writes the customer, the parts and the order; returns the order's number.
qint64 yaz(Connection &db, const Siparis &s);
// The keys of the order's lines in their order.
QVector<qint64> satirAnahtarlari(Connection &db, qint64 siparisNo);
// One column of the order's header.
QVariant baslik(Connection &db, qint64 siparisNo, const QString &kolon);
// A customer account movement.
void hareket(Connection &db, const QString &cari, double borc, double alacak);

} // namespace SiparisFikstur
