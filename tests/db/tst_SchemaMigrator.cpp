/*
 * Tests building and upgrading an SQLite database from a schema folder of numbered migrations and
 * procedure scripts. createDatabase makes a new file, parent folders included, at the latest
 * version. upgrade applies the migrations beyond the current version and returns how many ran. A
 * migration's PROCEDURES header names the scripts it loads into sema_prosedur. Cases that need a
 * third migration copy the test schema into the database's own folder and write the new files
 * there, so the shared schema stays at version 2.
 */
#include "core/Hatalar.h"
#include "db/DenemeVeritabani.h"
#include "db/SchemaMigrator.h"
#include "db/Statement.h"

#include <QTest>

namespace {
// A writable copy of the tests' schema, so a case can add the next migration to it.
QString semaKopyasi(const QString &hedef) {
  // Only the files directly inside these two subfolders are copied.
  for (const QString &alt : {QStringLiteral("migrations"), QStringLiteral("procedures")}) {
    QDir().mkpath(hedef + u'/' + alt);
    const QDir kaynak(denemeSemasi + u'/' + alt);
    for (const QString &dosya : kaynak.entryList(QDir::Files))
      QFile::copy(kaynak.filePath(dosya), hedef + u'/' + alt + u'/' + dosya);
  }
  return hedef;
}

void yaz(const QString &dosya, const QString &metin) {
  QFile f(dosya);
  // On failure, QVERIFY records the failure but returns only from this helper, so the calling case
  // carries on.
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(metin.toUtf8());
}

bool tabloVar(Connection &db, const QString &ad) {
  // sqlite_master also lists indexes, views and triggers, so any object of that name counts.
  return !Statement(db, "SELECT 1 FROM sqlite_master WHERE name = :AD").text("AD", ad).open().isEmpty();
}
} // namespace

class SchemaMigratorTest : public QObject {
  Q_OBJECT

private slots:
  void createsAFreshDatabase();
  void refusesAnExistingFile();
  void upgradesInPlaceKeepingRows();
  void failingMigrationLeavesThePreviousVersion();
};

void SchemaMigratorTest::createsAFreshDatabase() {
  QTemporaryDir dir;
  // None of the folders on this path exist yet, so createDatabase has to make them.
  const QString file = dir.filePath("yeni/klasor/b2b.sqlite");
  SchemaMigrator::createDatabase(file, denemeSemasi);
  auto db = baglan(file);
  QCOMPARE(SchemaMigrator::latestVersion(denemeSemasi), 2);
  QCOMPARE(SchemaMigrator::currentVersion(*db), 2);
  QVERIFY(tabloVar(*db, "tb_urun"));
  QVERIFY(tabloVar(*db, "tb_deger"));
  const ResultSet prosedurler = Statement(*db, "SELECT ad FROM sema_prosedur ORDER BY ad").open();
  QCOMPARE(prosedurler.size(), 2);
  QCOMPARE(prosedurler.row(0).text("ad"), QString("ap_Hareket"));
  QCOMPARE(prosedurler.row(1).text("ad"), QString("ap_UrunBul"));
  // A database already at the latest version has no migration left, so upgrade returns 0.
  QCOMPARE(SchemaMigrator::upgrade(*db, denemeSemasi), 0);
}

void SchemaMigratorTest::refusesAnExistingFile() {
  DenemeVeritabani v;
  // The existing file is refused rather than rebuilt, and its 3 product rows remain.
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, SchemaMigrator::createDatabase(v.file(), denemeSemasi));
  QCOMPARE(Statement(v.db(), "SELECT COUNT(*) AS n FROM tb_urun").open().first().integer("n"), 3);
}

void SchemaMigratorTest::upgradesInPlaceKeepingRows() {
  DenemeVeritabani v;
  const QString sema = semaKopyasi(v.folder() + "/sema");
  yaz(sema + "/migrations/0003_raf.sql", "-- PROCEDURES: ap_Raf, ap_UrunBul\n"
                                         "ALTER TABLE tb_urun ADD COLUMN raf TEXT NOT NULL DEFAULT 'R0';\n"
                                         "UPDATE tb_urun SET raf = 'R1' WHERE kod = 'A1';\n");
  yaz(sema + "/procedures/ap_Raf.sql", "-- PARAMS: RAF\nSELECT kod FROM tb_urun WHERE raf = :RAF ORDER BY kod");
  yaz(sema + "/procedures/ap_UrunBul.sql", "-- PARAMS: KOD\nSELECT kod, raf FROM tb_urun WHERE kod = :KOD");

  // One migration runs, taking the version from 2 to 3.
  QCOMPARE(SchemaMigrator::upgrade(v.db(), sema), 1);
  QCOMPARE(SchemaMigrator::currentVersion(v.db()), 3);
  const ResultSet r = Statement(v.db(), "SELECT kod, ad, raf FROM tb_urun ORDER BY kod").open();
  QCOMPARE(r.size(), 3);
  QCOMPARE(r.row(0).text("ad"), QString("Fren balatası"));
  QCOMPARE(r.row(0).text("raf"), QString("R1"));
  // Rows the UPDATE did not touch take the column default R0. That is two of the three rows, which
  // ap_Raf 'R0' then finds.
  QCOMPARE(r.row(2).text("raf"), QString("R0"));
  QCOMPARE(Statement(v.db(), "EXEC ap_Raf 'R0'").open().size(), 2);
  // A migration may replace a procedure an earlier one installed.
  QCOMPARE(Statement(v.db(), "EXEC ap_UrunBul 'A1'").open().first().text("raf"), QString("R1"));
}

void SchemaMigratorTest::failingMigrationLeavesThePreviousVersion() {
  DenemeVeritabani v;
  const QString sema = semaKopyasi(v.folder() + "/sema");
  // The first two statements succeed, creating a table and emptying tb_urun. The third then fails.
  yaz(sema + "/migrations/0003_bozuk.sql", "-- PROCEDURES: ap_UrunBul\n"
                                           "CREATE TABLE tb_yeni(x INTEGER);\n"
                                           "DELETE FROM tb_urun;\n"
                                           "INSERT INTO tb_olmayan VALUES (1);\n");
  yaz(sema + "/procedures/ap_UrunBul.sql", "-- PARAMS: KOD\nSELECT 'bozuk' AS kod");
  try {
    SchemaMigrator::upgrade(v.db(), sema);
    QFAIL("no error");
  } catch (const VeritabaniHatasi &e) {
    // The error names both the failing migration file and SQLite's own message.
    QVERIFY2(e.mesaj().contains("0003_bozuk.sql") && e.mesaj().contains("no such table: tb_olmayan"),
             qPrintable(e.mesaj()));
  }
  // Everything the migration did is undone: the version, the new table and the deleted rows.
  QCOMPARE(SchemaMigrator::currentVersion(v.db()), 2);
  QVERIFY(!tabloVar(v.db(), "tb_yeni"));
  QVERIFY(!v.db().inTransaction());
  QCOMPARE(Statement(v.db(), "SELECT COUNT(*) AS n FROM tb_urun").open().first().integer("n"), 3);
  // ap_UrunBul still runs its two-parameter form. The script that came with the failed migration
  // was never installed.
  QCOMPARE(Statement(v.db(), "EXEC ap_UrunBul 'B2', 100").open().first().text("kod"), QString("B2"));
}

QTEST_GUILESS_MAIN(SchemaMigratorTest)
#include "tst_SchemaMigrator.moc"
