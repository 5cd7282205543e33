/*
 * Checks the helpers that make list grids readable: the two-line caption width, cell sizing that
 * wraps names but keeps right-aligned numbers on one line, column widths fitted to the values and
 * captions of each opened result, tooltips for cut captions, and a label shown inside the grid for
 * an empty result. The Grid fixture opens results through ac, so one test can follow a single grid
 * across several results.
 */
#include "ui/OkunurGrid.h"
#include "ui/BosSonucYazisi.h"
#include "ui/TListeModeli.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace {

// A grid of the kit over one name, one amount and one quantity column, all designed
// too narrow for their values.
struct Grid {
  // Each column entry gives two names, the caption, the cell format and the designed width; the
  // captions differ from the values, so header width and content width are checked apart.
  Grid()
      : model({{QStringLiteral("ad"), QStringLiteral("ad"), QStringLiteral("ÜRÜN ADI"), HucreBicimi::Metin, 20},
               {QStringLiteral("fiyat"), QStringLiteral("fiyat"), QStringLiteral("KDV DAHİL NET MALİYET"),
                HucreBicimi::Tutar, 20},
               {QStringLiteral("adet"), QStringLiteral("adet"), QStringLiteral("Adet"), HucreBicimi::Tam, 20}}) {
    // The grid is created with no parent, which is why the destructor below has to delete it.
    grid = ListeGridi(&model, QStringLiteral("grdDeneme"), nullptr);
    grid->setWordWrap(true);
    grid->resize(800, 300);
  }
  ~Grid() { delete grid; }
  // Each call opens a new ResultSet with the three field names in column order and replaces the
  // previous result, so tests can check what survives from one result to the next.
  void ac(QVector<QVector<QVariant>> satirlar) {
    model.Ac(ResultSet({QStringLiteral("ad"), QStringLiteral("fiyat"), QStringLiteral("adet")}, std::move(satirlar)));
  }
  TListeModeli model;
  QTableView *grid = nullptr;
};

} // namespace

