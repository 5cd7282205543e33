#include "Connection.h"
#include "DenemeVeritabani.h"
#include "Hatalar.h"
#include "PortKontrol.h"
#include "Statement.h"

#include <QTcpServer>
#include <QTest>

class ConnectionTest : public QObject {
  Q_OBJECT

private slots:
  void odbcQuote_data();
  void odbcQuote();
  void sqlServerTextKeepsPasswordWhole();
  void missingFileIsAnErrorAndStaysMissing();
  void embeddedSettings();
  void transactions();
  void portKontrol();
  void silentServerEndsTheLoginAttempt();
  void postgresOptionsCarryNoForeignOption();
};

void ConnectionTest::odbcQuote_data() {
  QTest::addColumn<QString>("value");
  QTest::addColumn<QString>("quoted");
  QTest::newRow("plain") << "sa" << "{sa}";
  QTest::newRow("empty") << "" << "{}";
  QTest::newRow("semicolon and equals") << "a;b=c" << "{a;b=c}";
  QTest::newRow("closing braces") << "x}}y}" << "{x}}}}y}}}";
  QTest::newRow("opening brace") << "{z" << "{{z}";
}

void ConnectionTest::odbcQuote() {
  QFETCH(QString, value);
  QFETCH(QString, quoted);
  QCOMPARE(::odbcQuote(value), quoted);
}

void ConnectionTest::sqlServerTextKeepsPasswordWhole() {
  ConnectionSettings s;
  s.engine = Engine::SqlServer;
  s.host = "10.0.0.5";
  s.port = 1433;
  s.database = "B2B";
  s.user = "b2b";
  s.password = "p;PWD=x}";
  s.applicationName = "C0042";
  QCOMPARE(sqlServerConnectionText(s),
           QString("DRIVER={FreeTDS};SERVER={10.0.0.5};PORT={1433};DATABASE={B2B};UID={b2b};PWD={p;PWD=x}}};"
                   "APP={C0042};TDS_Version=7.4;ClientCharset=UTF-8"));
}

void ConnectionTest::missingFileIsAnErrorAndStaysMissing() {
  QTemporaryDir dir;
  const QString file = dir.filePath("yok.sqlite");
  Connection db("eksik");
  ConnectionSettings s;
  s.databaseFile = file;
  db.configure(s);
  QVERIFY(!db.serverReachable());
  try {
    db.open();
    QFAIL("no error");
  } catch (const VeritabaniHatasi &e) {
    QVERIFY2(e.mesaj().contains("unable to open database file"), qPrintable(e.mesaj()));
  }
  QVERIFY(!db.isOpen());
  QVERIFY(!QFile::exists(file));
}

void ConnectionTest::embeddedSettings() {
  DenemeVeritabani v;
  QVERIFY(v.db().serverReachable());
  QVERIFY(v.db().isOpen());
  QCOMPARE(v.db().engine(), Engine::Sqlite);
  const Row r =
      Statement(v.db(), "SELECT * FROM pragma_foreign_keys, pragma_journal_mode, pragma_busy_timeout").open().first();
  QCOMPARE(r.integer("foreign_keys"), 1);
  QCOMPARE(r.text("journal_mode"), QString("wal"));
  QCOMPARE(r.integer("timeout"), 5000);
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi,
                           Statement(v.db(), "INSERT INTO tb_hareket(kod, miktar) VALUES ('ZZ', 1)").execute());

  // Reopening gives the functions and settings again.
  v.db().close();
  QVERIFY(!v.db().isOpen());
  v.db().open();
  QVERIFY(!Statement(v.db(), "SELECT GETDATE() AS t").open().first().text("t").isEmpty());
}

void ConnectionTest::transactions() {
  DenemeVeritabani v;
  Connection &db = v.db();
  auto adet = [&] { return Statement(db, "SELECT adet FROM tb_urun WHERE kod = 'A1'").open().first().integer("adet"); };

  db.begin();
  QVERIFY(db.inTransaction());
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, db.begin());
  Statement(db, "UPDATE tb_urun SET adet = 9 WHERE kod = 'A1'").execute();
  db.rollback();
  QVERIFY(!db.inTransaction());
  QCOMPARE(adet(), 5);

  db.begin();
  Statement(db, "UPDATE tb_urun SET adet = 8 WHERE kod = 'A1'").execute();
  // Another workstation sees the committed value only.
  auto diger = baglan(v.file());
  QCOMPARE(Statement(*diger, "SELECT adet FROM tb_urun WHERE kod = 'A1'").open().first().integer("adet"), 5);
  db.commit();
  QCOMPARE(Statement(*diger, "SELECT adet FROM tb_urun WHERE kod = 'A1'").open().first().integer("adet"), 8);

  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, transactionIcinde(db, [&] {
                             Statement(db, "UPDATE tb_urun SET adet = 7 WHERE kod = 'A1'").execute();
                             Statement(db, "INSERT INTO tb_yok VALUES (1)").execute();
                           }));
  QVERIFY(!db.inTransaction());
  QCOMPARE(adet(), 8);
}

void ConnectionTest::portKontrol() {
  QTcpServer server;
  QVERIFY(server.listen(QHostAddress::LocalHost));
  const int port = server.serverPort();
  QVERIFY(PortKontrol("127.0.0.1", port, 3000));
  server.close();
  QVERIFY(!PortKontrol("127.0.0.1", port, 3000));
  QVERIFY(!PortKontrol("", port));
  QVERIFY(!PortKontrol("127.0.0.1", 0));
  QVERIFY(!PortKontrol("127.0.0.1", 70000));
}

// A server that takes the connection and then says nothing (a hung machine, a wrong port
// behind a firewall that accepts) ends the attempt with the connection's own time-out
// instead of keeping the login waiting.
void ConnectionTest::silentServerEndsTheLoginAttempt() {
  QTcpServer sessiz;
  QVERIFY(sessiz.listen(QHostAddress::LocalHost));
  ConnectionSettings ayar;
  ayar.engine = Engine::Postgres;
  ayar.host = QStringLiteral("127.0.0.1");
  ayar.port = sessiz.serverPort();
  ayar.database = QStringLiteral("b2b");
  ayar.user = QStringLiteral("istasyon");
  ayar.timeoutSeconds = 1;
  Connection db(QStringLiteral("sessiz"));
  db.configure(ayar);
  QVERIFY(db.serverReachable());
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, db.open());
  QVERIFY(!db.isOpen());
}

void ConnectionTest::postgresOptionsCarryNoForeignOption() {
  ConnectionSettings ayar;
  ayar.timeoutSeconds = 4;
  ayar.applicationName = QStringLiteral("BAYI01' options='-c x=1;sslmode=disable");
  QCOMPARE(postgresConnectOptions(ayar),
           QStringLiteral("connect_timeout=4;options='-c jit=off';application_name=BAYI01options-cx1sslmodedisable"));
}

QTEST_GUILESS_MAIN(ConnectionTest)
#include "tst_Connection.moc"
