#include "core/Hatalar.h"
#include "db/Statement.h"
#include "support/ArizaliDisk.h"
#include "support/TestVeritabani.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <memory>

namespace {
// A test database whose connection can be lost on purpose: on the server its session is
// ended as a restart or a network cut would; on the embedded engine the disk under the
// file fails every read and write.
struct Ortam {
  Ortam() : disk(TestVeritabani::sunucuda() ? nullptr : std::make_unique<ArizaliDisk>()) {}
  void kopar() {
    if (disk) {
      disk->bozuk(true);
      return;
    }
    const qint64 pid = Statement(v.db(), QStringLiteral("SELECT pg_backend_pid() AS pid"))
                           .open()
                           .first()
                           .integer(QStringLiteral("pid"));
    Statement(v.sahip(), QStringLiteral("SELECT pg_terminate_backend(CAST(:pid AS integer), 5000) AS bitti"))
        .integer(QStringLiteral("pid"), pid)
        .open();
  }
  void onar() {
    if (disk)
      disk->bozuk(false);
  }
  std::unique_ptr<ArizaliDisk> disk; // before the database, so that its file stands on it
  TestVeritabani v;
};

// A write: on the embedded engine only writing reaches the disk once the pages are read.
void ekle(Connection &db) {
  Statement(db, QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE) "
                               "VALUES('KOPMA',1,'',0,0)"))
      .execute();
}

qint64 eklenen(Connection &db) {
  return Statement(db, QStringLiteral("SELECT COUNT(*) AS n FROM TB_ARAMA WHERE KULLID = 'KOPMA'"))
      .open()
      .first()
      .integer(QStringLiteral("n"));
}
} // namespace

// The check before every search keeps a healthy connection and notices a lost one; a lost
// connection is known by the connection's state and the error's class, and the statements
// after it reopen it by themselves, on both engines.
class BaglantiKontroluTest : public QObject {
  Q_OBJECT

private slots:
  void saglamBaglantiKorunur() {
    TestVeritabani v;
    Connection &db = v.db();
    // A temporary table lives as long as the session: it outlives the check only when the
    // connection was kept.
    Statement(db, QStringLiteral("CREATE TEMP TABLE t_oturum (n INTEGER)")).execute();
    QVERIFY(db.answers());
    QVERIFY(db.answers());
    QVERIFY(Statement(db, QStringLiteral("SELECT COUNT(*) AS n FROM t_oturum")).open().first().integer("n") == 0);
  }

  // The first failure says by its class that the connection is gone, whatever its text;
  // the next statement opens it again, announces the reopening to the listeners (which may
  // run statements on it) and runs. Before, only the first error's text was recognised and
  // every later statement failed with an empty message.
  void kopanBaglantiKendiligindenAcilir() {
    Ortam o;
    Connection &db = o.v.db();
    QList<bool> acilislar;
    db.addOpenedListener([&](Connection &c, bool yeniden) {
      acilislar << yeniden;
      QCOMPARE(Statement(c, QStringLiteral("SELECT 1 AS bir")).open().first().integer(QStringLiteral("bir")), 1);
    });
    o.kopar();
    QVERIFY_THROWS_EXCEPTION(BaglantiKoptuHatasi, ekle(db));
    QVERIFY(db.isLost());
    QVERIFY(!db.answers());
    o.onar();
    ekle(db);
    QCOMPARE(acilislar, QList<bool>{true});
    ekle(db);
    QCOMPARE(acilislar.size(), 1);
    QCOMPARE(eklenen(db), 2);
  }

  // A transaction whose connection went is gone with it: its remaining statements fail
  // instead of running on a new session as if nothing had happened, its rollback does not
  // fail, and nothing of it stays.
  void islemIcindeKopanBaglantiYenidenAcilmaz() {
    Ortam o;
    Connection &db = o.v.db();
    db.begin();
    ekle(db);
    o.kopar();
    if (TestVeritabani::sunucuda()) {
      QVERIFY_THROWS_EXCEPTION(BaglantiKoptuHatasi, ekle(db));
      QVERIFY_THROWS_EXCEPTION(BaglantiKoptuHatasi, ekle(db));
      QVERIFY(db.inTransaction());
      db.rollback();
    } else {
      // The embedded engine meets the failing disk when it writes the transaction out.
      QVERIFY_THROWS_EXCEPTION(BaglantiKoptuHatasi, db.commit());
      o.onar();
    }
    QVERIFY(!db.inTransaction());
    QCOMPARE(eklenen(db), 0);
  }

  // A connection that does not come back is tried again with growing pauses behind the
  // wait window until the waiting time is over, then given up for good.
  void yenidenBaglanmaSuresiDoluncaVazgecilir() {
    Ortam o;
    Connection &db = o.v.db();
    ConnectionSettings ayar = db.settings();
    ayar.reconnectSeconds = 1;
    if (TestVeritabani::sunucuda()) {
      // The server's address now leads nowhere.
      QTcpServer bos;
      QVERIFY(bos.listen(QHostAddress::LocalHost));
      ayar.port = bos.serverPort();
    }
    QStringList olaylar;
    db.setReconnectHooks(
        {[&](bool bekliyor) { olaylar << (bekliyor ? QStringLiteral("bekle") : QStringLiteral("bitti")); },
         [&](std::chrono::milliseconds sure) {
           olaylar << QString::number(sure.count());
           QThread::msleep(quint64(sure.count()));
         }});
    o.kopar();
    QVERIFY_THROWS_EXCEPTION(BaglantiKoptuHatasi, ekle(db));
    db.configure(ayar);
    QElapsedTimer saat;
    saat.start();
    try {
      ekle(db);
      QFAIL("the connection came back");
    } catch (const BaglantiKoptuHatasi &hata) {
      QVERIFY(hata.vazgecildi());
    }
    QVERIFY(saat.elapsed() < 5000);
    QCOMPARE(olaylar, (QStringList{QStringLiteral("bekle"), QStringLiteral("250"), QStringLiteral("500"),
                                   QStringLiteral("bitti")}));
    QVERIFY(db.isLost());
  }
};

QTEST_GUILESS_MAIN(BaglantiKontroluTest)
#include "BaglantiKontroluTest.moc"
