#pragma once

#include "core/ResultSet.h"
#include "reports/Rapor.h"
#include "rules/Para.h"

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

// A line of a printed document.
struct BelgeSatiri {
  QString stokKodu;
  QString stokAdi;   // empty for a part no longer in the stock master
  TutarSatiri tutar; // the discounts in percent, the first too
  double netFiyat = 0;
};
// A row of a line statement: SatirKolonlari with T.STOK_KODU and S.STOK_ADI.
BelgeSatiri satirOku(const Row &satir);

// A header's amounts as the document keeps them.
struct BelgeToplamlari {
  double brut = 0;
  double satirIskonto = 0;
  GenelIskontolar genelIskontoOranlari{};
  std::array<double, 3> genelIskontoTutarlari{};
  double kdv = 0;
  double genelToplam = 0;
};
// A row of a header statement (BaslikKolonlari).
BelgeToplamlari toplamlarOku(const Row &baslik);

// "Brüt Fiyat", "Net Fiyat" and "Tutar" of a line: each price with the decimals it needs for
// price × quantity to give the amount as printed, the amount after the line's discounts.
struct SatirHucreleri {
  QString brutFiyat;
  QString netFiyat;
  QString tutar;
};
SatirHucreleri satirHucreleri(const BelgeSatiri &satir);

// The summary: gross, line discounts, each general discount with its rate, the subtotal,
// VAT and the grand total.
QList<RaporAlani> toplamlar(const BelgeToplamlari &t);

} // namespace BelgeTutarlari
