#include "Statement.h"
#include "TestVeritabani.h"

#include <QFile>
#include <QTest>

// The check before every search keeps a healthy connection and notices a lost one, on
// both engines.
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

  void kopanBaglantiFarkedilir() {
    TestVeritabani v;
    Connection &db = v.db();
    QVERIFY(db.answers());
    if (TestVeritabani::sunucuda()) {
      // The server ends the workstation's session, as a restart or a network cut would.
      Statement(v.sahip(), QStringLiteral("SELECT pg_terminate_backend(pid) AS bitti FROM pg_stat_activity "
                                          "WHERE datname = current_database() AND pid <> pg_backend_pid()"))
          .open();
      QVERIFY(!db.answers());
      db.open();
      QVERIFY(db.answers());
    } else {
      QVERIFY(QFile::remove(v.file()));
      QVERIFY(!db.answers());
    }
  }
};

QTEST_GUILESS_MAIN(BaglantiKontroluTest)
#include "BaglantiKontroluTest.moc"
