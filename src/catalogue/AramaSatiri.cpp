/*
 * Builds an AramaSatiri from one result row of the catalogue search. Texts are read as they are,
 * and each flag is true only when its column holds exactly 1. Each price goes through varsa, so a
 * column the row lacks becomes an empty optional.
 */
#include "catalogue/AramaSatiri.h"

#include "core/ResultSet.h"

namespace {
std::optional<double> varsa(const Row &satir, const QString &kolon) {
  return satir.has(kolon) ? std::optional<double>(satir.real(kolon)) : std::nullopt;
}
} // namespace

AramaSatiri AramaSatiriOku(const Row &satir) {
  AramaSatiri s;
  s.stokKodu = satir.text(QStringLiteral("stok_kodu"));
  s.stokAdi = satir.text(QStringLiteral("stok_adi"));
  s.marka = satir.text(QStringLiteral("Marka"));
  s.muadilKod = satir.text(QStringLiteral("muadil_kod"));
  // The flags are 1 where the part has a picture, an equivalent or complementary parts.
  s.resimVar = satir.integer(QStringLiteral("IMG")) == 1;
  s.muadilVar = satir.integer(QStringLiteral("muadil")) == 1;
  s.tamamlayiciVar = satir.integer(QStringLiteral("tamamlayici")) == 1;
  s.listeFiat = varsa(satir, QStringLiteral("liste_fiat"));
  // Runs over the array's six slots, so slot 0 reads ORAN1 and slot 5 reads ORAN6.
  for (size_t i = 0; i < s.iskontolar.size(); ++i)
    s.iskontolar[i] = varsa(satir, QStringLiteral("ORAN%1").arg(i + 1));
  s.netMaliyet = varsa(satir, QStringLiteral("netmaliyet"));
  s.kdvliNetMaliyet = varsa(satir, QStringLiteral("KDVNETMALIYET"));
  return s;
}
