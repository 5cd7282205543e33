#pragma once

#include <QString>

// The basket's formats beyond the program-wide amount and quantity formats, with the same
// Turkish separators.
namespace SepetBicim {
QString tutarTL(double deger); // ",0.00 TL;-,0.00 TL"
// A number in the general format: as many digits as it needs, the locale's decimal
// separator and no thousands separators ("2,5", "12").
QString sayi(double deger);
} // namespace SepetBicim
