/*
 * Tests the stock-movement queries against one database that is filled once in initTestCase and
 * dropped in cleanupTestCase. Every test reads the same rows, so no test may change them. doldur
 * writes movements into a current-year table and a previous-year table and lists both in
 * TB_STOKTABLO. satirlar turns a result into strings that can be compared. The tests cover the
 * order of the year list, one customer's movements with LIKE patterns, every customer's movements
 * with their balance, and which table names are accepted.
 */
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "maintenance/StokHareketleri.h"
#include "support/TestVeritabani.h"

#include <QTest>
#include <memory>

namespace {

// One seed movement: target table, part, customer, in/out code, movement type, day of January
// 2026, branch and quantity.
struct Hareket {
  const char *tablo, *stok, *cari, *gc, *tur;
  int gun, sube;
  double miktar;
};

// Two parts whose codes differ only where a LIKE pattern's "_" and "%" would match, two
// customers, a movement the lists leave out (N) and one of another branch.
void doldur(Connection &db) {
  // The row of type N and the row of branch 1 are the ones the lists must leave out; the last row
  // goes only into the previous-year table.
  const Hareket hareketler[] = {{"TBLSTHAR", "AB-1", "BAYI01", "C", "A", 20, 0, 2},
                                {"TBLSTHAR", "AB-1", "BAYI01", "G", "A", 5, 0, 10},
                                {"TBLSTHAR", "AB-1", "BAYI02", "C", "A", 6, 0, 3},
                                {"TBLSTHAR", "ABX1", "BAYI01", "C", "A", 7, 0, 1},
                                {"TBLSTHAR", "AB-1", "BAYI01", "C", "N", 8, 0, 4},
                                {"TBLSTHAR", "AB-1", "BAYI01", "C", "A", 9, 1, 5},
                                {"TBLSTHAR_ONCEKI", "AB-1", "BAYI01", "G", "A", 3, 0, 7}};
  // The table name is put in with arg because it cannot be bound. Every row gets net price 100,
  // VAT 20 and warehouse 1, which the KDVLI and DEPO_KODU checks below depend on.
  for (const Hareket &h : hareketler)
    Statement(db, QStringLiteral("INSERT INTO %1 (STHAR_FTIRSIP, FISNO, STOK_KODU, STHAR_CARIKOD, STHAR_GCKOD, "
                                 "STHAR_HTUR, STHAR_TARIH, SUBE_KODU, STHAR_GCMIK, STHAR_NF, STHAR_KDV, DEPO_KODU) "
                                 "VALUES (1, 'F1', :stok, :cari, :gc, :tur, :tarih, :sube, :miktar, 100, 20, 1)")
                      .arg(QLatin1String(h.tablo)))
        .text(QStringLiteral("stok"), QString::fromLatin1(h.stok))
        .text(QStringLiteral("cari"), QString::fromLatin1(h.cari))
        .text(QStringLiteral("gc"), QString::fromLatin1(h.gc))
        .text(QStringLiteral("tur"), QString::fromLatin1(h.tur))
        .date(QStringLiteral("tarih"), QDate(2026, 1, h.gun))
        .integer(QStringLiteral("sube"), h.sube)
        .real(QStringLiteral("miktar"), h.miktar)
        .execute();
  // The year register is written with the older table first, so the newest-first order that Yillar
  // returns cannot come from insertion order.
  Statement(db, QStringLiteral("INSERT INTO TB_STOKTABLO (SIRKET, YIL) VALUES ('TBLSTHAR_ONCEKI', 2025), "
                               "('TBLSTHAR', 2026)"))
      .execute();
}

// Each row as "part customer quantity-in quantity-out".
QStringList satirlar(const ResultSet &sonuc) {
  QStringList liste;
  for (int i = 0; i < sonuc.size(); ++i) {
    const Row r = sonuc.row(i);
    // Only the part and the two quantities go into each string; the customer is not part of it. A
    // double such as 10.0 is formatted as "10".
    liste.append(QStringLiteral("%1 %2 %3")
                     .arg(r.text(QStringLiteral("STOK_KODU")))
                     .arg(r.real(QStringLiteral("CLC_GIRIS_MIK")))
                     .arg(r.real(QStringLiteral("CLC_CIKIS_MIK"))));
  }
  return liste;
}

} // namespace

class StokHareketTest : public QObject {
  Q_OBJECT

private:
  // Owned by the test object so that the connection and its rows outlive each test function until
  // cleanupTestCase.
  std::unique_ptr<TestVeritabani> v;

private Q_SLOTS:
  void initTestCase() {
    v = std::make_unique<TestVeritabani>();
    doldur(v->sahip());
  }
  void cleanupTestCase() { v.reset(); }

  void yillarEnYenidenBaslar() {
    const QVector<StokYili> yillar = TStokHareketleri(v->db()).Yillar();
    // The 2026 table comes before the 2025 one, newest year first.
    QCOMPARE(yillar.size(), 2);
    QCOMPARE(yillar.at(0).sirket, QStringLiteral("TBLSTHAR"));
    QCOMPARE(yillar.at(0).yil, 2026);
    QCOMPARE(yillar.at(1).sirket, QStringLiteral("TBLSTHAR_ONCEKI"));
  }

