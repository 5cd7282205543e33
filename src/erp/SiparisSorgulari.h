#pragma once

#include "core/ResultSet.h"
#include "rules/Para.h"

#include <QString>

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

// Every change to an order and its posting first take the order's header row while the
// order still waits, in the transaction that does the work: of a change and a posting
// meeting on one order, the later one waits for the earlier and then finds the order
// posted (the change is refused) or finds the lines as changed (the document carries
// them). An UPDATE rather than a locking read because every engine understands it. Gives
// whether the order still waits.
bool bekliyorsaAl(Connection &db, qint64 siparisNo);
// What a change that found the order posted or deleted meanwhile tells the user.
inline const QString DegismisSiparisMesaji =
    QStringLiteral("Sipariş bu arada aktarılmış/silinmiş; değişiklik yapılmadı.");
} // namespace SiparisSorgulari
