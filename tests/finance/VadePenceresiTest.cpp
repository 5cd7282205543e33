#include "core/Saat.h"
#include "finance/TFrmVade.h"
#include "ui/GridFiltresi.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTableView>
#include <QTest>

// The calculator's window: the base date is free until the first amount is left, then
// locked until "Baz Tarih Değiştir"; the bottom boxes follow the last row.
class VadePenceresiTest : public QObject {
  Q_OBJECT

private slots:
  void cleanup() { Saat::sabitle(std::nullopt); }

  void girisVeBazDegisimi() {
    const QDate bugun(2026, 3, 20);
    Saat::sabitle(bugun.startOfDay());
    TFrmVade p;
    QCOMPARE(p.windowTitle(), QStringLiteral("Vade Tarihi Hesaplama"));
    QCOMPARE(p.lblOrtVade()->text(), QStringLiteral("20.03.2026"));
    p.dtBaz()->setDate(QDate(2026, 3, 1));

    // A zero amount adds nothing but still locks the base date and resets the entry.
    p.dtVade()->setDate(QDate(2026, 4, 1));
    p.numTutarExit();
    QVERIFY(!p.dtBaz()->isEnabled());
    QCOMPARE(p.hesap().satirlar().size(), 0);
    QCOMPARE(p.dtVade()->date(), bugun);

    p.dtVade()->setDate(QDate(2026, 3, 11));
    p.numTutar()->setValue(1000);
    p.numTutarExit();
    p.dtVade()->setDate(QDate(2026, 3, 31));
    p.numTutar()->setValue(3000);
    p.numTutarExit();
    QCOMPARE(p.numTutar()->value(), 0.0);
    QCOMPARE(p.lblToplam()->text(), QStringLiteral("4.000,00"));
    QCOMPARE(p.lblOrtGun()->text(), QStringLiteral("25"));
    QCOMPARE(p.lblOrtVade()->text(), QStringLiteral("26.03.2026"));
    QCOMPARE(p.grid()->model()->rowCount(), 2);
    QCOMPARE(p.grid()->model()->index(1, 4).data().toString(), QStringLiteral("26.03.2026"));

    p.btnBazTarihDegistirClick();
    QVERIFY(p.dtBaz()->isEnabled());
    p.dtBaz()->setDate(QDate(2026, 3, 6));
    p.dtBazExit();
    QVERIFY(!p.dtBaz()->isEnabled());
    QCOMPARE(p.lblOrtGun()->text(), QStringLiteral("20"));
    QCOMPARE(p.lblOrtVade()->text(), QStringLiteral("26.03.2026"));

    p.grid()->setCurrentIndex(p.grid()->model()->index(0, 0));
    p.acSatirSilExecute();
    QCOMPARE(p.lblToplam()->text(), QStringLiteral("3.000,00"));
    QCOMPARE(p.lblOrtGun()->text(), QStringLiteral("25"));
    p.acSatirSilExecute();
    QCOMPARE(p.lblToplam()->text(), QStringLiteral("0,00"));
    QCOMPARE(p.lblOrtVade()->text(), QStringLiteral("20.03.2026"));

    p.btnTemizleClick();
    QVERIFY(p.dtBaz()->isEnabled());
    QCOMPARE(p.hesap().satirlar().size(), 0);
  }

  // With the filter row in use "Satır Sil" takes the payment the grid shows focused, not
  // the one at the same place among all payments; with every row filtered away, none.
  void filtreliSatirSil() {
    Saat::sabitle(QDate(2026, 3, 1).startOfDay());
    TFrmVade p;
    for (const auto &[vade, tutar] : {std::pair{QDate(2026, 3, 11), 1000.0}, std::pair{QDate(2026, 3, 31), 3000.0},
                                      std::pair{QDate(2026, 3, 15), 500.0}}) {
      p.dtVade()->setDate(vade);
      p.numTutar()->setValue(tutar);
      p.numTutarExit();
    }
    p.filtre()->setText(QStringLiteral("31.03"));
    QCOMPARE(p.grid()->model()->rowCount(), 1);
    p.grid()->setCurrentIndex(p.grid()->model()->index(0, 0));
    p.acSatirSilExecute();
    QCOMPARE(p.lblToplam()->text(), QStringLiteral("1.500,00"));
    QCOMPARE(p.hesap().satirlar().first().tutar, 1000.0);

    p.filtre()->setText(QStringLiteral("yok"));
    p.acSatirSilExecute();
    QCOMPARE(p.hesap().satirlar().size(), 2);
    p.filtre()->clear();
    QCOMPARE(p.grid()->model()->rowCount(), 2);
  }
};

QTEST_MAIN(VadePenceresiTest)
#include "VadePenceresiTest.moc"