  // The customer's movements of the year's table, by part, date and key; codes are LIKE
  // patterns, so "_" and "%" match any character.
  void cariHareketleri_data() {
    QTest::addColumn<QString>("tablo");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QString>("stok");
    QTest::addColumn<QStringList>("beklenen");
    // For BAYI01 and AB-1, the entry on day 5 (10 in) comes before the one on day 20 (2 out), so
    // the list is ordered by date within a part; the type-N row on day 8 and the branch-1 row on
    // day 9 are absent.
    QTest::newRow("bir müşteri, bir parça") << "TBLSTHAR" << "BAYI01" << "AB-1" << QStringList{"AB-1 10 0", "AB-1 0 2"};
    QTest::newRow("öbür müşteri") << "TBLSTHAR" << "BAYI02" << "AB-1" << QStringList{"AB-1 0 3"};
    // "_" matches both "-" and "X", so ABX1 joins the list. It follows both AB-1 rows because the
    // list is ordered by part first.
    QTest::newRow("alt çizgi her harfe uyar")
        << "TBLSTHAR" << "BAYI01" << "AB_1" << QStringList{"AB-1 10 0", "AB-1 0 2", "ABX1 0 1"};
    // "BAYI0%" brings in BAYI02's row from day 6, which falls between day 5 and day 20 in the date
    // order.
    QTest::newRow("yüzde işareti de") << "TBLSTHAR" << "BAYI0%" << "AB%"
                                      << QStringList{"AB-1 10 0", "AB-1 0 3", "AB-1 0 2", "ABX1 0 1"};
    QTest::newRow("geçen yıl") << "TBLSTHAR_ONCEKI" << "BAYI01" << "AB-1" << QStringList{"AB-1 7 0"};
  }
  void cariHareketleri() {
    QFETCH(QString, tablo);
    QFETCH(QString, cari);
    QFETCH(QString, stok);
    QFETCH(QStringList, beklenen);
    const ResultSet sonuc = TStokHareketleri(v->db()).CariHareketleri(tablo, cari, stok);
    QCOMPARE(satirlar(sonuc), beklenen);
    // Every seed row has net 100 and VAT 20, so the first row's KDVLI must be 120.
    if (!sonuc.isEmpty())
      QCOMPARE(sonuc.first().real(QStringLiteral("KDVLI")), 120.0);
  }

  // Every customer's movements of the first branch, the year's balance in BAKIYE.
  void tumHareketler() {
    const TStokHareketleri h(v->db());
    const ResultSet buYil = h.TumHareketler(QStringLiteral("TBLSTHAR"), QStringLiteral("AB-1"));
    // Every customer on branch 0 with type A. The balance summed over the rows is 10 - 3 - 2 = 5.
    QCOMPARE(satirlar(buYil), (QStringList{"AB-1 10 0", "AB-1 0 3", "AB-1 0 2"}));
    double bakiye = 0;
    for (int i = 0; i < buYil.size(); ++i)
      bakiye += buYil.row(i).real(QStringLiteral("BAKIYE"));
    QCOMPARE(bakiye, 5.0);
    // DEPO_KODU comes through from the seed value 1.
    QCOMPARE(buYil.first().integer(QStringLiteral("DEPO_KODU")), 1);
    QCOMPARE(satirlar(h.TumHareketler(QStringLiteral("TBLSTHAR_ONCEKI"), QStringLiteral("AB-1"))),
             QStringList{"AB-1 7 0"});
    // The code is the part's own here, not a pattern.
    QCOMPARE(h.TumHareketler(QStringLiteral("TBLSTHAR"), QStringLiteral("AB_1")).size(), 0);
  }

  void tabloAdi_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("gecerli");
    // Rows: a plain name and a three-part dotted name are accepted; an empty name, a second
    // statement, a comment marker and a four-part name are refused.
    QTest::newRow("yalın") << "TBLSTHAR" << true;
    QTest::newRow("veritabanıyla") << "ERP2025.dbo.TBLSTHAR" << true;
    QTest::newRow("boş") << "" << false;
    QTest::newRow("ek deyim") << "TBLSTHAR; DELETE FROM tb_robot" << false;
    QTest::newRow("yorum") << "TBLSTHAR--" << false;
    QTest::newRow("fazla parça") << "a.b.c.d" << false;
  }
  void tabloAdi() {
    QFETCH(QString, ad);
    QFETCH(bool, gecerli);
    QCOMPARE(TStokHareketleri::TabloAdiGecerli(ad), gecerli);
  }

  void gecersizTabloCalistirilmaz() {
    // A name that fails the check makes CariHareketleri throw VeritabaniHatasi instead of running.
    // With "%" patterns the query would otherwise match every row.
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi,
                             TStokHareketleri(v->db()).CariHareketleri(QStringLiteral("TBLSTHAR WHERE 1=1 --"),
                                                                       QStringLiteral("%"), QStringLiteral("%")));
  }
};

QTEST_GUILESS_MAIN(StokHareketTest)
#include "StokHareketTest.moc"
