/*
 * Seeds the stock-movement side of the demo and the OEM catalogue. BakimUretici::doldur runs three
 * steps in order: the table that maps years to movement tables, the list of external catalogue
 * pages, then two years of generated movements for the first parts by code. Each step returns at
 * once when its target table already has rows. OemUretici::doldur reads the company's parts with
 * their OEM numbers and makes, and writes the OEM catalogue through a second connection. Both
 * build a DemoRastgele from the same seed, so their rows depend only on the data they read and on
 * Saat::bugun.
 */
#include "demo/BakimUretici.h"

#include "core/Saat.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "demo/DemoRastgele.h"
#include "demo/KatalogEkleme.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

namespace {

// Shared by the movements and the OEM catalogue. Each builds its own generator from it, so the
// draws of one never shift the other's.
constexpr std::uint32_t Tohum = 20261215;
// Parts with movements: enough to find some under any search, few enough to stay quick.
constexpr int HareketliParca = 400;
// Cap on distinct make and number pairs. It is tested before each part, so the numbers of the last
// part taken can carry the count a little past it.
constexpr int EnCokOem = 3000;

// True when the table has no rows. The name is appended to the query text as given.
bool bos(Connection &db, const QString &tablo) {
  return Statement(db, QStringLiteral("SELECT COUNT(*) AS adet FROM ") + tablo)
             .open()
             .first()
             .integer(QStringLiteral("adet")) == 0;
}

// Records which table holds which year: today's year for TBLSTHAR and the year before for
// TBLSTHAR_ONCEKI, taken from Saat::bugun when the table is first filled.
void yillar(Connection &db) {
  if (!bos(db, QStringLiteral("TB_STOKTABLO")))
    return;
  const int yil = Saat::bugun().year();
  for (const auto &[tablo, y] :
       {std::pair{QStringLiteral("TBLSTHAR"), yil}, {QStringLiteral("TBLSTHAR_ONCEKI"), yil - 1}})
    Statement(db, QStringLiteral("INSERT INTO TB_STOKTABLO (SIRKET, YIL) VALUES (:sirket, :yil)"))
        .text(QStringLiteral("sirket"), tablo)
        .integer(QStringLiteral("yil"), y)
        .execute();
}

void kataloglar(Connection &db) {
  if (!bos(db, QStringLiteral("tb_katalog")))
    return;
  const std::pair<const char *, const char *> liste[] = {
      {"Fren Sistemleri Kataloğu", "kataloglar/fren.html"},
      {"Filtre Kataloğu", "kataloglar/filtre.html"},
      {"Aydınlatma Kataloğu", "kataloglar/aydinlatma.html"},
  };
  // Order numbers start at 1 and follow the list's order.
  int sira = 0;
  for (const auto &[isim, adres] : liste)
    Statement(db,
              QStringLiteral("INSERT INTO tb_katalog (katalogisim, katalogadres, sira) VALUES (:isim, :adres, :sira)"))
        .text(QStringLiteral("isim"), QString::fromUtf8(isim))
        .text(QStringLiteral("adres"), QString::fromUtf8(adres))
        .integer(QStringLiteral("sira"), ++sira)
        .execute();
}

// Column order of the movement inserts. The value list in yilHareketleri gives its 21 values in
// exactly this order, so a column added here needs its value at the same place there.
const QStringList Kolonlar = {
    QStringLiteral("STOK_KODU"),      QStringLiteral("FISNO"),         QStringLiteral("STHAR_GCMIK"),
    QStringLiteral("STHAR_GCKOD"),    QStringLiteral("STHAR_TARIH"),   QStringLiteral("IRSALIYE_NO"),
    QStringLiteral("IRSALIYE_TARIH"), QStringLiteral("STHAR_NF"),      QStringLiteral("STHAR_BF"),
    QStringLiteral("STHAR_ACIKLAMA"), QStringLiteral("STHAR_SATISK"),  QStringLiteral("STHAR_KDV"),
    QStringLiteral("STHAR_FTIRSIP"),  QStringLiteral("STHAR_SATISK2"), QStringLiteral("LISTE_FIAT"),
    QStringLiteral("STHAR_HTUR"),     QStringLiteral("STHAR_ODEGUN"),  QStringLiteral("STHAR_CARIKOD"),
    QStringLiteral("PLASIYER_KODU"),  QStringLiteral("SUBE_KODU"),     QStringLiteral("DEPO_KODU")};

// One year's movements: each part comes in from its supplier a few times and goes out
// to the first customers, with the customers' usual discounts.
void yilHareketleri(Connection &db, const QString &tablo, const QDate &bas, const QDate &son, DemoRastgele &r,
                    const ResultSet &parcalar) {
  KatalogEkleme ekle(db, tablo, Kolonlar);
  // Span of the period in days. For this year it is today minus 1 January, so on 1 January it is
  // 0; every date then falls on that day and no draw is spent on it.
  const int gunler = int(bas.daysTo(son));
  int fis = 0;
  for (int i = 0; i < parcalar.size(); ++i) {
    const Row p = parcalar.row(i);
    const QString kod = p.text(QStringLiteral("stok_kodu"));
    const double fiyat = p.real(QStringLiteral("satis_fiat1"));
    const double kdv = p.real(QStringLiteral("kdv_orani"));
    const int adet = r.aralik(2, 8);
    for (int h = 0; h < adet; ++h) {
      // A part's first movement is always an arrival, so no part goes out before something came
      // in. Later movements are arrivals one time in four.
      const bool giris = h == 0 || r.olasilik(25);
      const QDate tarih = bas.addDays(gunler > 0 ? r.aralik(0, gunler) : 0);
      // Sales get 0, 5, 10, 15 or 20 % off; arrivals get none.
      const double iskonto = giris ? 0 : r.aralik(0, 4) * 5;
      // Arrivals cost 60 % of the list price. A sale is the list price less its discount: list 100
      // with 15 % off gives 85.
      const double net = giris ? fiyat * 0.6 : fiyat * (1 - iskonto / 100);
      // Slip numbers are A for an arrival or S for a sale, followed by a 14-digit running count.
      // The count restarts at 1 for each table.
      const QString fisNo =
          QStringLiteral("%1%2").arg(giris ? QLatin1Char('A') : QLatin1Char('S')).arg(++fis, 14, 10, QLatin1Char('0'));
      const QString cari = giris ? QStringLiteral("TED%1").arg(r.aralik(1, 9), 2, 10, QLatin1Char('0'))
                                 : QStringLiteral("BAYI%1").arg(r.aralik(1, 6), 2, 10, QLatin1Char('0'));
      // Values follow Kolonlar. The discount goes into STHAR_SATISK divided by 100000, so 15 %
      // becomes 0.00015. Arrivals carry no salesman and no payment days; sales get 0, 30, 60 or 90
      // days.
      ekle.ekle({kod,
                 fisNo,
                 double(giris ? r.aralik(10, 60) : r.aralik(1, 6)),
                 giris ? QStringLiteral("G") : QStringLiteral("C"),
                 tarih,
                 fisNo,
                 tarih,
                 net,
                 fiyat,
                 giris ? QStringLiteral("Alış") : QStringLiteral("Satış"),
                 iskonto / 100000.0,
                 kdv,
                 giris ? 2 : 1,
                 0.0,
                 fiyat,
                 QStringLiteral("A"),
                 giris ? 0 : 30 * r.aralik(0, 3),
                 cari,
                 giris ? QString() : (r.olasilik(50) ? QStringLiteral("P01") : QStringLiteral("P02")),
                 0,
                 r.aralik(1, 2)});
    }
  }
  ekle.bitir();
}

// The delivery notes write movements of their own into this year's table: whether the
// demo's movements are there tells by the year before.
void hareketler(Connection &db) {
  if (!bos(db, QStringLiteral("TBLSTHAR_ONCEKI")))
    return;
  // Only the first HareketliParca parts by code get movements; every other part has none.
  const ResultSet parcalar =
      Statement(db,
                QStringLiteral("SELECT TOP %1 stok_kodu, satis_fiat1, kdv_orani FROM tb_stoksabit ORDER BY stok_kodu")
                    .arg(HareketliParca))
          .open();
  DemoRastgele r(Tohum);
  const QDate bugun = Saat::bugun();
  const QDate yilBasi(bugun.year(), 1, 1);
  // This year is generated before the year before, from the same generator. Swapping the two calls
  // would change the rows of both tables.
  yilHareketleri(db, QStringLiteral("TBLSTHAR"), yilBasi, bugun, r, parcalar);
  yilHareketleri(db, QStringLiteral("TBLSTHAR_ONCEKI"), yilBasi.addYears(-1), yilBasi.addDays(-1), r, parcalar);
}

// Search form of an OEM number: whitespace, dots and hyphens are removed, then the rest is
// upper-cased, so "ab-12 34.5" becomes "AB12345".
QString oemArama(QString numara) {
  static const QRegularExpression isaretler(QStringLiteral("[\\s.\\-]"));
  return numara.remove(isaretler).toUpper();
}

} // namespace

