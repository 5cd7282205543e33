/*
 * Turns each row of a quotation-line result into a TeklifSatiri; the columns every line list has
 * are always read, the rest only when the result carries them.
 */
#include "quotes/TeklifSatiri.h"

#include "core/ResultSet.h"

QVector<TeklifSatiri> TeklifSatirlariOku(const ResultSet &rs) {
  return hepsiniOku(rs, [](const Row &s) {
    TeklifSatiri t;
    t.stokKodu = s.text(QStringLiteral("STOK_KODU"));
    t.stokAdi = s.text(QStringLiteral("STOK_ADI"));
    t.marka = s.text(QStringLiteral("MARKA"));
    t.miktar = s.real(QStringLiteral("MIKTAR"));
    t.fiyat = s.real(QStringLiteral("FIYAT"));
    t.iskonto = s.real(QStringLiteral("ISKONTO"));
    t.netTutar = s.real(QStringLiteral("NETTUTAR"));
    // ID marks a page's list: only then are KAYITID and NETFIYAT read; otherwise id stays 0 and
    // those two stay empty.
    if (s.has(QStringLiteral("ID"))) {
      t.id = int(s.integer(QStringLiteral("ID")));
      t.kayitId = s.text(QStringLiteral("KAYITID"));
      t.netFiyat = s.real(QStringLiteral("NETFIYAT"));
    }
    if (s.has(QStringLiteral("BILGI")))
      t.resim = s.value(QStringLiteral("BILGI")).toByteArray();
    return t;
  });
}
