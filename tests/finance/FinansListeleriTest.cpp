/*
 * Tests the finance lists and pages against a new test database for each test function, with the
 * clock pinned to one fixed day so that due-date arithmetic repeats exactly. Each test seeds rows
 * through the FinansFikstur helpers. It then either calls a FinansListeleri query directly and
 * checks columns and row order, or builds a page from baglam() and drives it. The page context
 * routes reports and URL openings into raporlar and acilanlar, so a test can check what would have
 * been printed or opened without any printer or browser. init must run first, because baglam()
 * dereferences the database and settings it creates.
 */
#include "finance/FinansListeleri.h"
#include "config/TProperties.h"
#include "core/Saat.h"
#include "finance/FinansFikstur.h"
#include "finance/SanalPos.h"
#include "finance/TfrmBolgeYaslandirma.h"
#include "finance/TfrmFinans.h"
#include "reports/RaporYazici.h"
#include "session/TProgramUser.h"
#include "support/PdfMetni.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"
#include "ui/GridFiltresi.h"
#include "ui/GridGezgini.h"
#include "ui/TListeModeli.h"
#include "ui/TWebSayfasi.h"

#include "config/TestDegerleri.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace FinansFikstur;

namespace {
// The day init pins the clock to; every date in the tests is an offset from it, so bucket and
// ordering results do not depend on the day the suite runs.
const QDate Bugun(2026, 6, 15);

// Collects one column's text from every row, in result order, so both content and ordering can be
// checked with one QCOMPARE; an empty result gives an empty list.
QStringList kolon(const ResultSet &r, const QString &ad) {
  QStringList degerler;
  for (int i = 0; i < r.size(); ++i)
    degerler << r.row(i).text(ad);
  return degerler;
}
} // namespace

class FinansListeleriTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestVeritabani> v;
  // Lives as long as the test object, so each init builds its fresh TProperties over the same
  // folder.
  QTemporaryDir klasor;
  std::unique_ptr<TProperties> ayarlar;
  TProgramUser kullanici;
  OturumBayraklari bayraklar;
  ScriptedDialogs dialogs;
  // Every report a page hands to the context's report callback is appended here; init clears it
  // between tests.
  QList<Rapor> raporlar;
  // Every URL the page passes to the desktop opener lands here, letting tests count openings
  // without a real browser.
  QList<QUrl> acilanlar;

  // Builds the context from whatever database, user, settings and flags are current, so it must be
  // called after init. The lambdas capture this, so a page built from it keeps appending to the
  // test's own lists, and the opener answers true for every URL.
  FinansSayfasiBaglami baglam() {
    return FinansSayfasiBaglami{v->db(),
                                kullanici,
                                *ayarlar,
                                bayraklar,
                                dialogs,
                                {},
                                [this](const Rapor &r) { raporlar << r; },
                                [this](const QUrl &u) {
                                  acilanlar << u;
                                  return true;
                                }};
  }

