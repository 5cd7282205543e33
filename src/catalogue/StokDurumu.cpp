/*
 * Maps the stock-state codes of result rows to descriptions, short texts, icon paths and grid
 * cells. It also lists the stock-state box's filter choices with the code each selects, and gives
 * campaign kinds 1 and 2 a hint and an icon. The tables are built once and returned by reference,
 * so the pointers StokDurumBul returns stay valid.
 */
#include "catalogue/StokDurumu.h"

const QVector<StokDurumKodu> &StokDurumKodlari() {
  static const QVector<StokDurumKodu> kodlar{
      {QStringLiteral("1VAR"), QStringLiteral("Stok Var"), QStringLiteral("Var")},
      {QStringLiteral("2KRT"), QStringLiteral("Stok Kritik Miktarda"), QStringLiteral("Kritik")},
      {QStringLiteral("3YOL"), QStringLiteral("Stok Tedarik Sürecinde"), QStringLiteral("Tedarik Sürecinde")},
      {QStringLiteral("3ARA"), QStringLiteral("Arayınız.."), QStringLiteral("Arayınız..")},
      {QStringLiteral("4SU"), QStringLiteral("Sipariş Üzerine Getirtilir."), QStringLiteral("Sipariş İle")},
      {QStringLiteral("5YOK"), QStringLiteral("Stok Yok"), QStringLiteral("Yok")},
  };
  return kodlar;
}

// Searches for an exact, case-sensitive match. nullptr for an unknown code, which the functions
// below turn into no icon, an empty cell or the raw code.
const StokDurumKodu *StokDurumBul(const QString &kod) {
  for (const StokDurumKodu &durum : StokDurumKodlari())
    if (durum.kod == kod)
      return &durum;
  return nullptr;
}

QString StokDurumSimgesi(const QString &kod, bool gri) {
  if (!StokDurumBul(kod))
    return {};
  // Only 4SU has a grey variant; every other code ignores gri.
  if (gri && kod == QLatin1String("4SU"))
    return QStringLiteral(":/catalogue/stok_4su_gri.svg");
  // The file name is the lowercased code, for example 2KRT gives ":/catalogue/stok_2krt.svg".
  return QStringLiteral(":/catalogue/stok_%1.svg").arg(kod.toLower());
}

HucreSimgesi StokDurumHucresi(const QString &kod) {
  const StokDurumKodu *durum = StokDurumBul(kod);
  // An unknown code gives a default HucreSimgesi; a known one never uses the grey icon here.
  return durum ? HucreSimgesi{StokDurumSimgesi(kod), durum->ipucu} : HucreSimgesi{};
}

QString StokDurumAdi(const QString &kod) {
  const StokDurumKodu *durum = StokDurumBul(kod);
  // An unknown code comes back as itself, so a state missing from the table still shows as text.
  return durum ? durum->aciklama : kod;
}

const QVector<StokDurumFiltresi> &StokDurumFiltreleri() {
  // Each entry pairs a box key, its text and the state code it selects. The first entry, a single
  // space with no code, is the no-filter choice. The keys do not follow the code order: S6 selects
  // 3ARA.
  static const QVector<StokDurumFiltresi> filtreler{
      {QStringLiteral(" "), QString(), QString()},
      {QStringLiteral("S1"), QStringLiteral("Var"), QStringLiteral("1VAR")},
      {QStringLiteral("S2"), QStringLiteral("Kritik"), QStringLiteral("2KRT")},
      {QStringLiteral("S3"), QStringLiteral("Tedarik Sürecinde"), QStringLiteral("3YOL")},
      {QStringLiteral("S4"), QStringLiteral("Sipariş İle"), QStringLiteral("4SU")},
      {QStringLiteral("S5"), QStringLiteral("Yok"), QStringLiteral("5YOK")},
      {QStringLiteral("S6"), QStringLiteral("Arayınız"), QStringLiteral("3ARA")},
  };
  return filtreler;
}

QString KampanyaIpucu(int kampanya) {
  // Any kind but 1 or 2, 0 included, gets an empty hint.
  switch (kampanya) {
  case 1:
    return QStringLiteral("Net Fiyat Kampanyası");
  case 2:
    return QStringLiteral("Yüzde Kampanyası");
  default:
    return {};
  }
}

QString KampanyaSimgesi(int kampanya) {
  // Shares its cases with KampanyaIpucu, so the hint and the icon always agree; other kinds get no
  // icon.
  switch (kampanya) {
  case 1:
    return QStringLiteral(":/catalogue/kampanya_net.svg");
  case 2:
    return QStringLiteral(":/catalogue/kampanya_yuzde.svg");
  default:
    return {};
  }
}
