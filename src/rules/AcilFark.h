#pragma once

#include "rules/Para.h"

#include <QVector>

// A line of a basket or an order as far as its urgent-dispatch surcharge goes.
struct AcilFarkSatiri {
  bool acil = false;
  TutarSatiri satir;
};

// What the urgent lines add to the grand total when the order is posted: the ERP takes an
// urgent line's gross price 5 % higher (acilFiyat), and its discounts and VAT follow that
// price. The difference of each urgent line's amount with VAT, both worked out by the
// money rule, summed; the stored totals never include it.
Kurus AcilFarki(const QVector<AcilFarkSatiri> &satirlar, const GenelIskontolar &genel = {});
