#pragma once

#include "Para.h"
#include "ResultSet.h"

class Connection;

// The order's header and lines as the order window shows them and the posting reads them
// again at the moment of posting: one statement each for both.
namespace SiparisSorgulari {
// The header with the customer card's salesman code, ISKOSUL, satir_isk and aratoplam.
ResultSet baslik(Connection &db, qint64 siparisNo);
// The lines with the part's name, brand, box size and stock, in their order.
ResultSet satirlar(Connection &db, qint64 siparisNo);
// An order line (miktar, brutfiyat, isk1 … isk6, kdv_orani) as the money rule reads it.
TutarSatiri tutarSatiri(const Row &satir);
// The header's three general discounts (genel_isk1o … genel_isk3o).
GenelIskontolar genelIskontolar(const Row &baslik);
} // namespace SiparisSorgulari