void BakimUretici::doldur(Connection &db) {
  yillar(db);
  kataloglar(db);
  hareketler(db);
}

void OemUretici::doldur(Connection &oem, Connection &sirket) {
  if (!bos(oem, QStringLiteral("tb_oem")))
    return;
  // Gives each part with a non-empty oem_kodu the alphabetically lowest make among its linked
  // vehicles. Parts with no linked vehicle get no make and are skipped below.
  const ResultSet parcalar =
      Statement(sirket,
                QStringList{QStringLiteral("SELECT s.stok_kodu, s.stok_adi, s.oem_kodu, s.satis_fiat1,"),
                            QStringLiteral(" (SELECT MIN(a.MARKA) FROM TB_STOKARAC sa JOIN TB_ARAC a"),
                            QStringLiteral("  ON a.ARAC_ID = sa.ARAC_ID WHERE sa.STOK_KODU = s.stok_kodu) AS arac"),
                            QStringLiteral("FROM tb_stoksabit s WHERE s.oem_kodu <> '' ORDER BY s.stok_kodu")})
          .open();
  DemoRastgele r(Tohum);
  const QDate bugun = Saat::bugun();
  KatalogEkleme ekle(oem, QStringLiteral("tb_oem"),
                     {QStringLiteral("oem"), QStringLiteral("oem_kodu"), QStringLiteral("oem_arama"),
                      QStringLiteral("oem_adi"), QStringLiteral("oem_fiat"), QStringLiteral("OEM_BIRIM"),
                      QStringLiteral("OEM_TARIH")});
  // Keys are the make and the number joined by '|'. The same number can be written under two
  // makes, but never twice under one make.
  QSet<QString> yazilan;
  for (int i = 0; i < parcalar.size() && yazilan.size() < EnCokOem; ++i) {
    const Row p = parcalar.row(i);
    const QString arac = p.text(QStringLiteral("arac"));
    if (arac.isEmpty())
      continue;
    // oem_kodu may hold several numbers separated by commas. Each one is trimmed, and empty
    // entries are dropped.
    for (const QString &ham : p.text(QStringLiteral("oem_kodu")).split(u',', Qt::SkipEmptyParts)) {
      const QString numara = ham.trimmed();
      if (numara.isEmpty() || yazilan.contains(arac + u'|' + numara))
        continue;
      yazilan.insert(arac + u'|' + numara);
      // The maker's price is above the distributor's list price for the same part.
      const double fiyat = qRound(p.real(QStringLiteral("satis_fiat1")) * (130 + r.aralik(0, 60))) / 100.0;
      // The date of the last price change falls within the past 365 days.
      ekle.ekle({arac, numara, oemArama(numara), p.text(QStringLiteral("stok_adi")), fiyat, QStringLiteral("ADET"),
                 bugun.addDays(-r.aralik(0, 365))});
    }
  }
  ekle.bitir();
}