class OkunurGridTest : public QObject {
  Q_OBJECT

private slots:
  // Each row gives a caption and the part whose width the two-line width must equal: a single word
  // counts as a whole, the four-word caption splits into KDV DAHİL over NET MALİYET and the wider
  // half counts, and an over-long word takes a line of its own.
  void ikiSatirGenisligi_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("enGenisParca");
    QTest::newRow("tek sözcük") << "Adet"
                                << "Adet";
    QTest::newRow("ortadan bölünür") << "KDV DAHİL NET MALİYET"
                                     << "NET MALİYET";
    QTest::newRow("uzun sözcük kendi satırında") << "MİN. SİPARİŞADEDİUZUN"
                                                 << "SİPARİŞADEDİUZUN";
  }
  void ikiSatirGenisligi() {
    QFETCH(QString, metin);
    QFETCH(QString, enGenisParca);
    // A fixed font gives both sides of the comparison the same metrics, whatever the application
    // font is.
    const QFontMetrics olcu(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));
    QCOMPARE(IkiSatirGenisligi(olcu, metin), olcu.horizontalAdvance(enGenisParca));
  }

  void sayiHucresiTekSatirdaKalir() {
    // An amount with its currency, right-aligned as every number is, beside a name.
    QStandardItemModel model(1, 2);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("FREN BALATASI ÖN TAKIM")));
    auto *tutar = new QStandardItem(QStringLiteral("3.969,66 TL"));
    tutar->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    model.setItem(0, 1, tutar);
    QTableView grid;
    grid.setModel(&model);
    grid.setWordWrap(true);
    OkunurGrid(&grid);
    // Asks the grid's delegate how tall a cell would be if squeezed to 30 pixels with wrapping on;
    // the 200-pixel height leaves room, so only the wrapping decides the result.
    const auto darHucreYuksekligi = [&grid, &model](int kolon) {
      QStyleOptionViewItem secenek;
      secenek.initFrom(&grid);
      secenek.font = grid.font();
      secenek.rect = QRect(0, 0, 30, 200);
      secenek.features = QStyleOptionViewItem::WrapText;
      const QModelIndex hucre = model.index(0, kolon);
      return grid.itemDelegateForIndex(hucre)->sizeHint(secenek, hucre).height();
    };
    const int tekSatir = QFontMetrics(grid.font()).height();
    // The name wraps onto more than two lines, while the right-aligned amount stays within one
    // line's height even though it cannot fit in 30 pixels.
    QVERIFY(darHucreYuksekligi(0) > 2 * tekSatir);
    QVERIFY(darHucreYuksekligi(1) < 2 * tekSatir);
  }

  void kolonIcerigeVeBasligaGoreGenisler() {
    Grid g;
    // The amount and quantity are checked in their displayed form, 3969.66 as 3.969,66 and 1250 as
    // 1.250, each of which must be narrower than its column.
    g.ac({{QStringLiteral("FREN BALATASI ÖN TAKIM"), 3969.66, 1250}});
    const QFontMetrics olcu(g.grid->font());
    for (const auto &[kolon, metin] : {std::pair{0, QStringLiteral("FREN BALATASI ÖN TAKIM")},
                                       std::pair{1, QStringLiteral("3.969,66")}, std::pair{2, QStringLiteral("1.250")}})
      QVERIFY2(g.grid->columnWidth(kolon) > olcu.horizontalAdvance(metin), qPrintable(metin));
    // The caption is shown on two lines, not cut.
    const QFontMetrics baslik(g.grid->horizontalHeader()->font());
    // The amount column must at least hold the wider half of its caption, shown on two lines.
    QVERIFY(g.grid->columnWidth(1) >= IkiSatirGenisligi(baslik, QStringLiteral("KDV DAHİL NET MALİYET")));
    QVERIFY(g.grid->columnWidth(2) >= baslik.horizontalAdvance(QStringLiteral("Adet")));

    // A column widened by the user is not narrowed by the next, shorter result.
    g.grid->setColumnWidth(0, 500);
    // A shorter name needs far less than 500 pixels, so keeping 500 shows that fitting a new
    // result does not narrow a width the user set.
    g.ac({{QStringLiteral("FİLTRE"), 1.5, 1}});
    QCOMPARE(g.grid->columnWidth(0), 500);
  }

  void kesikBaslikIpucundaTamGorunur() {
    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("KDV DAHİL NET MALİYET"), QStringLiteral("Adet")});
    QTableView grid;
    grid.setModel(&model);
    OkunurGrid(&grid);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // At 20 pixels the first caption is cut, and the help event is aimed 5 pixels inside that
    // section of the header viewport.
    grid.setColumnWidth(0, 20);
    QHeaderView *baslik = grid.horizontalHeader();
    QHelpEvent ipucu(QEvent::ToolTip, QPoint(baslik->sectionViewportPosition(0) + 5, 5),
                     baslik->viewport()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(baslik->viewport(), &ipucu);
    // QTRY_COMPARE keeps polling because the tooltip may appear only after events are processed;
    // hiding it afterwards stops it lingering.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("KDV DAHİL NET MALİYET"));
    QToolTip::hideText();
  }

  void bosSonucGridinIcindeYazilir() {
    Grid g;
    QLabel *yazi =
        BosSonucYazisi(g.grid, QStringLiteral("Kayıt yok."), [&g] { return g.model.Acik() && !g.model.SatirVar(); });
    g.grid->show();
    // Before any result is open the predicate is false, so the label starts hidden; the test
    // expects the label to follow each ac and Kapat with no further call.
    QVERIFY(!yazi->isVisible());
    g.ac({});
    QVERIFY(yazi->isVisible());
    QCOMPARE(yazi->text(), QStringLiteral("Kayıt yok."));
    g.ac({{QStringLiteral("FİLTRE"), 1.5, 1}});
    QVERIFY(!yazi->isVisible());
    g.ac({});
    // Closing after an empty result hides the label again, because the predicate also needs the
    // model to be open.
    g.model.Kapat();
    QVERIFY(!yazi->isVisible());
  }
};

QTEST_MAIN(OkunurGridTest)
#include "OkunurGridTest.moc"
