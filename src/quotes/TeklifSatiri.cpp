#include "quotes/TeklifSatiri.h"

#include "core/ResultSet.h"

QVector<TeklifSatiri> TeklifSatirlariOku(const ResultSet &rs) {
  QVector<TeklifSatiri> satirlar;
  satirlar.reserve(rs.size());
  for (int i = 0; i < rs.size(); ++i) {
    const Row s = rs.row(i);
    TeklifSatiri t;
    t.stokKodu = s.text(QStringLiteral("STOK_KODU"));
    t.stokAdi = s.text(QStringLiteral("STOK_ADI"));
    t.marka = s.text(QStringLiteral("MARKA"));
    t.miktar = s.real(QStringLiteral("MIKTAR"));
    t.fiyat = s.real(QStringLiteral("FIYAT"));
    t.iskonto = s.real(QStringLiteral("ISKONTO"));
    t.netTutar = s.real(QStringLiteral("NETTUTAR"));
    if (s.has(QStringLiteral("ID"))) {
      t.id = int(s.integer(QStringLiteral("ID")));
      t.kayitId = s.text(QStringLiteral("KAYITID"));
      t.netFiyat = s.real(QStringLiteral("NETFIYAT"));
    }
    if (s.has(QStringLiteral("BILGI")))
      t.resim = s.value(QStringLiteral("BILGI")).toByteArray();
    satirlar.append(t);
  }
  return satirlar;
}
