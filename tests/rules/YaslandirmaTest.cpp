/*
 * Runs each shared ageing case through yaslandirmaToplami. Each movement's day offset becomes a
 * due date counted from one fixed day, and that same day is passed as today, so results never
 * depend on the clock.
 */
#include "rules/Yaslandirma.h"
#include "rules/KuralVakalari.h"

#include <QTest>

namespace {
const QDate Bugun(2025, 6, 30);
}

class YaslandirmaTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void vadesiGecmis_data() {
    QTest::addColumn<int>("vaka");
    for (int i = 0; i < YaslandirmaVakalari.size(); ++i)
      QTest::newRow(YaslandirmaVakalari.at(i).vaka) << i;
  }

  void vadesiGecmis() {
    QFETCH(int, vaka);
    const YaslandirmaVakasi &v = YaslandirmaVakalari.at(vaka);
    QList<YaslandirmaHareketi> hareketler;
    for (const auto &[vadeGunu, borc] : v.hareketler)
      hareketler.append({Bugun.addDays(vadeGunu), borc});
    const double sonuc = yaslandirmaToplami(hareketler, v.bakiye, v.altGun, v.ustGun, Bugun);
    // Doubles are compared within 1e-9, and on failure the actual sum is printed with four
    // decimals.
    QVERIFY2(qAbs(sonuc - v.beklenen) < 1e-9, qPrintable(QString::number(sonuc, 'f', 4)));
  }
};

QTEST_GUILESS_MAIN(YaslandirmaTest)
#include "YaslandirmaTest.moc"
