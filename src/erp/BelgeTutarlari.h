#pragma once

#include "Rapor.h"
#include "ResultSet.h"

#include <QStringList>

// The amounts of a printed ERP document (a customer order or a delivery note), by the money
// rule, the same for both.
namespace BelgeTutarlari {

// The columns a line statement must give: quantity, gross and net price, the six
// discounts (the first as the ERP keeps it, over 100000) and the VAT rate.
inline const QString SatirKolonlari = QStringLiteral(
    "STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5, "
    "STRA_SATISK6, STHAR_KDV");
// The columns a header statement must give.
inline const QString BaslikKolonlari = QStringLiteral(
    "BRUTTUTAR, SAT_ISKT, GEN_ISK1O, GEN_ISK2O, GEN_ISK3O, GEN_ISK1T, GEN_ISK2T, GEN_ISK3T, KDV, GENELTOPLAM");

// "Brüt Fiyat", "Net Fiyat" and "Tutar" of a line: each price with the decimals it needs for
// price × quantity to give the amount as printed, the amount after the line's discounts.
QStringList satirHucreleri(const Row &satir);

// The summary: gross, line discounts, each general discount with its rate, the subtotal,
// VAT and the grand total, as the document keeps them.
QList<RaporAlani> toplamlar(const Row &baslik);

} // namespace BelgeTutarlari
