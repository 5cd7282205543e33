/*
 * Fills a test database with the demo generator twice and checks the open requests it leaves.
 * Their list, turned into strings, holds three entries and stays the same after the second fill,
 * so filling again adds nothing. Then, for each customer and window in the table of cases, the
 * delivery-note query must return exactly one line. Finally, tb_siparis_temp must hold rows once
 * those queries have run.
 */
#include "db/Statement.h"
#include "demo/DemoUretici.h"
#include "orders/IrsaliyeSorgulari.h"
#include "orders/SiparisBakiyeIslemleri.h"
#include "support/TestVeritabani.h"

#include <QTest>

// The demo's open requests point at open order lines, so each can be carried out from the
// office's list; a second run adds nothing.
class DemoIrsaliyeTest : public QObject {
  Q_OBJECT

  static QStringList talepler(Connection &db) {
    // Joins customer, order, part and action of each request with '|', so whole lists compare as
    // plain string lists; the row order acikTalepler returns is part of what the comparison at the
    // second fill holds.
    const ResultSet r = SiparisBakiyeIslemleri::acikTalepler(db);
    QStringList liste;
    for (int i = 0; i < r.size(); ++i)
      liste << QStringList{r.row(i).text(QStringLiteral("cari_kod")), r.row(i).text(QStringLiteral("siparis_no")),
                           r.row(i).text(QStringLiteral("stok_kodu")), r.row(i).text(QStringLiteral("islem"))}
                   .join(u'|');
    return liste;
  }

private slots:
  void taleplerAcikSatirlaraBaglidir() {
    TestVeritabani tv;
    DemoUretici::Boyut boyut;
    boyut.parcaSayisi = 400;
    DemoUretici::doldur(tv.sahip(), boyut);
    const QStringList ilk = talepler(tv.db());
    QCOMPARE(ilk.size(), 3);
    // A second fill over the same database must leave the list equal, order included, which rules
    // out duplicated requests.
    DemoUretici::doldur(tv.sahip(), boyut);
    QCOMPARE(talepler(tv.db()), ilk);

    const struct {
      const char *cari;
      IrsaliyeSorgulari::Pencere pencere;
      int adet;
    } vakalar[] = {{"BAYI01", IrsaliyeSorgulari::Pencere::Irsaliye, 1},
                   {"BAYI01", IrsaliyeSorgulari::Pencere::Kapatma, 1},
                   {"BAYI02", IrsaliyeSorgulari::Pencere::Irsaliye, 1}};
    // Each case must yield exactly adet lines for that customer in that window, with the empty
    // string passed for the third argument.
    for (const auto &v : vakalar)
      QCOMPARE(IrsaliyeSorgulari::satirlar(tv.db(), v.pencere, QString(), QString::fromUtf8(v.cari), true)->size(),
               v.adet);
    // At least one row must be in tb_siparis_temp after the window queries above.
    QVERIFY(Statement(tv.db(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparis_temp"))
                .open()
                .first()
                .integer(QStringLiteral("n")) > 0);
  }
};

QTEST_MAIN(DemoIrsaliyeTest)
#include "DemoIrsaliyeTest.moc"
