#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

class ResultSet;

// One movement of a customer's account as the statement lists it, with the balance after
// it (positive while the customer owes).
struct CariHareketi {
  QDateTime tarih;
  QString belgeNo;
  QString aciklama;
  QDate vadeTarihi;
  double borc = 0;
  double alacak = 0;
  double bakiye = 0;
  QString hareketTuru; // "B" and "C" are invoices
};

// The rows of the statement procedures (this year's and the previous year's list), in
// their order. A result without one of the columns throws VeritabaniHatasi naming it.
QVector<CariHareketi> CariHareketleriOku(const ResultSet &rs);
