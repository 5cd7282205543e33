/*
 * Builds the demo data set at a fixed clock and checks that each analysis list query returns rows
 * from it. The clock is pinned before the connection's clock sync and before the demo is
 * generated, so date-bound lists such as the last seven days of incoming stock and the
 * year-to-date order figures find the demo's records. Cleanup unpins the clock after each test.
 */
#include "analysis/AnalizListeleri.h"
#include "core/Saat.h"
#include "demo/DemoUretici.h"
#include "support/TestVeritabani.h"

#include <QTest>

// The demo gives every analysis list something to show, the online customers at the
// demo's own clock (their keep-alives are those of the moment the demo was built).
class DemoAnalizTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Runs after each test function, so a failing check cannot leave the clock fixed for later
  // tests.
  void cleanup() { Saat::sabitle(std::nullopt); }

  void herListeDolu() {
    Saat::sabitle(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    TestVeritabani v;
    Connection &db = v.db();
    db.syncClock();
    DemoUretici::doldur(v.sahip(), DemoUretici::Boyut{400});
    using namespace AnalizListeleri;
    const QDate bugun = Saat::bugun(), yilBasi(2026, 1, 1);
    const QString cari = QStringLiteral("BAYI01");
    const QList<std::pair<const char *, ResultSet>> listeler{
        {"BugunGiren", BugunGiren(db, cari, bugun.addDays(-7), bugun)},
        {"CokSatan", CokSatan(db, cari)},
        {"HareketsizStok", HareketsizStok(db, cari, 30)},
        {"FiyatiDegisen", FiyatiDegisen(db, cari, 10)},
        {"KritikStok", KritikStok(db)},
        {"CariMarkaAnaliz", CariMarkaAnaliz(db, cari)},
        {"CariMarkaAnalizDetay", CariMarkaAnalizDetay(db, cari)},
        {"PlsMarkaAnaliz", PlsMarkaAnaliz(db, QStringLiteral("P01"), 1, 12)},
        {"SiparisAnaliz", SiparisAnaliz(db, QString(), yilBasi, bugun)},
        {"SiparisAnalizDetay", SiparisAnalizDetay(db, QString(), yilBasi, bugun)},
        {"PlasiyerPrim", PlasiyerPrim(db, QStringLiteral("P01"), yilBasi, bugun)},
        {"PlsOdemeAnalizi", PlsOdemeAnalizi(db, QString(), 1, 12)},
        {"SevkeHazir", SevkeHazir(db)},
        {"SevkEdilemeyen", SevkEdilemeyen(db)},
        {"OnlineMusteri", OnlineMusteri(db, QStringLiteral("P01"), QStringLiteral("Torvak"))},
    };
    for (const auto &[ad, sonuc] : listeler)
      QVERIFY2(!sonuc.isEmpty(), ad);
    // Row index 3 must exist, so the payment analysis over months one to twelve needs at least
    // four rows.
    QVERIFY(PlsOdemeAnalizi(db, QString(), 1, 12).row(3).real(QStringLiteral("MIKTAR")) > 0);
    // Each part that cannot be shipped is on order from the supplier.
    const ResultSet sevkEdilemeyen = SevkEdilemeyen(db);
    for (int i = 0; i < sevkEdilemeyen.size(); ++i)
      QVERIFY(sevkEdilemeyen.row(i).real(QStringLiteral("stok_satsipmik")) > 0);
    // With no salesman and no company filter, exactly three customers count as online at the fixed
    // moment.
    QCOMPARE(OnlineMusteri(db, QString(), QString()).size(), 3);
  }
};

QTEST_GUILESS_MAIN(DemoAnalizTest)
#include "DemoAnalizTest.moc"
