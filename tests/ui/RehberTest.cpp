/*
 * Tests the lookup windows built by TRehber: the SQL that TRehberArama makes from its search boxes
 * and restrictions, the table of lookup kinds, the af_EngChange folding function, searches over
 * demo data, the window layout, and selection by keyboard and by mouse. Each case builds an Ortam
 * over a test database filled with demo data and opens a window of one kind, with restrictions
 * where given. It fills the boxes through ara and compares the codes shown in the grid with the
 * codes that a direct SQL condition returns from the same data.
 */
#include "catalogue/RehberArama.h"
#include "catalogue/RehberTurleri.h"
#include "catalogue/TRehber.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "demo/DemoUretici.h"
#include "support/TestVeritabani.h"
#include "ui/TBaseRehberForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {
// The demo customers plus one whose name carries a quote.
struct Ortam {
  // The name is bound as a parameter, so its quote reaches the table unchanged.
  Ortam() {
    DemoUretici::doldur(v.sahip(), {200});
    Statement(v.sahip(), QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, il, plasiyer_kodu) "
                                        "VALUES ('ONEIL', :isim, 'ANKARA', 'P02')"))
        .text(QStringLiteral("isim"), QStringLiteral("O'NEIL Oto Parça"))
        .execute();
  }
  // TRehber is only a temporary; the caller owns the returned window.
  std::unique_ptr<TBaseRehberForm> pencere(TRehberListType tur, const RehberKisiti &kisit = {}) {
    return TRehber(v.db(), nullptr).RehberPenceresi(tur, kisit);
  }
  // Gives the expected codes for a search. The caller's condition goes straight into the WHERE
  // clause, and the codes come back sorted by cari_kod, the order the grid is compared in.
  QStringList kodlar(const QString &kosul) {
    const ResultSet r =
        Statement(v.db(), QStringLiteral("SELECT cari_kod FROM tb_carisabit WHERE %1 ORDER BY cari_kod").arg(kosul))
            .open();
    QStringList sonuc;
    for (int i = 0; i < r.size(); ++i)
      sonuc.append(r.row(i).text(QStringLiteral("cari_kod")));
    return sonuc;
  }
  TestVeritabani v;
};

// Boxes are found by object name, which for the search boxes is the column name.
QTableView *grid(TBaseRehberForm &p) { return p.findChild<QTableView *>(QStringLiteral("grdRehber")); }
QLineEdit *kutu(TBaseRehberForm &p, const QString &kolon) { return p.findChild<QLineEdit *>(kolon); }
QPushButton *dugme(TBaseRehberForm &p, const QString &ad) { return p.findChild<QPushButton *>(ad); }

QStringList sutun(TBaseRehberForm &p, int kolon) {
  const QAbstractItemModel *m = grid(p)->model();
  QStringList degerler;
  for (int r = 0; r < m->rowCount(); ++r)
    degerler.append(m->index(r, kolon).data().toString());
  return degerler;
}

// Each entry has the form box=text and is split at the first '=': for example cari_isim=yildiz
// puts yildiz into the cari_isim box. After running Bul it returns column 0 of every grid row.
QStringList ara(TBaseRehberForm &p, const QStringList &kutular) {
  for (const QString &k : kutular) {
    const qsizetype esit = k.indexOf(u'=');
    kutu(p, k.left(esit))->setText(k.mid(esit + 1));
  }
  p.Bul();
  return sutun(p, 0);
}
} // namespace

class RehberTest : public QObject {
  Q_OBJECT

private slots:
  void sorgu() {
    Connection db(QStringLiteral("rehber_sorgu"));
    TRehberArama arama(db);
    // The table name carries its own where 1=1, so every search condition can begin with and.
    arama.TableName = QStringLiteral("VW_CARI where 1=1");
    arama.Kolonlar = {QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), QStringLiteral("il")};
    arama.SortField = QStringLiteral("cari_kod");
    arama.KisitEkle({{QStringLiteral(" and plasiyer_kodu='P01'"), QStringLiteral(" and cari_durumu='A'")}});

