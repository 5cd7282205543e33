#pragma once

#include <memory>
#include <vector>

class Connection;
struct SirketBasligi;
struct SirketSatiri;

// A delivery note as the ERP keeps it: the header in TBLFATUIRS, one stock movement per
// line in TBLSTHAR, and every order line it delivers raised by the quantity delivered
// (FIRMA_DOVTUT), closed ("K") once nothing is left to deliver.
namespace IrsaliyeKaydi {
// The kind of a sales delivery note among the ERP's invoices and delivery notes.
constexpr int SatisIrsaliyesi = 3;
// Runs in the caller's transaction. Throws ErpHatasi, writing nothing that stays, when a
// line would deliver more than its order line still holds or its order line is closed.
void yaz(Connection &db, int subeKodu, const SirketBasligi &baslik,
         const std::vector<std::unique_ptr<SirketSatiri>> &satirlar);
} // namespace IrsaliyeKaydi
