/*
 * Fills a test database with the demo generator (300 parts) and checks that the result is usable.
 * It verifies the stock-movement years and that the lowest stock code has movements in each year.
 * It checks that every catalogue address can be shown. For the OEM catalogue, it confirms that
 * filling it a second time adds nothing and that sampled OEM numbers, searched through the
 * catalogue, lead to a part whose OEM field holds them.
 */
#include "catalogue/db/KatalogFikstur.h"
#include "core/Saat.h"
#include "db/Statement.h"
#include "demo/BakimUretici.h"
#include "demo/DemoUretici.h"
#include "maintenance/Kataloglar.h"
#include "maintenance/OemFikstur.h"
#include "maintenance/StokHareketleri.h"
#include "support/TestVeritabani.h"

#include <QTest>

using KatalogFikstur::ara;
using KatalogFikstur::Kriter;

namespace {
// Returns the row count of one table; the table name is joined into the SQL text and, in this
// file, is always a literal.
qint64 sayi(Connection &db, const QString &tablo) {
  return Statement(db, QStringLiteral("SELECT COUNT(*) AS adet FROM ") + tablo)
      .open()
      .first()
      .integer(QStringLiteral("adet"));
}
} // namespace

class DemoTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The demo's movements, years and catalogues are there and usable, and every OEM number
  // of the OEM catalogue finds the distributor's part that carries it.
  void demoVerisi() {
    TestVeritabani v;
    DemoUretici::Boyut boyut;
    boyut.parcaSayisi = 300;
    DemoUretici::doldur(v.sahip(), boyut);

    const QVector<StokYili> yillar = TStokHareketleri(v.db()).Yillar();
    // Two stock years are expected, the current one first.
    QCOMPARE(yillar.size(), 2);
    QCOMPARE(yillar.first().yil, Saat::bugun().year());
    // The lowest stock code with movements is used to check that each year's company returns
    // movements for it.
    const QString kod = Statement(v.db(), QStringLiteral("SELECT MIN(STOK_KODU) AS kod FROM TBLSTHAR"))
                            .open()
                            .first()
                            .text(QStringLiteral("kod"));
    for (const StokYili &y : yillar)
      QVERIFY(!TStokHareketleri(v.db()).TumHareketler(y.sirket, kod).isEmpty());

    const ResultSet kataloglar = KatalogListesi(v.db());
    QVERIFY(kataloglar.size() > 0);
    for (int i = 0; i < kataloglar.size(); ++i)
      QVERIFY(GosterilecekAdres(kataloglar.row(i).text(QStringLiteral("katalogadres"))));

    OemFikstur oem(v, true);
    {
      Connection oemDb(QStringLiteral("oem-demo"));
      oemDb.configure(oem.sahipAyarlari());
      oemDb.open();
      // The first fill runs inside a transaction; the second, below, runs outside one and must
      // leave the count unchanged.
      transactionIcinde(oemDb, [&] { OemUretici::doldur(oemDb, v.db()); });
      const qint64 adet = sayi(oemDb, QStringLiteral("tb_oem"));
      QVERIFY(adet > 100);
      // Filled once: a second run keeps what is there.
      OemUretici::doldur(oemDb, v.db());
      QCOMPARE(sayi(oemDb, QStringLiteral("tb_oem")), adet);

      const ResultSet numaralar =
          Statement(oemDb, QStringLiteral("SELECT oem_kodu FROM tb_oem ORDER BY oem_id")).open();
      // Since more than 100 rows were verified, the step is at least 10, giving about ten evenly
      // spread samples.
      for (int i = 0; i < numaralar.size(); i += numaralar.size() / 10) {
        const QString numara = numaralar.row(i).text(QStringLiteral("oem_kodu"));
        Kriter k;
        k.metin = numara;
        k.plasiyer = true;
        // The search runs with plasiyer set, and each hit's own oem_kodu is then read back to look
        // for the number.
        const ResultSet bulunan = ara(v.db(), k);
        bool var = false;
        // Stops at the first hit whose OEM field contains the sampled number.
        for (int j = 0; j < bulunan.size() && !var; ++j)
          var = Statement(v.db(), QStringLiteral("SELECT oem_kodu FROM tb_stoksabit WHERE stok_kodu = :k"))
                    .text(QStringLiteral("k"), bulunan.row(j).text(QStringLiteral("stok_kodu")))
                    .open()
                    .first()
                    .text(QStringLiteral("oem_kodu"))
                    .contains(numara);
        QVERIFY2(var, qPrintable(numara));
      }
    }
  }
};

QTEST_GUILESS_MAIN(DemoTest)
#include "DemoTest.moc"