    // The empty first box adds no condition. The other two each add a LIKE line that passes both
    // sides through af_EngChange, and the restrictions follow, joined on one line, before ORDER
    // BY.
    const Statement s = arama.Sorgu({QString(), QStringLiteral("O'NEİL Şş"), QStringLiteral("ank")});
    QCOMPARE(s.sql(), QStringLiteral("select cari_kod,cari_isim,il from VW_CARI where 1=1\n"
                                     " and dbo.af_EngChange(cari_isim,'') LIKE dbo.af_EngChange(:ARA1,'')\n"
                                     " and dbo.af_EngChange(il,'') LIKE dbo.af_EngChange(:ARA2,'')\n"
                                     " and plasiyer_kodu='P01' and cari_durumu='A'\n"
                                     " ORDER BY cari_kod"));
    QCOMPARE(s.parameters().size(), 2);
    QCOMPARE(s.parameters().at(0).name, QStringLiteral("ARA1"));
    // Each value is wrapped in % on both sides so it matches anywhere in the column; the plain ank
    // is otherwise passed unchanged.
    QCOMPARE(s.parameters().at(0).value.toString(), QStringLiteral("%O'NEÝL þÞ%"));
    QCOMPARE(s.parameters().at(1).name, QStringLiteral("ARA2"));
    QCOMPARE(s.parameters().at(1).value.toString(), QStringLiteral("%ank%"));

