#pragma once

#include "core/ResultSet.h"
#include "reports/Rapor.h"

#include <QStringList>

// The amounts of a printed ERP document (a customer order or a delivery note), by the money
// rule, the same for both.
namespace BelgeTutarlari {

// The columns a line statement must give, of its line table named T: quantity, gross and net
// price, the six discounts (the first as the ERP keeps it, over 100000) and the VAT rate.
inline const QString SatirKolonlari =
    QStringLiteral("T.STHAR_GCMIK, T.STHAR_BF, T.STHAR_NF, T.STHAR_SATISK, T.STHAR_SATISK2, T.STRA_SATISK3, "
                   "T.STRA_SATISK4, T.STRA_SATISK5, T.STRA_SATISK6, T.STHAR_KDV");
// The columns a header statement must give.
inline const QString BaslikKolonlari = QStringLiteral(
    "BRUTTUTAR, SAT_ISKT, GEN_ISK1O, GEN_ISK2O, GEN_ISK3O, GEN_ISK1T, GEN_ISK2T, GEN_ISK3T, KDV, GENELTOPLAM");

// "Brüt Fiyat", "Net Fiyat" and "Tutar" of a line: each price with the decimals it needs for
// price × quantity to give the amount as printed, the amount after the line's discounts.
struct SatirHucreleri {
  QString brutFiyat;
  QString netFiyat;
  QString tutar;
};
SatirHucreleri satirHucreleri(const Row &satir);

// The summary: gross, line discounts, each general discount with its rate, the subtotal,
// VAT and the grand total, as the document keeps them.
QList<RaporAlani> toplamlar(const Row &baslik);

} // namespace BelgeTutarlari
