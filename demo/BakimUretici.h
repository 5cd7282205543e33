#pragma once

class Connection;

// The demo's stock movements of this year and the year before with the years' table, and
// the external catalogues (pages shipped with the program). Deterministic; each step fills
// its tables only while they are empty. The caller holds the transaction.
namespace BakimUretici {
void doldur(Connection &db);
} // namespace BakimUretici

// The demo OEM catalogue: the vehicle makers' numbers the demo catalogue's parts carry,
// each under the make of the part's first vehicle, with a name, a price and the date of
// its last price change. Fills an empty catalogue only; reads the parts from `sirket`.
namespace OemUretici {
void doldur(Connection &oem, Connection &sirket);
} // namespace OemUretici