    TRehberArama yalin(db);
    yalin.TableName = QStringLiteral("TB_TAMAMLAYICI_URUN WHERE 1=1");
    yalin.Kolonlar = {QStringLiteral("ACIKLAMA")};
    // With no sort field, no filled box and no restriction, the statement is the bare select, with
    // no trailing newline and no ORDER BY.
    QCOMPARE(yalin.Sorgu({QString()}).sql(), QStringLiteral("select ACIKLAMA from TB_TAMAMLAYICI_URUN WHERE 1=1"));
  }

  // Each kind returns one of its own columns and focuses one of its own boxes.
  void turTablosu() {
    // The loop relies on the kinds forming one unbroken range from rbCari to rbTamamlayici.
    for (int t = rbCari; t <= rbTamamlayici; ++t) {
      const RehberTuru &tur = RehberTuruBilgisi(TRehberListType(t));
      QStringList kolonlar;
      for (const RehberKolonu &k : tur.kolonlar)
        kolonlar.append(k.ad);
      // The returned column is matched without regard to case, the focus box exactly; an empty
      // focus box is allowed.
      QVERIFY2(kolonlar.contains(tur.donenKolon, Qt::CaseInsensitive), qPrintable(tur.baslik));
      QVERIFY2(tur.odakKutusu.isEmpty() || kolonlar.contains(tur.odakKutusu), qPrintable(tur.baslik));
    }
    QCOMPARE(RehberTuruBilgisi(rbTamamlayici).baslik, QStringLiteral("Tamamlayıcı Rehberi"));
  }

  void engChange() {
    Ortam o;
    const Row r = Statement(o.v.db(), QStringLiteral("SELECT dbo.af_EngChange(:metin,'') AS katlanmis, "
                                                     "dbo.af_EngChange(NULL,'') AS bos"))
                      .text(QStringLiteral("metin"), QStringLiteral("şŞþÞ ıİiIýÝ ğĞðÐ üÜ öÖ çÇ ae O'n"))
                      .open()
                      .first();
    // The expected result shows each Turkish or look-alike letter folded to an upper-case ASCII
    // letter, plain letters upper-cased and the quote kept; a NULL input gives NULL.
    QCOMPARE(r.text(QStringLiteral("katlanmis")), QStringLiteral("SSSS IIIIII GGGG UU OO CC AE O'N"));
    QVERIFY(r.value(QStringLiteral("bos")).isNull());
  }

  void cariArama_data() {
    QTest::addColumn<QStringList>("kutular");
    QTest::addColumn<QStringList>("kisit");
    QTest::addColumn<QString>("kosul");
    // Each row gives the box entries, the restrictions and the SQL condition whose rows the window
    // must show. The conditions use the stored Turkish spellings while the boxes get ASCII or
    // lower-case input, so these rows show that the search folds letters.
    QTest::newRow("hepsi boş: tümü sıralı") << QStringList() << QStringList() << "1=1";
    QTest::newRow("yildiz Yıldız'ı bulur")
        << QStringList{"cari_isim=yildiz"} << QStringList() << "cari_isim LIKE '%Yıldız%'";
    QTest::newRow("ş Ş'yi bulur") << QStringList{"cari_isim=şahin"} << QStringList() << "cari_isim LIKE '%Şahin%'";
    QTest::newRow("istanbul İSTANBUL'u bulur") << QStringList{"il=istanbul"} << QStringList() << "il = 'İSTANBUL'";
    QTest::newRow("iki kutu birlikte") << QStringList{"cari_isim=oto", "il=izmir"} << QStringList()
                                       << "upper(cari_isim) LIKE '%OTO%' AND il = 'İZMİR'";
    // The quoted input must find only ONEIL, the customer that Ortam adds.
    QTest::newRow("tırnaklı metin") << QStringList{"cari_isim=o'neil"} << QStringList() << "cari_kod = 'ONEIL'";
    QTest::newRow("kısıt") << QStringList() << QStringList{" and plasiyer_kodu='P01'"} << "plasiyer_kodu = 'P01'";
    // The restrictions are appended in the given order after the box conditions.
    QTest::newRow("metin ve sırayla birleşen kısıtlar")
        << QStringList{"cari_isim=şahin"} << QStringList{" and plasiyer_kodu='P01'", " and cari_durumu='A'"}
        << "cari_isim LIKE '%Şahin%' AND plasiyer_kodu = 'P01' AND cari_durumu = 'A'";
  }
  void cariArama() {
    QFETCH(QStringList, kutular);
    QFETCH(QStringList, kisit);
    QFETCH(QString, kosul);
    Ortam o;
    const QStringList beklenen = o.kodlar(kosul);
    // An empty expectation would let an empty grid pass, so each condition must match at least one
    // customer.
    QVERIFY(!beklenen.isEmpty());
    const auto p = o.pencere(rbCari, {kisit});
    QCOMPARE(ara(*p, kutular), beklenen);
  }

  void acikSepetler() {
    Ortam o;
    // Only the basket lines of this case, not the demo's.
    Statement(o.v.sahip(), QStringLiteral("DELETE FROM tb_sepet")).execute();
    // Five basket lines: BAYI01 twice and BAYI04 once, with plasiyermi E and a salesman code, and
    // BAYI02 twice, with H and no code.
    const QStringList satirlar[] = {
        {"BAYI01", "S1", "E", "PLS01"}, {"BAYI01", "S2", "E", "PLS01"}, {"BAYI04", "S1", "E", "PLS02"},
        {"BAYI02", "S3", "H", ""},      {"BAYI02", "S4", "H", ""},
    };
    for (const QStringList &s : satirlar)
      Statement(o.v.sahip(),
                QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu)"
                               " VALUES (:cari, :stok, 1, :plasiyermi, :plasiyer)"))
          .text(QStringLiteral("cari"), s.at(0))
          .text(QStringLiteral("stok"), s.at(1))
          .text(QStringLiteral("plasiyermi"), s.at(2))
          .text(QStringLiteral("plasiyer"), s.at(3))
          .execute();

    // The salesman's own baskets: BAYI01 has two lines yet is listed once, so the list holds one
    // row per customer.
    const auto pls = o.pencere(rbPlsAcikSepet, {{QStringLiteral("and plasiyer_kodu='PLS01'")}});
    QCOMPARE(ara(*pls, {}), QStringList{"BAYI01"});
    // Column 1 holds the customer's name from the demo data.
    QCOMPARE(sutun(*pls, 1), QStringList{"Yıldız Oto Yedek Parça Ltd. Şti."});

    // All salesmen's baskets list the customers of the E lines, with the salesman code in column
    // 4; BAYI02's H lines are left out.
    const auto tum = o.pencere(rbTumAcikSepet);
    QCOMPARE(ara(*tum, {}), (QStringList{"BAYI01", "BAYI04"}));
    QCOMPARE(sutun(*tum, 4), (QStringList{"PLS01", "PLS02"}));

    // The customer's own salesman limits the customers' baskets, as in the customer lookup.
    QCOMPARE(ara(*o.pencere(rbMusteriAcikSepet), {}), QStringList{"BAYI02"});
    // With P02 BAYI02 remains, and with P01 the list is empty, which shows the restriction is
    // applied to BAYI02's own salesman.
    QCOMPARE(ara(*o.pencere(rbMusteriAcikSepet, {{QStringLiteral(" and plasiyer_kodu='P02'")}}), {}),
             QStringList{"BAYI02"});
    QCOMPARE(ara(*o.pencere(rbMusteriAcikSepet, {{QStringLiteral(" and plasiyer_kodu='P01'")}}), {}), QStringList());
  }

  void tamamlayici() {
    Ortam o;
    // Only the groups of this case, not the demo's.
    Statement(o.v.sahip(), QStringLiteral("DELETE FROM TB_TAMAMLAYICI_URUN")).execute();
    Statement(o.v.sahip(), QStringLiteral("INSERT INTO TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID, ACIKLAMA) "
                                          "VALUES (1, 'DEBRİYAJ SETİ'), (2, 'FREN GRUBU'), (3, 'ÖN FREN')"))
        .execute();
    const auto p = o.pencere(rbTamamlayici);
    // fren matches FREN GRUBU and ÖN FREN, ids 2 and 3, but not DEBRİYAJ SETİ; column 0 holds the
    // id.
    QCOMPARE(ara(*p, {"ACIKLAMA=fren"}), (QStringList{"2", "3"}));
    // With no row picked by hand, Sec takes the current first row, so the window returns 2 and
    // closes as accepted.
    p->Sec();
    QCOMPARE(p->ReturnValue(), QStringLiteral("2"));
    QCOMPARE(p->result(), int(QDialog::Accepted));
  }

  void pencereDuzeni() {
    Ortam o;
    const auto p = o.pencere(rbCari);
    QCOMPARE(p->windowTitle(), QStringLiteral("Cari Rehber"));
    QCOMPARE(p->width(), 1000);
    const QLabel *etiket = p->findChild<QLabel *>(QStringLiteral("Labelcari_isim"));
    QCOMPARE(etiket->text(), QStringLiteral("  Cari İsim"));
    // Label and box positions are compared to the exact pixel.
    QCOMPARE(etiket->geometry(), QRect(1, 84, 175, 22));
    QCOMPARE(kutu(*p, QStringLiteral("Kosul_Kodu"))->geometry(), QRect(2, 322, 173, 25));
    // Column 6 carries the caption Koşul Kodu, and column 1 has a set width of 200.
    QCOMPARE(grid(*p)->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Koşul Kodu"));
    QCOMPARE(grid(*p)->columnWidth(1), 200);
  }

  // Bul is the default button except while the grid has the focus; Enter in the grid
  // takes the current row.
  void klavyeIleSecim() {
    Ortam o;
    const auto p = o.pencere(rbCari);
    p->show();
    QVERIFY(QTest::qWaitForWindowActive(p.get()));
    // The window opens with the cari_isim box focused, so typing goes straight into the search.
    QCOMPARE(p->focusWidget(), kutu(*p, QStringLiteral("cari_isim")));
    QVERIFY(dugme(*p, QStringLiteral("btnBul"))->isDefault());

    QTest::keyClicks(kutu(*p, QStringLiteral("cari_isim")), QStringLiteral("yildiz"));
    // Return in the box presses the default Bul button. Afterwards the focus is on the grid and
    // Bul is no longer the default, so a second Return selects a row instead of searching again.
    QTest::keyClick(kutu(*p, QStringLiteral("cari_isim")), Qt::Key_Return);
    const QStringList bulunan = sutun(*p, 0);
    QCOMPARE(bulunan, o.kodlar(QStringLiteral("cari_isim LIKE '%Yıldız%'")));
    // At least two rows are needed so that the Down key below reaches a second row.
    QVERIFY(bulunan.size() >= 2);
    QVERIFY(grid(*p)->hasFocus());
    QVERIFY(!dugme(*p, QStringLiteral("btnBul"))->isDefault());

    QTest::keyClick(grid(*p), Qt::Key_Down);
    QTest::keyClick(grid(*p), Qt::Key_Return);
    QCOMPARE(p->result(), int(QDialog::Accepted));
    // Down moves from the first row to the second, so Return gives that row's code.
    QCOMPARE(p->ReturnValue(), bulunan.at(1));
  }

  void fareIleSecimVeIptal() {
    Ortam o;
    const auto p = o.pencere(rbCari);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    // Nothing found yet: "Tamam" does nothing.
    dugme(*p, QStringLiteral("btnTamam"))->click();
    QVERIFY(p->isVisible());
    QVERIFY(p->ReturnValue().isEmpty());

    p->Bul();
    QTableView *g = grid(*p);
    const QPoint satir = g->visualRect(g->model()->index(2, 1)).center();
    // The single click makes row 2 current and the double click on the same cell selects it,
    // returning its code from column 0.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, satir);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, satir);
    QCOMPARE(p->ReturnValue(), sutun(*p, 0).at(2));

    const auto iptal = o.pencere(rbCari);
    iptal->show();
    iptal->Bul();
    // Cancelling after a search rejects the window and leaves the return value empty.
    dugme(*iptal, QStringLiteral("btnIptal"))->click();
    QCOMPARE(iptal->result(), int(QDialog::Rejected));
    QVERIFY(iptal->ReturnValue().isEmpty());
  }

  // A broken restriction reaches the application's handler; the window stays open.
  void sorguHatasi() {
    Ortam o;
    const auto p = o.pencere(rbCari, {{QStringLiteral(" and olmayan_kolon='X'")}});
    p->show();
    // The unknown column makes the database reject the query, and Bul lets VeritabaniHatasi pass
    // to its caller.
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, p->Bul());
    QVERIFY(p->isVisible());
  }
};

QTEST_MAIN(RehberTest)
#include "RehberTest.moc"
