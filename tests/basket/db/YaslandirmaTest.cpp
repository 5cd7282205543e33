/*
 * Checks af_YaslandirmaToplami, which spreads a customer's balance over its newest debits in
 * TBLCAHAR. It returns the part whose due date is more than a given number of days past, and
 * leaves out debts overdue beyond its last argument. Movements are written with dates counted from
 * Bugun, and the clock is fixed to noon of that day for the whole class, so today in the code
 * under test matches those offsets. Each data row gets its own TestVeritabani. uyariSorgusu runs
 * the same function inside the warning query over VW_CARIBAKIYE.
 */
#include "core/Saat.h"
#include "db/Statement.h"
#include "support/TestVeritabani.h"

#include <QTest>

namespace {
const QDate Bugun(2025, 6, 30);

// A movement, its dates counted in days from today.
struct Hareket {
  // Offsets in days from Bugun; negative values lie in the past.
  int tarih, vade;
  double borc, alacak;
};

// Rows are inserted one at a time, so their order is the record order that decides which of two
// same-date debits is newer.
void yaz(Connection &db, const QString &cari, const QList<Hareket> &hareketler) {
  for (const Hareket &h : hareketler)
    Statement(db, "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) "
                  "VALUES (:cari, :tarih, :vade, :borc, :alacak)")
        .text("cari", cari)
        .date("tarih", Bugun.addDays(h.tarih))
        .date("vade", Bugun.addDays(h.vade))
        .real("borc", h.borc)
        .real("alacak", h.alacak)
        .execute();
}

// Oldest first: debit 100, debit 80, payment 80, debit 50 (balance 150). The balance is
// the debit 50, the debit 80 and 20 of the debit 100, due 10, 45 and 90 days ago.
const QList<Hareket> Ornek = {{-120, -90, 100, 0}, {-80, -45, 80, 0}, {-60, -60, 0, 80}, {-40, -10, 50, 0}};
} // namespace

// Lets a list of movements be used as a QTest data column.
Q_DECLARE_METATYPE(QList<Hareket>)

class YaslandirmaTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The clock is fixed so dates worked out against today agree with the offsets; cleanupTestCase
  // releases it.
  void initTestCase() { Saat::sabitle(QDateTime(Bugun, QTime(12, 0))); }
  void cleanupTestCase() { Saat::sabitle(std::nullopt); }

  void vadesiGecmis_data() {
    QTest::addColumn<QList<Hareket>>("hareketler");
    QTest::addColumn<double>("bakiye");
    QTest::addColumn<int>("gun");
    QTest::addColumn<double>("beklenen");
    // With the Ornek balance of 150: more than 30 days takes the debits due 45 and 90 days ago, 80
    // + 20 = 100; more than 60 takes only the 20; more than 0 takes all 150.
    QTest::newRow("30 günden fazla") << Ornek << 150.0 << 30 << 100.0;
    QTest::newRow("60 günden fazla") << Ornek << 150.0 << 60 << 20.0;
    QTest::newRow("vadesi geçen her şey") << Ornek << 150.0 << 0 << 150.0;
    QTest::newRow("bakiye en yeni borca eşit")
        << QList<Hareket>{{-50, -40, 70, 0}, {-45, -35, 120.25, 0}} << 120.25 << 30 << 120.25;
    QTest::newRow("eski borç kapanmış") << QList<Hareket>{{-50, -40, 70, 0}, {-45, -35, 120.25, 0}} << 120.25 << 36
                                        << 0.0;
    QTest::newRow("bakiye en yeni borçtan az") << QList<Hareket>{{-45, -35, 120.25, 0}} << 50.0 << 30 << 50.0;
    // A debt due today is not past 0 days, so the day count is strict.
    QTest::newRow("vadesi bugün") << QList<Hareket>{{-30, 0, 100, 0}} << 100.0 << 0 << 0.0;
    // A balance of 400 is the 100 due 15 days ago plus the 300 due 400 days ago; the first is not
    // past 30 and the second lies beyond 360, so nothing is counted.
    QTest::newRow("360 günü aşan") << QList<Hareket>{{-500, -400, 300, 0}, {-20, -15, 100, 0}} << 400.0 << 30 << 0.0;
    // Same date: the later record is the newer debt, whatever its due date.
    QTest::newRow("aynı gün, kayıt sırası")
        << QList<Hareket>{{-50, -5, 60, 0}, {-50, -45, 40, 0}} << 40.0 << 30 << 40.0;
    // A balance above all debits counts in full (80 against one debit of 50); with no movements at
    // all the result is 0 whatever the balance.
    QTest::newRow("hareketlerden büyük bakiye") << QList<Hareket>{{-100, -70, 50, 0}} << 80.0 << 30 << 80.0;
    QTest::newRow("borç yok") << QList<Hareket>{{-100, -70, 50, 0}, {-90, -90, 0, 50}} << 0.0 << 30 << 0.0;
    QTest::newRow("hareket yok") << QList<Hareket>{} << 500.0 << 30 << 0.0;
  }

  void vadesiGecmis() {
    QFETCH(QList<Hareket>, hareketler);
    QFETCH(double, bakiye);
    QFETCH(int, gun);
    QFETCH(double, beklenen);
    TestVeritabani v;
    yaz(v.sahip(), "BAYI05", hareketler);
    // Another customer's old debt, which must not leak into BAYI05's result.
    yaz(v.sahip(), "BAYI06", {{-300, -300, 999, 0}});
    const double sonuc = Statement(v.db(), "SELECT af_YaslandirmaToplami(:cari, :bakiye, :gun, 360) AS s")
                             .text("cari", "BAYI05")
                             .real("bakiye", bakiye)
                             .integer("gun", gun)
                             .open()
                             .first()
                             .real("s");
    // The actual value goes into the failure message, which the tolerance check alone would not
    // show.
    QVERIFY2(qAbs(sonuc - beklenen) < 1e-9, qPrintable(QString::number(sonuc)));
  }

  // The overdue warning's statement as the program runs it.
  void uyariSorgusu() {
    TestVeritabani v;
    yaz(v.sahip(), "BAYI05", Ornek);
    // BAYI07 owes 100.5 and has paid 100, leaving 0.5, which the BAKIYE > 1 filter removes.
    yaz(v.sahip(), "BAYI07", {{-100, -90, 100.5, 0}, {-10, -10, 0, 100}});
    auto sorgu = [&](const QString &cari) {
      return Statement(v.db(), "SELECT CARI_KOD,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,360) AS S1 FROM "
                               "VW_CARIBAKIYE where BAKIYE>1 and CARI_KOD=:CARIKOD")
          .text("CARIKOD", cari)
          .integer("VADE", 30)
          .open();
    };
    const ResultSet borclu = sorgu("BAYI05");
    QCOMPARE(borclu.size(), 1);
    // BAYI05's 150 with 30 days gives 100, as in the first data row.
    QCOMPARE(borclu.first().real("S1"), 100.0);
    QVERIFY(sorgu("BAYI07").isEmpty());
    // A customer with no movements gets no row.
    QVERIFY(sorgu("BAYI08").isEmpty());
    QCOMPARE(
        Statement(v.db(), "SELECT BAKIYE FROM VW_CARIBAKIYE WHERE CARI_KOD = 'BAYI07'").open().first().real("BAKIYE"),
        0.5);
  }
};

QTEST_GUILESS_MAIN(YaslandirmaTest)
#include "YaslandirmaTest.moc"
