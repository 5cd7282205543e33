#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/DenemeVeritabani.h"
#include "db/KilitBekleme.h"
#include "db/PortKontrol.h"
#include "db/SchemaMigrator.h"
#include "db/Statement.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>

class ConnectionTest : public QObject {
  Q_OBJECT

private slots:
  void odbcQuote_data();
  void odbcQuote();
  void sqlServerTextKeepsPasswordWhole();
  void damagedFilesSayWhatToDo_data();
  void damagedFilesSayWhatToDo();
  void foreignFilesStayUntouched_data();
  void foreignFilesStayUntouched();
  void readOnlyFilesAreNamed();
  void embeddedSettings();
  void transactions();
  void anotherWritersLockIsWaitedForAtOnce();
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

// A file that is missing, empty or damaged says in Turkish what is wrong and what to do,
// at the opening or at the first statement that meets the damage; a missing file stays
// missing (no empty database is made in its place).
void ConnectionTest::damagedFilesSayWhatToDo_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("words");
  QTest::newRow("missing") << "missing" << "bulunamadı";
  QTest::newRow("zero length") << "empty" << "Veritabanı boş";
  QTest::newRow("not a database") << "text" << "bozuk";
  QTest::newRow("damaged page") << "damaged" << "bozuk";
}

void ConnectionTest::damagedFilesSayWhatToDo() {
  QFETCH(QString, kind);
  QFETCH(QString, words);
  QTemporaryDir dir;
  const QString file = dir.filePath("b2b.sqlite");
  if (kind == "damaged") {
    {
      DenemeVeritabani v;
      v.db().close(); // the last connection writes its log back into the file
      QVERIFY(QFile::copy(v.file(), file));
    }
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.size() > 8192);
    for (qint64 at = 4096; at < f.size(); at += 4096) {
      f.seek(at);
      f.write(QByteArray(64, '\xA5'));
    }
  } else if (kind != "missing") {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    if (kind == "text")
      f.write(QByteArray(8192, 'x'));
  }
  Connection db("bozuk");
  ConnectionSettings s;
  s.databaseFile = file;
  db.configure(s);
  try {
    db.open();
    SchemaMigrator::requireInstalled(db);
    Statement(db, "SELECT * FROM tb_urun").open();
    QFAIL("no error");
  } catch (const VeritabaniHatasi &e) {
    QVERIFY2(e.mesaj().contains(words), qPrintable(e.mesaj()));
    QVERIFY2(e.mesaj().contains("b2b-provision"), qPrintable(e.mesaj()));
  }
  QCOMPARE(QFile::exists(file), kind != "missing");
}

// A file that is not the program's own database is refused before anything is written
// to it: an empty file stays empty (no new database in its place), another program's
// database keeps its journal mode and gets no log files beside it. A database made by
// provisioning carries the program's mark.
void ConnectionTest::foreignFilesStayUntouched_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("words");
  QTest::newRow("zero length") << "empty" << "Veritabanı boş";
  QTest::newRow("another program's database") << "foreign" << "programın veritabanı değil";
  QTest::newRow("an empty database") << "bare" << "Veritabanı boş";
}

void ConnectionTest::foreignFilesStayUntouched() {
  QFETCH(QString, kind);
  QFETCH(QString, words);
  QTemporaryDir dir;
  const QString file = dir.filePath("b2b.sqlite");
  if (kind == "empty") {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
  } else {
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
    other.setDatabaseName(file);
    QVERIFY(other.open());
    QSqlQuery q(other);
    QVERIFY(q.exec(kind == "foreign" ? "CREATE TABLE musteri (ad TEXT)" : "PRAGMA user_version = 7"));
    q.finish();
    other.close();
  }
  QSqlDatabase::removeDatabase("other");
  QFile f(file);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QByteArray before = f.readAll();
  f.close();

  Connection db("yabanci");
  ConnectionSettings s;
  s.databaseFile = file;
  db.configure(s);
  try {
    db.open();
    QFAIL("the file was taken for the program's database");
  } catch (const VeritabaniHatasi &e) {
    QVERIFY2(e.mesaj().contains(words), qPrintable(e.mesaj()));
    QVERIFY2(e.mesaj().contains(QDir::toNativeSeparators(file)), qPrintable(e.mesaj()));
  }
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), before);
  QVERIFY(!QFile::exists(file + "-wal"));

  DenemeVeritabani ours;
  QCOMPARE(Statement(ours.db(), "PRAGMA application_id").open().first().integer("application_id"),
           SchemaMigrator::ApplicationId);
}

