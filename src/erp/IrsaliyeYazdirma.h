#pragma once

#include "reports/Rapor.h"

#include <QString>

class Connection;

// A delivery note laid out for printing: its header, its lines with the orders they
// deliver, and its totals.
namespace IrsaliyeYazdirma {
// Throws ErpHatasi when the delivery note does not exist.
Rapor rapor(Connection &db, int subeKodu, const QString &belgeNo, const QString &cariKodu);
} // namespace IrsaliyeYazdirma
