/*
 * Builds the three analysis tab pages against a basket test environment and checks their tabs,
 * column captions and list behaviour. Each test makes a fresh Sayfalar and inserts rows straight
 * through the owner database connection. It then drives a list through its fetch button or Getir
 * and reads the grid model, footer labels, detail model, chart series and emitted signals.
 * Filtering, current-row changes and salesman selection must update the footer, detail and chart
 * together with the grid. The chart grouping helpers are checked on their own against a hand-built
 * result set.
 */
#include "analysis/AnalizSayfalari.h"
#include "analysis/TfrmAnalizListesi.h"
#include "basket/SepetOrtami.h"
#include "db/Statement.h"
#include "ui/AnalizGrafigi.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {
// Builds the stock, salesman and sales-support pages into three tab widgets from one context and
// collects all their analysis lists in one vector, looked up by object name. Members are
// constructed in declaration order, so o, kullanici and bayraklar exist before the constructor
// body builds the context from them, and the tab widgets are destroyed before them.
struct Sayfalar {
  SepetOrtami o;
  TProgramUser kullanici = SepetOrtami::plasiyer();
  OturumBayraklari bayraklar{true};
  QTabWidget stok, plasiyer, destek;
  QVector<TfrmAnalizListesi *> listeler;
  Sayfalar() {
    const AnalizBaglami b{o.db(), kullanici, o.ayarlar(), bayraklar, o.dialogs};
    listeler = AnalizSayfalari::StokSayfasi(&stok, b) + AnalizSayfalari::PlasiyerSayfasi(&plasiyer, b) +
               AnalizSayfalari::SatisDestekSayfasi(&destek, b);
  }
  // Searches all three pages' lists in turn and returns nullptr when no list has that object name.
  TfrmAnalizListesi *liste(const QString &ad) {
    for (TfrmAnalizListesi *l : listeler)
      if (l->objectName() == ad)
        return l;
    return nullptr;
  }
  // Collects the header captions in the model's column order, so the comparisons check both which
  // columns exist and their sequence.
  static QStringList basliklar(const TfrmAnalizListesi *l) {
    QStringList b;
    for (const ListeKolonu &k : l->model()->Kolonlar())
      b.append(k.baslik);
    return b;
  }
};
} // namespace

class PencerelerTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void sekmelerVeKolonlar() {
    Sayfalar s;
    QStringList sekmeler;
    // Tab texts are gathered page by page in tab order (stock, then salesman, then sales support),
    // so the expected list fixes both the tabs and their order across pages.
    for (QTabWidget *t : {&s.stok, &s.plasiyer, &s.destek})
      for (int i = 0; i < t->count(); ++i)
        sekmeler.append(t->tabText(i));
    QCOMPARE(sekmeler,
             (QStringList{"Bugün Giren Ürünler", "En Çok Satan Ürünler", "Marka Satış Analizi", "Hareketsiz Stok",
                          "Fiyatı Değişen Ürünler", "Marka Satış Analizi", "Plasiyer Sipariş Analiz",
                          "Plasiyer Prim Hesabı", "Tahsilat ve İade Analizi", "Online Müşteri", "Kritik Stok Raporu",
                          "Marka Satiş Analizi", "Sevke Hazır", "Sevk Edilemeyen", "Tüm Plasiyer Prim Hesabı"}));
    QCOMPARE(Sayfalar::basliklar(s.liste("BugunGiren")), (QStringList{"Resim", "Stok Kodu", "Ürün Adı", "Orjinal Kodu",
                                                                      "Stok Durum", "Marka", "Araç", "Liste Fiyatı "}));
    QCOMPARE(Sayfalar::basliklar(s.liste("CokSatan")),
             (QStringList{"Resim", "Stok Kodu", "Ürün Adı", "Stok Durum", "Marka", "Araç", "Liste Fiyatı "}));
    QCOMPARE(Sayfalar::basliklar(s.liste("PlasiyerPrim")),
             (QStringList{"Tipi", "Belge No", "Tarih", "Cari Kod", "Cari İsim", "Açıklama", "Tutar", "Prim"}));
    // This is only a partial check: the unshippable list must offer the supplier-order column and
    // must not carry a status column.
    QVERIFY(Sayfalar::basliklar(s.liste("SevkEdilemeyen")).contains("Satıcı Siparişi"));
    QVERIFY(!Sayfalar::basliklar(s.liste("SevkEdilemeyen")).contains("Durumu"));
  }

  // The brand sales of the stock page sum their amounts and list the parts under the brand.
  void markaAnaliziToplamVeDetay() {
    Sayfalar s;
    // Two sale lines for BAYI01 dated today, two ALTI at 1000.5 and one TEK at 50, fall under two
    // brands, as the two result rows show.
    Statement(s.o.veritabani().sahip(),
              QStringLiteral("INSERT INTO TBLSTHAR (STHAR_FTIRSIP, FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, "
                             "STHAR_GCMIK, STHAR_NF, STHAR_CARIKOD) VALUES (3, '1', 'ALTI', :t, 'C', 2, 1000.5, "
                             "'BAYI01'), (3, '2', 'TEK', :t, 'C', 1, 50, 'BAYI01')"))
        .date(QStringLiteral("t"), QDate::currentDate())
        .execute();
    TfrmAnalizListesi *marka = s.liste("CariMarka");
    marka->btnGetir()->click();
    QCOMPARE(marka->model()->rowCount(), 2);
    // The footer sums the amount column: 2 × 1000.5 = 2001 plus 1 × 50 gives 2051, printed with
    // dot thousands and comma decimals.
    QCOMPARE(marka->lblToplam("satis_tutari")->text(), QStringLiteral("2.051,00"));
    // The detail follows the current brand row. At first it lists only ALTI, and moving the
    // current index to the second brand row switches it to TEK.
    QCOMPARE(marka->detayModel()->rowCount(), 1);
    QCOMPARE(marka->detayModel()->Satir(0).text("STOK_KODU"), QStringLiteral("ALTI"));
    marka->grid()->setCurrentIndex(marka->grid()->model()->index(1, 0));
    QCOMPARE(marka->detayModel()->Satir(0).text("STOK_KODU"), QStringLiteral("TEK"));

    // The chart beside it shows the same brands, the largest first.
    auto *grafik = marka->findChild<QChartView *>("grafikCariMarka");
    QVERIFY(grafik);
    // The first bar set holds one bar per brand; bar 0 being 2001 shows that the largest brand
    // comes first.
    const auto *seri = qobject_cast<QBarSeries *>(grafik->chart()->series().value(0));
    QVERIFY(seri);
    QCOMPARE(seri->barSets().first()->count(), 2);
    QCOMPARE(seri->barSets().first()->at(0), 2001.0);
  }

  // The order analysis's filter row narrows the grid, and its footer and chart follow.
  void siparisFiltresi() {
    Sayfalar s;
    // Two orders dated today with onaylanmis 'H': 100 for BAYI01 and 40 for customer M.
    for (const char *satir : {"(1, 'BAYI01', :t, 'H', 100)", "(2, 'M', :t, 'H', 40)"})
      Statement(s.o.veritabani().sahip(),
                QStringLiteral("INSERT INTO tb_siparis (siparis_no, cari_kodu, tarih, onaylanmis, genel_toplam) "
                               "VALUES ") +
                    QLatin1String(satir))
          .date(QStringLiteral("t"), QDate::currentDate())
          .execute();
    TfrmAnalizListesi *siparis = s.liste("SiparisAnaliz");
    siparis->Getir();
    QCOMPARE(siparis->lblToplam("genel_toplam")->text(), QStringLiteral("140,00"));
    // The order-number footer counts rows rather than summing them, so two orders show 2.
    QCOMPARE(siparis->lblToplam("siparis_no")->text(), QStringLiteral("2"));
    // Setting the filter text narrows the grid without another fetch. Only M's order matches, so
    // the footer and the single chart bar drop to 40.
    siparis->findChild<QLineEdit *>("edtFiltre")->setText(QStringLiteral("perakende"));
    QCOMPARE(siparis->grid()->model()->rowCount(), 1);
    QCOMPARE(siparis->lblToplam("genel_toplam")->text(), QStringLiteral("40,00"));
    const auto *seri =
        qobject_cast<QBarSeries *>(siparis->findChild<QChartView *>("grafikSiparisAnaliz")->chart()->series().value(0));
    QCOMPARE(seri->barSets().first()->count(), 1);
    QCOMPARE(seri->barSets().first()->at(0), 40.0);
  }

  void grafikVerisi() {
    // Five rows over four brands and three months: A has 10 + 25 = 35, B 30, D 2 and C 1.
    const ResultSet sonuc({QStringLiteral("marka"), QStringLiteral("tarih"), QStringLiteral("tutar")},
                          {{"A", "2026-01-05", 10.0},
                           {"B", "2026-03-01", 30.0},
                           {"A", "2026-01-20", 25.0},
                           {"C", "2026-03-09", 1.0},
                           {"D", "2026-02-11", 2.0}});
    std::vector<Row> model;
    model.reserve(sonuc.size());
    for (int j = 0; j < sonuc.size(); ++j)
      model.push_back(sonuc.row(j));
    using Cubuklar = QVector<QPair<QString, double>>;
    // Groups are sorted by total, largest first; with a limit of 10 all four brands fit.
    QCOMPARE(AnalizGrafigi::Gruplar(model, "marka", "tutar", 10),
             (Cubuklar{{"A", 35.0}, {"B", 30.0}, {"D", 2.0}, {"C", 1.0}}));
    // With a limit of 3, the two largest stay and the rest fold into "Diğer": D 2 + C 1 = 3.
    QCOMPARE(AnalizGrafigi::Gruplar(model, "marka", "tutar", 3), (Cubuklar{{"A", 35.0}, {"B", 30.0}, {"Diğer", 3.0}}));
    // Months are keyed by year-month and listed in calendar order: January 10 + 25 = 35, February
    // 2, March 30 + 1 = 31.
    QCOMPARE(AnalizGrafigi::Aylar(model, "tarih", "tutar"),
             (Cubuklar{{"2026-01", 35.0}, {"2026-02", 2.0}, {"2026-03", 31.0}}));
  }

  // A picture cell without a picture does nothing; any other cell goes to the basket.
  void stokIslemleri() {
    Sayfalar s;
    // One incoming movement of five TEK dated today, with no picture, so BugunGiren shows exactly
    // one row.
    Statement(s.o.veritabani().sahip(),
              QStringLiteral("INSERT INTO TBLSTHAR (STHAR_FTIRSIP, FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, "
                             "STHAR_GCMIK) VALUES (2, '1', 'TEK', :t, 'G', 5)"))
        .date(QStringLiteral("t"), QDate::currentDate())
        .execute();
    TfrmAnalizListesi *giren = s.liste("BugunGiren");
    giren->Getir();
    QCOMPARE(giren->model()->rowCount(), 1);
    QSignalSpy resim(giren, &TfrmAnalizListesi::resimGoster);
    QSignalSpy sepet(giren, &TfrmAnalizListesi::sepeteEkle);
    // A double click on the picture column of a row without a picture emits neither signal.
    emit giren->grid()->doubleClicked(giren->grid()->model()->index(0, giren->model()->KolonSirasi("IMG")));
    QCOMPARE(resim.size(), 0);
    QCOMPARE(sepet.size(), 0);
    emit giren->grid()->doubleClicked(giren->grid()->model()->index(0, 1));
    QCOMPARE(sepet.size(), 1);
    // A double click on any other column sends the row's stock code to the basket with the "liste"
    // argument.
    QCOMPARE(sepet.first(), (QVariantList{QStringLiteral("TEK"), QStringLiteral("liste")}));
    giren->grid()->setCurrentIndex(giren->grid()->model()->index(0, 2));
    // Return on the current cell adds to the basket just as a double click does.
    QTest::keyClick(giren->grid(), Qt::Key_Return);
    QCOMPARE(sepet.size(), 2);
  }

  // More than ten days is refused with a message; nothing is read.
  void bugunGirenSiniri() {
    Sayfalar s;
    TfrmAnalizListesi *giren = s.liste("BugunGiren");
    // The first two date editors are taken as start and end; the span here is eleven days, one
    // over the limit.
    const QList<QDateEdit *> tarihler = giren->findChildren<QDateEdit *>();
    tarihler[0]->setDate(QDate(2026, 6, 1));
    tarihler[1]->setDate(QDate(2026, 6, 12));
    giren->Getir();
    // The refusal comes through the scripted dialogs as exactly one message, and the model is
    // never opened.
    QCOMPARE(s.o.dialogs.messages.size(), 1);
    QVERIFY(!giren->model()->Acik());
  }

  // The salesman pick lists of the sales-support page start on "Tümü", which lists every
  // salesman's figures at once, and name each salesman after his code (a code no salesman
  // user carries stands alone).
  void plasiyerSecimi() {
    Sayfalar s;
    Connection &sahip = s.o.veritabani().sahip();
    // BAYI01 is tied to P01 and M to P07. Only P01 gets a salesman user, so P07 has no name to
    // show.
    Statement(sahip, QStringLiteral("UPDATE tb_carisabit SET plasiyer_kodu = 'P01' WHERE cari_kod = 'BAYI01'"))
        .execute();
    Statement(sahip, QStringLiteral("UPDATE tb_carisabit SET plasiyer_kodu = 'P07' WHERE cari_kod = 'M'")).execute();
    Statement(sahip, QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_adi, sifre, PLSKODU) "
                                    "VALUES ('PLS01', 'Ahmet Yılmaz', 'x', 'P01')"))
        .execute();
    // One sale per salesman, so "Tümü" yields two rows and a single salesman yields one.
    Statement(sahip,
              QStringLiteral("INSERT INTO TBLSTHAR (STHAR_FTIRSIP, FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, "
                             "STHAR_GCMIK, STHAR_NF, STHAR_CARIKOD, PLASIYER_KODU) VALUES (3, '1', 'ALTI', :t, 'C', 2, "
                             "100, 'BAYI01', 'P01'), (3, '2', 'TEK', :t, 'C', 1, 50, 'M', 'P07')"))
        .date(QStringLiteral("t"), QDate::currentDate())
        .execute();
    for (const char *ad : {"TumPlasiyerPrim", "TumPlsMarka"}) {
      TfrmAnalizListesi *liste = s.liste(QLatin1String(ad));
      // The list is made the current tab and its page is shown before the pick list is read.
      s.destek.setCurrentWidget(liste);
      s.destek.show();
      auto *secim = liste->findChild<QComboBox *>("cmbPlasiyer");
      QStringList metinler;
      for (int i = 0; i < secim->count(); ++i)
        metinler.append(secim->itemText(i));
      // The first entry covers every salesman. A code with a user is joined with that user's name,
      // and a code without one stands alone.
      QCOMPARE(metinler, (QStringList{"Tümü", "P01 - Ahmet Yılmaz", "P07"}));
      QCOMPARE(secim->currentIndex(), 0);
      liste->Getir();
      QCOMPARE(liste->model()->rowCount(), 2);
      // Index 1 is P01, which narrows the result to its own sale.
      secim->setCurrentIndex(1);
      liste->Getir();
      QCOMPARE(liste->model()->rowCount(), 1);
    }
  }
};

QTEST_MAIN(PencerelerTest)
#include "PencerelerTest.moc"