// A database file or folder the user may not write is named in Turkish at the opening,
// not met as "attempt to write a readonly database" after the login.
void ConnectionTest::readOnlyFilesAreNamed() {
  DenemeVeritabani v;
  v.db().close();
  const QString folder = QFileInfo(v.file()).absolutePath();
  const std::pair<QFileDevice::Permissions, QString> cases[] = {{QFileDevice::ReadOwner, v.file()},
                                                                {QFileDevice::ReadOwner | QFileDevice::ExeOwner,
                                                                 folder}};
  for (const auto &[permissions, path] : cases) {
    const QFileDevice::Permissions before = QFile::permissions(path);
    QVERIFY(QFile::setPermissions(path, permissions));
    if (QFileInfo(path).isWritable()) {
      QFile::setPermissions(path, before);
      QSKIP("this user writes whatever the permissions say (root)");
    }
    try {
      v.db().open();
      QFAIL("a file the user may not write was opened");
    } catch (const VeritabaniHatasi &e) {
      QVERIFY2(e.mesaj().contains(QDir::toNativeSeparators(path)), qPrintable(e.mesaj()));
      QVERIFY2(e.mesaj().contains("yazılamıyor"), qPrintable(e.mesaj()));
    }
    QVERIFY(QFile::setPermissions(path, before));
  }
  v.db().open();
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
  QCOMPARE(r.integer("timeout"), IlkKilitBeklemesiMs);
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

// Another workstation holds the write lock: a write says at once that it waits (not after
// the engine's whole busy time), is tried again during the pauses and runs once the lock
// is gone; one that outlasts the time-out ends with VeritabaniMesgulHatasi and the wait
// over. A transaction's begin waits the same way.
void ConnectionTest::anotherWritersLockIsWaitedForAtOnce() {
  DenemeVeritabani v;
  Connection &db = v.db();
  auto diger = baglan(v.file());
  QList<bool> bekleme;
  int duraklama = 0;
  // The engine itself gives up after a moment; the rest of the wait is the program's.
  int duraklamadanOnce = -1;
  KilitBeklemesiKur(db, {[&](bool bekliyor) {
                           if (bekliyor)
                             duraklamadanOnce = duraklama;
                           bekleme << bekliyor;
                         },
                         [&](std::chrono::milliseconds) {
                           // The other workstation commits while this one waits.
                           if (++duraklama == 3)
                             diger->commit();
                         }});
  const auto temizle = qScopeGuard([&] { KilitBeklemesiKur(db, {}); });

  diger->begin();
  Statement(*diger, "UPDATE tb_urun SET adet = 1 WHERE kod = 'A1'").execute();
  Statement(db, "UPDATE tb_urun SET adet = 2 WHERE kod = 'A1'").execute();
  QCOMPARE(bekleme, (QList<bool>{true, false}));
  QCOMPARE(duraklamadanOnce, 0);
  QCOMPARE(duraklama, 3);
  QCOMPARE(Statement(db, "SELECT adet FROM tb_urun WHERE kod = 'A1'").open().first().integer("adet"), 2);

  bekleme.clear();
  duraklama = 0;
  diger->begin();
  Statement(*diger, "UPDATE tb_urun SET adet = 3 WHERE kod = 'A1'").execute();
  db.begin();
  QVERIFY(db.inTransaction());
  QCOMPARE(bekleme, (QList<bool>{true, false}));
  db.rollback();

  // Nobody lets go: the time-out's end is the engine's busy error, and the wait is over.
  bekleme.clear();
  duraklama = -1000000;
  diger->begin();
  Statement(*diger, "UPDATE tb_urun SET adet = 4 WHERE kod = 'A1'").execute();
  QVERIFY_THROWS_EXCEPTION(VeritabaniMesgulHatasi,
                           Statement(db, "UPDATE tb_urun SET adet = 5 WHERE kod = 'A1'").execute());
  QCOMPARE(bekleme, (QList<bool>{true, false}));
  diger->rollback();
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
