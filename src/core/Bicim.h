#pragma once

#include <QString>

// Amount and quantity formats of the grids and totals, written with the Turkish
// locale's separators.
namespace Bicim {
QString tutar(double deger);  // ",0.00;-,0.00"
QString miktar(double deger); // ",0.;-,0."
QString kur(double deger);    // "##.0000"
// A unit price with as many decimals as it needs (2 to 8): see birimFiyatBasamagi.
QString fiyat(double deger, int basamak);
} // namespace Bicim