private slots:
  // The shipped pages' copies go to a cache folder of the test's own.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // Everything a test could have changed is rebuilt here: a new database, new settings, a blank
  // user and empty capture lists.
  void init() {
    Saat::sabitle(Bugun.startOfDay());
    v = std::make_unique<TestVeritabani>();
    ayarlar = std::make_unique<TProperties>(TestYerlesikDegerleri(), klasor.path());
    bayraklar.girisYapildi = true;
    raporlar.clear();
    acilanlar.clear();
    // The user is reset before CariKodu is set, so fields such as CariPlasiyerKodu set by one test
    // do not leak into the next.
    kullanici = TProgramUser{};
    kullanici.CariKodu = QStringLiteral("C1");
    // C1 sits with salesman P1 in Marmara and C2 with P2 in Ege; the region and salesman tests
    // rely on exactly this split.
    cari(v->sahip(), QStringLiteral("C1"), QStringLiteral("Birinci"), QStringLiteral("P1"), QStringLiteral("Marmara"));
    cari(v->sahip(), QStringLiteral("C2"), QStringLiteral("İkinci"), QStringLiteral("P2"), QStringLiteral("Ege"));
  }
  // Drops the database and unpins the clock so that nothing from this test reaches the next one.
  void cleanup() {
    v.reset();
    Saat::sabitle(std::nullopt);
  }

  // Only the customer's cheques and notes still waiting, the nearest due date first.
  void bekleyenEvraklar() {
    Connection &db = v->db();
    // C1 has E2 (due in 40 days) and E1 (due in 10 days) with status "B", plus E0 with status "T".
    // E9 belongs to C2. Only E1 and E2 are expected, nearest due date first.
    FinansFikstur::cekSenet(v->sahip(), QStringLiteral("C1"), QStringLiteral("Çek"), QStringLiteral("E2"),
                            Bugun.addDays(40), 500, "B");
    FinansFikstur::cekSenet(v->sahip(), QStringLiteral("C1"), QStringLiteral("Senet"), QStringLiteral("E1"),
                            Bugun.addDays(10), 300, "B");
    FinansFikstur::cekSenet(v->sahip(), QStringLiteral("C1"), QStringLiteral("Çek"), QStringLiteral("E0"),
                            Bugun.addDays(-5), 100, "T");
    FinansFikstur::cekSenet(v->sahip(), QStringLiteral("C2"), QStringLiteral("Çek"), QStringLiteral("E9"),
                            Bugun.addDays(1), 100, "B");
    const ResultSet r = FinansListeleri::cekSenet(db, QStringLiteral("C1"));
    QCOMPARE(kolon(r, QStringLiteral("EVRAKNO")), QStringList({"E1", "E2"}));
    QCOMPARE(r.row(0).dateTime(QStringLiteral("VADETARIH")).date(), Bugun.addDays(10));
    // Checks only that these columns exist on the row, not what they hold.
    for (const char *k : {"EVRAK_TIPI", "ASIL_BORCLU", "TUTAR", "EVRAK_BILGI", "SERINO"})
      QVERIFY2(r.row(0).has(QLatin1String(k)), k);
  }

  void bankaMakbuzVeBankalar() {
    Connection &db = v->db();
    posMakbuz(v->sahip(), QStringLiteral("C1"), QDateTime(Bugun.addDays(-3), QTime(10, 0)), QStringLiteral("N1"), 100,
              1);
    posMakbuz(v->sahip(), QStringLiteral("C1"), QDateTime(Bugun.addDays(-1), QTime(11, 0)), QStringLiteral("N2"),
              1234.5, 3);
    posMakbuz(v->sahip(), QStringLiteral("C2"), QDateTime(Bugun, QTime(9, 0)), QStringLiteral("N3"), 50, 1);
    // N3 belongs to C2 and is left out; N2 (yesterday) comes before N1 (three days ago), so the
    // newest payment is listed first.
    const ResultSet r = FinansListeleri::bankaMakbuz(db, QStringLiteral("C1"));
    QCOMPARE(kolon(r, QStringLiteral("ISLEMNO")), QStringList({"N2", "N1"}));
    QCOMPARE(r.row(0).text(QStringLiteral("CARI_ISIM")), QStringLiteral("Birinci"));
    QCOMPARE(r.row(0).integer(QStringLiteral("TAKSITSAYISI")), 3);

    // The accounts are inserted in reverse, so the expected TR01, TR02 shows that the list sorts
    // them rather than keeping insertion order.
    bankaHesabi(v->sahip(), 2, QStringLiteral("İkinci Banka"), QStringLiteral("TR02"));
    bankaHesabi(v->sahip(), 1, QStringLiteral("Birinci Banka"), QStringLiteral("TR01"));
    QCOMPARE(kolon(FinansListeleri::bankaBilgileri(db), QStringLiteral("iban_no")), QStringList({"TR01", "TR02"}));
  }

  // A month is declared once its net total reaches 5,000: sales as BS, purchases as BA.
  void babsListesi() {
    Connection &db = v->db();
    // Worked figure for April: the expected 5,500 equals (3600 − 600) + (3000 − 500), which
    // reaches 5,000. May's A3 gives 4000 − 100 = 3,900 and so yields no row.
    fatura(v->sahip(), Fatura{QStringLiteral("A1"), QStringLiteral("C1"), 1, 0, QDate(2026, 4, 3), 0, 0, 600, 3600});
    fatura(v->sahip(), Fatura{QStringLiteral("A2"), QStringLiteral("C1"), 1, 0, QDate(2026, 4, 20), 0, 0, 500, 3000});
    fatura(v->sahip(), Fatura{QStringLiteral("A3"), QStringLiteral("C1"), 1, 0, QDate(2026, 5, 2), 0, 0, 100, 4000});
    fatura(v->sahip(), Fatura{QStringLiteral("A4"), QStringLiteral("C2"), 2, 0, QDate(2026, 5, 9), 0, 0, 1000, 7000});
    // A5 has type 3, and with no customer given only two rows are expected in total, so it adds no
    // BA or BS row of its own.
    fatura(v->sahip(), Fatura{QStringLiteral("A5"), QStringLiteral("C2"), 3, 0, QDate(2026, 5, 9), 0, 0, 0, 9000});
    const ResultSet bir = FinansListeleri::babs(db, QStringLiteral("C1"));
    QCOMPARE(bir.size(), 1);
    QCOMPARE(bir.row(0).text(QStringLiteral("AY")), QStringLiteral("2026-04"));
    QCOMPARE(bir.row(0).integer(QStringLiteral("BELGE_ADEDI")), 2);
    QCOMPARE(bir.row(0).text(QStringLiteral("TIP")), QStringLiteral("BS"));
    QCOMPARE(bir.row(0).real(QStringLiteral("NETTOPLAM")), 5500.0);
    QCOMPARE(bir.row(0).text(QStringLiteral("vergi_no")), QStringLiteral("1234567890"));
    // With no customer, the qualifying months of every customer come back; C2's May purchase row
    // comes before C1's April sales row.
    const ResultSet hepsi = FinansListeleri::babs(db, std::nullopt);
    QCOMPARE(kolon(hepsi, QStringLiteral("CARI_KODU")), QStringList({"C2", "C1"}));
    QCOMPARE(hepsi.row(0).text(QStringLiteral("TIP")), QStringLiteral("BA"));
  }

  // The buckets split each balance by how long its parts have been past due; a salesman
  // sees his own customers, an unrestricted user everybody's.
  void bolgeYaslandirmaListesi() {
    Connection &db = v->db();
    // C1 owes 400 + 250 + 100 and has a 150 credit (T1, in the last column), which nets to the
    // expected 600 balance.
    hareket(v->sahip(), QStringLiteral("C1"), Bugun.addDays(-100), Bugun.addDays(-70), QStringLiteral("F1"),
            QStringLiteral("B"), 400, 0);
    hareket(v->sahip(), QStringLiteral("C1"), Bugun.addDays(-20), Bugun.addDays(-10), QStringLiteral("F2"),
            QStringLiteral("B"), 250, 0);
    hareket(v->sahip(), QStringLiteral("C1"), Bugun.addDays(-5), Bugun.addDays(20), QStringLiteral("F3"),
            QStringLiteral("B"), 100, 0);
    hareket(v->sahip(), QStringLiteral("C1"), Bugun.addDays(-2), Bugun.addDays(-2), QStringLiteral("T1"),
            QStringLiteral("D"), 0, 150);
    hareket(v->sahip(), QStringLiteral("C2"), Bugun.addDays(-40), Bugun.addDays(-35), QStringLiteral("F4"),
            QStringLiteral("B"), 80, 0);
    // Filtering by salesman P1 leaves C1 alone, so C2's F4 does not appear.
    const ResultSet p1 = FinansListeleri::bolgeYaslandirma(db, QStringLiteral("P1"));
    QCOMPARE(p1.size(), 1);
    const Row r = p1.row(0);
    QCOMPARE(r.text(QStringLiteral("KOD_ACIKLAMA")), QStringLiteral("Marmara"));
    QCOMPARE(r.real(QStringLiteral("BAKIYE")), 600.0);
    // 600 = 100 (due in 20 days) + 250 (10 days past) + 250 of the 400 (70 days past).
    QCOMPARE(r.real(QStringLiteral("S1")), 100.0);
    QCOMPARE(r.real(QStringLiteral("S2")), 250.0);
    QCOMPARE(r.real(QStringLiteral("S3")), 0.0);
    QCOMPARE(r.real(QStringLiteral("S5")), 250.0);
    QCOMPARE(r.real(QStringLiteral("S6")), 0.0);
    QCOMPARE(r.integer(QStringLiteral("VADE")), 60);
    // An empty salesman code means no restriction: both customers come back, C2 first, and C2's 80
    // falls in S4.
    const ResultSet hepsi = FinansListeleri::bolgeYaslandirma(db, QString());
    QCOMPARE(kolon(hepsi, QStringLiteral("CARI_KOD")), QStringList({"C2", "C1"}));
    QCOMPARE(hepsi.row(0).real(QStringLiteral("S4")), 80.0);

    // A user with salesman code P1 makes the page apply the same restriction, so the grid shows
    // one row.
    kullanici.CariPlasiyerKodu = QStringLiteral("P1");
    TfrmBolgeYaslandirma sayfa(baglam());
    sayfa.btnYenileClick();
    QCOMPARE(sayfa.model()->rowCount(), 1);
    // Totals are formatted with a comma decimal separator and two decimals.
    QCOMPARE(sayfa.lblToplam(QStringLiteral("S5"))->text(), QStringLiteral("250,00"));
    // The chart beside the grid has one bar per bucket, in the grid's order.
    auto *seri = qobject_cast<QBarSeries *>(sayfa.grfVadeDilimleri()->chart()->series().value(0));
    QVERIFY(seri);
    QBarSet *set = seri->barSets().value(0);
    QList<double> degerler;
    for (int i = 0; i < set->count(); ++i)
      degerler << set->at(i);
    // The six bar values are S1 to S6 of the single C1 row, in the grid's column order.
    QCOMPARE(degerler, QList<double>({100, 250, 0, 0, 250, 0}));
    auto *eksen = qobject_cast<QBarCategoryAxis *>(sayfa.grfVadeDilimleri()->chart()->axes(Qt::Horizontal).value(0));
    QCOMPARE(eksen->categories().first(), QStringLiteral("[-60..0]"));
  }

  // The region list's navigator and filter row: the sums follow the rows the filter
  // leaves, the bookmark finds its row again once the filter lets it through but not
  // after a reread, and typing in a column looks its rows up.
  void bolgeListesiGezinme() {
    // With C1 at 100 and C2 at 80, the unfiltered balance total is 180,00.
    hareket(v->sahip(), QStringLiteral("C1"), Bugun.addDays(-5), Bugun.addDays(20), QStringLiteral("F1"),
            QStringLiteral("B"), 100, 0);
    hareket(v->sahip(), QStringLiteral("C2"), Bugun.addDays(-40), Bugun.addDays(-35), QStringLiteral("F2"),
            QStringLiteral("B"), 80, 0);
    TfrmBolgeYaslandirma sayfa(baglam());
    sayfa.btnYenileClick();
    QTableView *grid = sayfa.grid();
    GridGezgini *gezgin = sayfa.gezgin();
    const auto bakiye = [&] { return sayfa.lblToplam(QStringLiteral("BAKIYE"))->text(); };
    const auto cari = [&] {
      return grid->model()
          ->index(grid->currentIndex().row(), sayfa.model()->KolonSirasi(QStringLiteral("CARI_KOD")))
          .data()
          .toString();
    };
    QCOMPARE(bakiye(), QStringLiteral("180,00"));
    QVERIFY(!sayfa.filtre()->isVisibleTo(&sayfa));
    // The last row is C1, so the grid lists C2 first.
    gezgin->Son();
    QCOMPARE(cari(), QStringLiteral("C1"));
    // Bookmarks C1. The two Onceki calls from the last of two rows end on C2, because moving back
    // past the first row stays put.
    gezgin->YerImiKoy();
    gezgin->Onceki();
    gezgin->Onceki();
    QCOMPARE(cari(), QStringLiteral("C2"));

    gezgin->setFiltreAcik(true);
    QVERIFY(sayfa.filtre()->isVisibleTo(&sayfa));
    // The lowercase "ege" still matches C2's region "Ege", leaving one row; the total follows the
    // visible rows only.
    sayfa.filtre()->setText(QStringLiteral("ege"));
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(bakiye(), QStringLiteral("80,00"));
    // The bookmarked C1 is filtered out, so the cursor stays on C2.
    gezgin->YerImineGit();
    QCOMPARE(cari(), QStringLiteral("C2"));
    gezgin->setFiltreAcik(false);
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(bakiye(), QStringLiteral("180,00"));
    // With the filter closed, C1 is visible again and the bookmark reaches it.
    gezgin->YerImineGit();
    QCOMPARE(cari(), QStringLiteral("C1"));

    // Focus is put in the name column so that typed keys search names; "bir" finds "Birinci",
    // which is C1.
    grid->setCurrentIndex(grid->model()->index(0, sayfa.model()->KolonSirasi(QStringLiteral("CARI_ISIM"))));
    QTest::keyClicks(grid, QStringLiteral("bir"));
    QCOMPARE(cari(), QStringLiteral("C1"));

    // A reread forgets the bookmark, so after moving to the first row YerImineGit leaves the
    // cursor on C2.
    sayfa.btnYenileClick();
    gezgin->Ilk();
    gezgin->YerImineGit();
    QCOMPARE(cari(), QStringLiteral("C2"));
  }

  // The receipt prints the focused payment, at the amount charged to the card as the list
  // shows it (1234.50 and 2 % commission); an empty list prints nothing. Read back from
  // the PDF, every label is whole and the closing sentence says what happened.
  void makbuzBaskisi() {
    TfrmFinans sayfa(baglam());
    // With nothing loaded in the receipt list, no report is produced.
    sayfa.SanalPosMakbuz();
    QVERIFY(raporlar.isEmpty());
    posMakbuz(v->sahip(), QStringLiteral("C1"), QDateTime(Bugun, QTime(10, 30)), QStringLiteral("N7"), 1234.5, 3);
    // Loads the receipt model with C1's payments, so the focused row is N7.
    sayfa.makbuzModeli()->Ac(FinansListeleri::bankaMakbuz(v->db(), QStringLiteral("C1")));
    sayfa.SanalPosMakbuz();
    QCOMPARE(raporlar.size(), 1);
    QTemporaryDir pdfKlasoru;
    const QString dosya = pdfKlasoru.filePath(QStringLiteral("makbuz.pdf"));
    // The report is written to a PDF and its text read back, so the check covers the printed
    // layout and not just the report data.
    RaporYazici::pdfYaz(raporlar.first(), dosya);
    const QString yazi = pdfMetni(dosya);
    // The amount 1,259.19 is 1234.50 × 1.02, the 2 % commission added to the payment.
    for (const char *parca :
         {"Kredi Kartı Makbuzu", "İŞLEM NO : N7", "PROVİZYON NO : 123456", "K.KART SAHİBİ : AHMET YILMAZ",
          "K.KART NO : 4543 **** **** 1234", "TUTAR : 1.259,19 TL",
          "Bu işlem ile 1.259,19 TL'lik tutar, 3 taksit ile, cari tarafından 10.0.0.5 IP adresinden "
          "bağlanılarak kredi kartından tahsil edilmiştir."})
      QVERIFY2(kelimelerSirayla(yazi, QString::fromUtf8(parca)), parca);
    // U+2026 is the horizontal ellipsis; its absence shows that no label was cut short.
    QVERIFY(!yazi.contains(QChar(0x2026)));
  }

  // A receipt never shows more of a card than its first six and last four digits,
  // however the list delivered it.
  void kartNumarasiMaskeli() {
    // A plain number keeps its first six and last four digits, and a spaced one keeps its spaces
    // with only digits masked. An already masked number comes back unchanged, and an empty one
    // stays empty.
    const QList<QPair<QString, QString>> durumlar{
        {QStringLiteral("4543601234567890"), QStringLiteral("454360******7890")},
        {QStringLiteral("4543 6012 3456 7890"), QStringLiteral("4543 60** **** 7890")},
        {QStringLiteral("4543 **** **** 1234"), QStringLiteral("4543 **** **** 1234")},
        {QString(), QString()},
    };
    for (const auto &[girdi, beklenen] : durumlar)
      QCOMPARE(SanalPos::maskeliKartNo(girdi), beklenen);
  }

  // With the POS on, the payment page of the chosen customer is shown for the salesman;
  // with it off, the page shipped with the program. A build without the embedded browser
  // hands the page to the desktop's and says so, never with the POS key.
  void sanalPos() {
    // The "&" in the salesman code checks that the value is encoded in the query and decodes back
    // intact.
    kullanici.Plasiyermi = QStringLiteral("E");
    kullanici.PlasiyerKodu = QStringLiteral("P&1");
    ayarlar->SanalPos = true;
    ayarlar->SanalPosUrl = QStringLiteral("https://pos.example.com/odeme");
    // The key is stored encoded, yet mkey is expected to be the plain text, so the page decodes
    // the stored key before building the URL.
    ayarlar->FPOSKey = SabitKodla(QStringLiteral("GIZLI-ANAHTAR"), TestAnahtarMetni());
    TfrmFinans sayfa(baglam());
    TWebSayfasi *web = sayfa.sanalPosSayfasi();
    auto *yazi = web->findChild<QLabel *>();
    // Only a build without the embedded browser opens the page on the desktop, once per showing.
    const qsizetype acilmasi = TWebSayfasi::GomuluTarayiciVar() ? 0 : 1;
    sayfa.SanalPosGoster();
    const QUrlQuery sorgu(web->Adres());
    QCOMPARE(sorgu.queryItemValue(QStringLiteral("uid"), QUrl::FullyDecoded), QStringLiteral("C1"));
    QCOMPARE(sorgu.queryItemValue(QStringLiteral("KullID"), QUrl::FullyDecoded), QStringLiteral("P&1"));
    QCOMPARE(sorgu.queryItemValue(QStringLiteral("mkey"), QUrl::FullyDecoded), QStringLiteral("GIZLI-ANAHTAR"));
    QCOMPARE(acilanlar.size(), acilmasi);
    if (acilmasi) {
      QCOMPARE(acilanlar.first(), web->Adres());
      // The label shows the address but neither the key nor its parameter name.
      QVERIFY(yazi->text().contains(QStringLiteral("https://pos.example.com/odeme")));
      QVERIFY(!yazi->text().contains(QStringLiteral("GIZLI")));
      QVERIFY(!yazi->text().contains(QStringLiteral("mkey")));
    }

    // With a file: URL the page shows no address and hands nothing to the desktop.
    ayarlar->SanalPosUrl = QStringLiteral("file:///etc/passwd");
    sayfa.SanalPosGoster();
    QVERIFY(web->Adres().isEmpty());
    QCOMPARE(acilanlar.size(), acilmasi);

    // With the POS off, the page shows the bundled information page instead.
    ayarlar->SanalPos = false;
    sayfa.SanalPosGoster();
    QCOMPARE(web->Adres(), SanalPos::bilgiSayfasi());
    if (acilmasi) {
      // The desktop's browser cannot read the program's resources: it gets a copy.
      QCOMPARE(acilanlar.size(), 2);
      // The desktop opener received a local file copy, whose content is checked for the page's
      // text.
      QFile kopya(acilanlar.last().toLocalFile());
      QVERIFY(kopya.open(QIODevice::ReadOnly));
      QVERIFY(kopya.readAll().contains("Sanal Pos"));
    }
  }

  // The finance page loads each list when its tab is shown.
  void sekmeler() {
    posMakbuz(v->sahip(), QStringLiteral("C1"), QDateTime(Bugun, QTime(10, 30)), QStringLiteral("N7"), 10, 1);
    bankaHesabi(v->sahip(), 1, QStringLiteral("Banka"), QStringLiteral("TR01"));
    TfrmFinans sayfa(baglam());
    // Showing tabs 3, 5 and 4 fills the receipt, bank and BA/BS models respectively.
    sayfa.setCurrentIndex(3);
    QCOMPARE(sayfa.makbuzModeli()->rowCount(), 1);
    sayfa.setCurrentIndex(5);
    QCOMPARE(sayfa.bankaModeli()->rowCount(), 1);
    sayfa.setCurrentIndex(4);
    QVERIFY(sayfa.babsModeli()->Acik());
    // Showing the page brings it back to its first tab.
    sayfa.show();
    QCOMPARE(sayfa.currentIndex(), 0);
  }
};

// QTEST_MAIN gives the test a QApplication, which the widget-based pages and charts need.
QTEST_MAIN(FinansListeleriTest)
#include "FinansListeleriTest.moc"
