/*
 * Turns rows of the basket procedure's result into SepetKalemi values, reading each column by
 * name. SepetKalemleriOku applies this reader to every row through hepsiniOku.
 */
#include "basket/SepetKalemi.h"

#include "core/ResultSet.h"

SepetKalemi SepetKalemiOku(const Row &satir) {
  SepetKalemi k;
  k.inckeyno = satir.integer(QStringLiteral("inckeyno"));
  k.stokKodu = satir.text(QStringLiteral("stok_kodu"));
  // Any nonzero sp_onay counts as ticked.
  k.onayli = satir.integer(QStringLiteral("sp_onay")) != 0;
  k.acilSevk = satir.boolean(QStringLiteral("ACILSEVK"));
  k.tutar.miktar = satir.real(QStringLiteral("miktar"));
  k.tutar.fiyat = satir.real(QStringLiteral("Liste_fiat"));
  // The fourth discount as the order will keep it, with the pocket discount in it.
  k.tutar.iskonto = {satir.real(QStringLiteral("ORAN1")), satir.real(QStringLiteral("ORAN2")),
                     satir.real(QStringLiteral("ORAN3")), satir.real(QStringLiteral("ISK4")),
                     satir.real(QStringLiteral("ORAN5")), satir.real(QStringLiteral("ORAN6"))};
  k.tutar.kdvOrani = satir.real(QStringLiteral("KDV_ORANI"));
  k.netMaliyet = satir.real(QStringLiteral("NETMALIYET"));
  k.stokBakiye = satir.real(QStringLiteral("STOK_BAKIYE"));
  return k;
}

QVector<SepetKalemi> SepetKalemleriOku(const ResultSet &satirlar) { return hepsiniOku(satirlar, SepetKalemiOku); }
