#include "presence/KendiVarligi.h"
#include "core/Saat.h"
#include "db/Statement.h"
#include "session/TProgramUser.h"
#include "support/TestKullanicisi.h"
#include "support/TestVeritabani.h"

#include <QTest>

namespace {
const QDateTime Baslangic(QDate(2026, 3, 9), QTime(10, 0));

TProgramUser kullanici(bool plasiyer) {
  return plasiyer ? TestKullanicisi::Plasiyer() : TestKullanicisi::Musteri().terminal(2);
}

// Who the online list shows now, as "code/terminal".
QStringList cevrimici(Connection &db) {
  const ResultSet liste = Statement(db, QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"))
                              .null(QStringLiteral("PLASIYERKODU"), QMetaType::QString)
                              .text(QStringLiteral("COMPANY"), QStringLiteral("Torvak"))
                              .open();
  QStringList kimler;
  for (int i = 0; i < liste.size(); ++i)
    kimler.append(liste.row(i).text(QStringLiteral("cari_kod")) + QLatin1Char('/') +
                  liste.row(i).text(QStringLiteral("UTERM")));
  return kimler;
}

QList<QDateTime> baslangiclar(Connection &db) {
  const ResultSet r = Statement(db, QStringLiteral("SELECT UTIME FROM TB_OTURUM ORDER BY INCKEYNO")).open();
  QList<QDateTime> zamanlar;
  for (int i = 0; i < r.size(); ++i)
    zamanlar.append(r.row(i).dateTime(QStringLiteral("UTIME")));
  return zamanlar;
}

void ilerle(int saniye) { Saat::sabitle(Saat::simdi().addSecs(saniye)); }
} // namespace

// Without a service host the workstation keeps its own row in the online list fresh; a
// service host that answers takes the job over.
class KendiVarligiTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void init() { Saat::sabitle(Baslangic); }
  void cleanup() { Saat::sabitle(std::nullopt); }

  // A customer under his code and terminal, a salesman under his own code (as the hello
  // line has it); the row stays one row with its start kept while the ticks come, leaves
  // the list when a service host answers and comes back when none does.
  void cevrimiciListesi_data() {
    QTest::addColumn<bool>("plasiyer");
    QTest::addColumn<QString>("gorunen");
    QTest::newRow("müşteri") << false << "BAYI01/2";
    QTest::newRow("plasiyer") << true << "PLS01/1";
  }
  void cevrimiciListesi() {
    QFETCH(bool, plasiyer);
    QFETCH(QString, gorunen);
    TestVeritabani v;
    const TProgramUser k = kullanici(plasiyer);
    KendiVarligi varlik(
        v.db(), k, [] { return QStringLiteral("Torvak"); }, QStringLiteral("1.0.0.7"),
        [] { return QStringLiteral("10.0.0.5"); });
    QVERIFY(cevrimici(v.db()).isEmpty());
    varlik.Tik(false);
    QCOMPARE(cevrimici(v.db()), QStringList{gorunen});
    // Ten minutes of keep-alives: still there, one row, counting from the first.
    for (int i = 0; i < 10; ++i) {
      ilerle(60);
      varlik.Tik(false);
    }
    QCOMPARE(cevrimici(v.db()), QStringList{gorunen});
    QCOMPARE(baslangiclar(v.db()), QList<QDateTime>{Baslangic});
    const Row satir = Statement(v.db(), QStringLiteral("SELECT UIP, UVERSIYON FROM TB_OTURUM")).open().first();
    QCOMPARE(satir.text(QStringLiteral("UIP")), QStringLiteral("10.0.0.5"));
    QCOMPARE(satir.text(QStringLiteral("UVERSIYON")), QStringLiteral("1.0.0.7"));

    varlik.Tik(true);
    QVERIFY(baslangiclar(v.db()).isEmpty());
    ilerle(60);
    varlik.Tik(false);
    QCOMPARE(baslangiclar(v.db()), QList<QDateTime>{Saat::simdi()});
    varlik.Kapat();
    QVERIFY(baslangiclar(v.db()).isEmpty());
  }

  // A row the same workstation left behind (the program was killed) gives way to a new
  // session; another workstation's row is left alone, also when this one closes.
  void eskiSatirVeBaskalari() {
    TestVeritabani v;
    for (const auto &[terminal, dakika] : {std::pair{2, 300}, std::pair{3, 1}})
      Statement(v.db(), QStringLiteral("INSERT INTO TB_OTURUM (CARI_KOD, FIRMA, UIP, UTERM, UVERSIYON, UTIME, SONPING) "
                                       "VALUES ('BAYI01', 'Torvak', '10.0.0.5', :t, '1.0.0.7', :bas, :ping)"))
          .integer(QStringLiteral("t"), terminal)
          .dateTime(QStringLiteral("bas"), Baslangic.addSecs(-60 * dakika))
          .dateTime(QStringLiteral("ping"), Baslangic.addSecs(-60 * dakika + 30))
          .execute();
    const TProgramUser k = kullanici(false);
    KendiVarligi varlik(
        v.db(), k, [] { return QStringLiteral("Torvak"); }, QStringLiteral("1.0.0.7"),
        [] { return QStringLiteral("10.0.0.5"); });
    varlik.Tik(false);
    QCOMPARE(baslangiclar(v.db()), (QList<QDateTime>{Baslangic.addSecs(-60), Baslangic}));
    QCOMPARE(cevrimici(v.db()), (QStringList{"BAYI01/3", "BAYI01/2"}));
    varlik.Kapat();
    QCOMPARE(cevrimici(v.db()), QStringList{"BAYI01/3"});
  }

  // A write that fails never reaches the user; the next tick writes the row.
  void hataGosterilmez() {
    TestVeritabani v;
    const TProgramUser k = kullanici(false);
    KendiVarligi varlik(
        v.db(), k, [] { return QStringLiteral("Torvak"); }, QStringLiteral("1.0.0.7"),
        [] { return QStringLiteral("10.0.0.5"); });
    v.hataEkle(QStringLiteral("BEFORE INSERT ON TB_OTURUM"));
    varlik.Tik(false);
    QVERIFY(!varlik.kimlik());
    QVERIFY(baslangiclar(v.db()).isEmpty());
    v.hataKaldir(QStringLiteral("BEFORE INSERT ON TB_OTURUM"));
    ilerle(60);
    varlik.Tik(false);
    QCOMPARE(cevrimici(v.db()), QStringList{"BAYI01/2"});
  }
};

QTEST_GUILESS_MAIN(KendiVarligiTest)
#include "KendiVarligiTest.moc"
