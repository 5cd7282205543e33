#include "AcilFark.h"

#include <QTest>

Q_DECLARE_METATYPE(AcilFarkSatiri)

class AcilFarkTest : public QObject {
  Q_OBJECT

private slots:
  void acilFarki_data() {
    QTest::addColumn<QVector<AcilFarkSatiri>>("satirlar");
    QTest::addColumn<double>("fark");
    QTest::newRow("acil satır yok") << QVector<AcilFarkSatiri>{{false, 1000, 20}} << 0.0;
    QTest::newRow("yalnız acil satır, KDV ile") << QVector<AcilFarkSatiri>{{true, 1000, 20}, {false, 500, 20}} << 60.0;
    QTest::newRow("farklı KDV oranları") << QVector<AcilFarkSatiri>{{true, 100, 20}, {true, 100, 10}} << 11.5;
    // 33,33 × 1,18 × 0,05 = 1,966... and three such lines are summed before rounding.
    QTest::newRow("kuruşa yuvarlanır") << QVector<AcilFarkSatiri>{{true, 33.33, 18},
                                                                  {true, 33.33, 18},
                                                                  {true, 33.33, 18}}
                                       << 5.90;
    QTest::newRow("boş") << QVector<AcilFarkSatiri>{} << 0.0;
  }
  void acilFarki() {
    QFETCH(QVector<AcilFarkSatiri>, satirlar);
    QFETCH(double, fark);
    QCOMPARE(AcilFarki(satirlar), fark);
  }
};

QTEST_GUILESS_MAIN(AcilFarkTest)
#include "AcilFarkTest.moc"
