#pragma once

#include <QVector>

// A line of a basket or an order as far as its urgent-dispatch surcharge goes.
struct AcilFarkSatiri {
  bool acil = false;
  double netTutar = 0; // after every discount, before VAT
  double kdvOrani = 0; // percent
};

// What the urgent lines add to the grand total when the order is posted: the ERP takes an
// urgent line's gross price 5 % higher, and its discounts and VAT follow that price, so
// the line's amount with VAT grows by the same 5 %. The stored totals never include it.
// Rounded to the kuruş.
double AcilFarki(const QVector<AcilFarkSatiri> &satirlar);
