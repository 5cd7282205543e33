/*
 * Turns each row of the statement procedures into a CariHareketi in result order, taking only the
 * date part of the due date.
 */
#include "finance/CariHareketi.h"

#include "core/ResultSet.h"

QVector<CariHareketi> CariHareketleriOku(const ResultSet &rs) {
  return hepsiniOku(rs, [](const Row &h) {
    return CariHareketi{h.dateTime(QStringLiteral("TARIH")), h.text(QStringLiteral("BELGE_NO")),
                        h.text(QStringLiteral("ACIKLAMA")),  h.dateTime(QStringLiteral("VADE_TARIHI")).date(),
                        h.real(QStringLiteral("BORC")),      h.real(QStringLiteral("ALACAK")),
                        h.real(QStringLiteral("BAKIYE")),    h.text(QStringLiteral("HAREKET_TURU"))};
  });
}
