#pragma once

#include "rules/Para.h"

#include <QString>
#include <QVector>

class ResultSet;
class Row;

// A basket line as the basket procedure gives it: what the commands on the page write to
// the basket log or change, and what its amounts are made of.
struct SepetKalemi {
  qint64 inckeyno = 0;
  QString stokKodu;
  bool onayli = false; // ticked: part of the totals and of the order
  bool acilSevk = false;
  TutarSatiri tutar;     // quantity, list price, the six discounts, VAT rate
  double netMaliyet = 0; // unit price after the discounts
  double stokBakiye = 0; // the stock on hand when the basket was read
};

SepetKalemi SepetKalemiOku(const Row &satir);
QVector<SepetKalemi> SepetKalemleriOku(const ResultSet &satirlar);
