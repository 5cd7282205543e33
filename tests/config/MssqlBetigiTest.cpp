#include "provision/MssqlBetigi.h"
#include "core/Hatalar.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

void yaz(const QString &yol, const QString &metin) {
  QDir().mkpath(QFileInfo(yol).path());
  QFile f(yol);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(metin.toUtf8());
}

MssqlBetikIstegi istek(const QString &sema) {
  MssqlBetikIstegi i;
  i.veritabani = QStringLiteral("B2B");
  i.istasyonKullanicisi = QStringLiteral("b2b_is");
  i.sema = sema;
  return i;
}

// The text a batch of the script runs: the migration's batch is quoted into the server's
// dynamic statement, and comes back whole from it.
QString calisanMetin(const QString &batch) {
  static const QRegularExpression dinamik(QStringLiteral(R"(EXEC sp_executesql N'(.*)';\s*$)"),
                                          QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = dinamik.match(batch);
  return m.hasMatch() ? m.captured(1).replace(QLatin1String("''"), QLatin1String("'")) : QString();
}

} // namespace

// The administrator's script for SQL Server: sqlcmd's batches, the migrations in their
// order each behind its version, and names that cannot change what the script does.
class MssqlBetigiTest : public QObject {
  Q_OBJECT

private slots:
  void batchler_data();
  void batchler();
  void goclerSirayla();
  void gecersizAdlar_data();
  void gecersizAdlar();
  void herProsedurKurulur();
};

void MssqlBetigiTest::batchler_data() {
  QTest::addColumn<QString>("betik");
  QTest::addColumn<QStringList>("beklenen");
  QTest::newRow("GO satırları") << "SELECT 1;\nGO\nSELECT 2;\n  go  \n" << QStringList{"SELECT 1;", "SELECT 2;"};
  QTest::newRow("sqlcmd komutu") << ":on error exit\nSELECT 1;\nGO\n" << QStringList{"SELECT 1;"};
  QTest::newRow("yalnız yorum") << "-- başlık\n\nGO\nSELECT 1;" << QStringList{"SELECT 1;"};
  QTest::newRow("satır içinde GO") << "SELECT N'GO' AS GO;\nGO" << QStringList{"SELECT N'GO' AS GO;"};
}

void MssqlBetigiTest::batchler() {
  QFETCH(QString, betik);
  QFETCH(QStringList, beklenen);
  QCOMPARE(MssqlBatchleri(betik), beklenen);
}

// Numbers order the migrations (0010 after 0009); each of a migration's batches, its
// procedures included, runs only while the database is older than it, with its text
// (quotes and all) unchanged, and the migration records its number in the same
// transaction.
void MssqlBetigiTest::goclerSirayla() {
  QTemporaryDir klasor;
  const QString sema = klasor.path();
  yaz(sema + "/migrations/0010_son.sql", "CREATE TABLE dbo.tb_son (a int);\n");
  yaz(sema + "/migrations/0009_ilk.sql", "-- PROCEDURES: ap_X\nCREATE TABLE dbo.tb_ilk (a nvarchar(9) "
                                         "CONSTRAINT df_ilk DEFAULT (N'it''s'));\nGO\n");
  yaz(sema + "/procedures/ap_X.sql", "CREATE OR ALTER PROCEDURE dbo.ap_X AS\nBEGIN\n  SELECT N'x' AS a;\nEND;\n");
  yaz(sema + "/yetkiler.sql", "GRANT EXECUTE ON dbo.ap_X TO b2b_istasyon;\n");

  const QStringList batchler = MssqlBatchleri(MssqlBetigi(istek(sema)));
  static const QRegularExpression koruma(
      QStringLiteral(R"(^IF \(SELECT COALESCE\(MAX\(surum\), 0\) FROM dbo.sema_surum\) < (\d+)\n)"));
  QStringList calisan;
  bool gocte = false;
  for (const QString &batch : batchler) {
    if (batch.endsWith(QLatin1String("BEGIN TRANSACTION;"))) {
      gocte = true;
      continue;
    }
    if (!gocte)
      continue;
    const QRegularExpressionMatch surum = koruma.match(batch);
    QVERIFY2(surum.hasMatch(), qPrintable(batch));
    if (batch.contains(QLatin1String("COMMIT TRANSACTION"))) {
      gocte = false;
      continue;
    }
    const QStringList satirlar = calisanMetin(batch).split(u'\n');
    const auto ilk = std::find_if(satirlar.cbegin(), satirlar.cend(),
                                  [](const QString &s) { return !s.startsWith(QLatin1String("--")); });
    calisan.append(surum.captured(1) + u' ' + *ilk);
  }
  QCOMPARE(calisan, (QStringList{"9 CREATE TABLE dbo.tb_ilk (a nvarchar(9) CONSTRAINT df_ilk DEFAULT (N'it''s'));",
                                 "9 CREATE OR ALTER PROCEDURE dbo.ap_X AS", "10 CREATE TABLE dbo.tb_son (a int);"}));
  const QString betik = batchler.join(u'\n');
  QVERIFY(betik.indexOf("VALUES (9)") < betik.indexOf("tb_son"));
  QCOMPARE(betik.count(QLatin1String("BEGIN TRANSACTION")), 2);
  QCOMPARE(betik.count(QLatin1String("COMMIT TRANSACTION")), 2);
}

// A name stands in the script between brackets and in texts: one that could close them
// is refused before anything is written.
void MssqlBetigiTest::gecersizAdlar_data() {
  QTest::addColumn<QString>("veritabani");
  QTest::addColumn<QString>("oem");
  QTest::newRow("köşeli parantez") << "B2B]; DROP DATABASE x; --" << "";
  QTest::newRow("tırnak") << "B2B'" << "";
  QTest::newRow("boş") << "" << "";
  QTest::newRow("rakamla başlayan") << "1B2B" << "";
  QTest::newRow("OEM veritabanı") << "B2B" << "oem]";
}

void MssqlBetigiTest::gecersizAdlar() {
  QFETCH(QString, veritabani);
  QFETCH(QString, oem);
  MssqlBetikIstegi i = istek(QStringLiteral(":/schema/mssql"));
  i.veritabani = veritabani;
  i.oemVeritabani = oem;
  i.oemKullanicisi = QStringLiteral("oku");
  QVERIFY_THROWS_EXCEPTION(AyarHatasi, MssqlBetigi(i));
}

// Every procedure of the schema is installed by the migration that names it: one that no
// migration names would be missing on the server.
void MssqlBetigiTest::herProsedurKurulur() {
  const QString betik = MssqlBetigi(istek(QStringLiteral(":/schema/mssql")));
  const QStringList dosyalar = QDir(QStringLiteral(":/schema/mssql/procedures")).entryList({"*.sql"}, QDir::Files);
  QVERIFY(!dosyalar.isEmpty());
  for (const QString &dosya : dosyalar)
    QVERIFY2(betik.contains(QStringLiteral("CREATE OR ALTER PROCEDURE dbo.") + QFileInfo(dosya).baseName()),
             qPrintable(dosya));
}

QTEST_GUILESS_MAIN(MssqlBetigiTest)
#include "MssqlBetigiTest.moc"
