/*
 * Checks AcilFarki against a small table of lines, each flagged with a bool and carrying its own
 * line data, under a set of general discounts. The data slot builds the rows, and the test slot
 * fetches them and compares the result with the expected amount. Both sides are compared as
 * two-decimal text.
 */
#include "rules/AcilFark.h"

#include <QTest>

Q_DECLARE_METATYPE(AcilFarkSatiri)
Q_DECLARE_METATYPE(GenelIskontolar)

namespace {
// Turns a Kurus count into TL text with two decimals, e.g. 2261 → "22.61". Comparing text makes a
// failure show both amounts readably.
QString metin(Kurus t) { return QString::number(double(t.kurus()) / 100, 'f', 2); }
} // namespace

class AcilFarkTest : public QObject {
  Q_OBJECT

private slots:
  void acilFarki_data() {
    QTest::addColumn<QVector<AcilFarkSatiri>>("satirlar");
    QTest::addColumn<GenelIskontolar>("genel");
    QTest::addColumn<double>("fark");
    // The only line is not flagged, so the difference must be zero.
    QTest::newRow("acil satır yok") << QVector<AcilFarkSatiri>{{false, {1, 1000, {}, 20}}} << GenelIskontolar{} << 0.0;
    // 200 × 1.05 = 210: 12.00 more with its VAT.
    QTest::newRow("yalnız acil satır") << QVector<AcilFarkSatiri>{{true, {1, 200, {}, 20}}, {false, {1, 500, {}, 20}}}
                                       << GenelIskontolar{} << 12.0;
    // 139.57 × 1.05 = 146.5485: 3 × 146.5485 × 0.9 = 395.68 with VAT 79.14, against
    // 376.84 and 75.37.
    QTest::newRow("iskontolu satır, kendi yuvarlamasıyla")
        << QVector<AcilFarkSatiri>{{true, {3, 139.57, {10, 0, 0, 0, 0, 0}, 20}}} << GenelIskontolar{} << 22.61;
    // 210 after a 10 % general discount is 189 against 180: 9.00 plus its 20 % VAT, 1.80, gives
    // 10.80.
    QTest::newRow("genel iskonto da uygulanır")
        << QVector<AcilFarkSatiri>{{true, {1, 200, {}, 20}}} << GenelIskontolar{10, 0, 0} << 10.80;
  }
  void acilFarki() {
    QFETCH(QVector<AcilFarkSatiri>, satirlar);
    QFETCH(GenelIskontolar, genel);
    QFETCH(double, fark);
    // The expected double goes through the same 'f', 2 formatting as the Kurus result, so the two
    // strings match only when the amounts agree to the kuruş.
    QCOMPARE(metin(AcilFarki(satirlar, genel)), QString::number(fark, 'f', 2));
  }
};

QTEST_GUILESS_MAIN(AcilFarkTest)
#include "AcilFarkTest.moc"
