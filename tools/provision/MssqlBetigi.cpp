/*
 * Builds one sqlcmd script for SQL Server from schema files: numbered migrations, the procedure
 * files they name, and a permissions file. gocler orders the migrations by number, and
 * MssqlBatchleri splits each file at its GO lines. veritabaniKismi wraps each batch so it runs
 * only while the recorded version is below that migration's number, and then records the number.
 * The script can therefore be run again on a database at any version. Names go into brackets
 * unquoted, so MssqlBetigi checks them first with MssqlAdiGecerli.
 */
#include "provision/MssqlBetigi.h"

#include "core/Hatalar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>

namespace {

QString oku(const QString &yol) {
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly))
    throw VeritabaniHatasi(QStringLiteral("%1: %2").arg(yol, dosya.errorString()));
  return QString::fromUtf8(dosya.readAll());
}

// Version -> path of the migration, in order.
QMap<int, QString> gocler(const QString &sema) {
  // Only names made of a number, an underscore and a rest ending in .sql count, so 007_siparis.sql
  // becomes version 7. When two files share a number, the later one by name replaces the earlier
  // in the map.
  static const QRegularExpression ad(QStringLiteral(R"(^(\d+)_.+\.sql$)"));
  QMap<int, QString> bulunan;
  const QDir klasor(sema + QStringLiteral("/migrations"));
  for (const QString &dosya : klasor.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
    const QRegularExpressionMatch m = ad.match(dosya);
    if (m.hasMatch())
      bulunan.insert(m.captured(1).toInt(), klasor.filePath(dosya));
  }
  return bulunan;
}

QStringList prosedurler(const QString &betik) {
  // A line such as "-- PROCEDURES: a, b" names procedure files to add to the migration. Several
  // such lines add up, and the names are trimmed of surrounding blanks.
  static const QRegularExpression satir(QStringLiteral(R"(^\s*--\s*PROCEDURES\s*:(.*)$)"),
                                        QRegularExpression::MultilineOption);
  QStringList adlar;
  for (auto it = satir.globalMatch(betik); it.hasNext();)
    for (const QString &ad : it.next().captured(1).split(u',', Qt::SkipEmptyParts))
      adlar.append(ad.trimmed());
  return adlar;
}

// A batch that runs only while the database is older than the migration: DDL that must
// open its batch (procedures, views, functions, triggers) cannot stand behind an IF, so
// the batch goes to the server as a text.
QString kosullu(int surum, const QString &batch) {
  // COALESCE makes an empty version table count as version 0, so migration 1 runs on a fresh
  // database. Single quotes are doubled so the batch survives inside the N'...' literal: O'NEIL
  // becomes O''NEIL.
  return QStringLiteral("IF (SELECT COALESCE(MAX(surum), 0) FROM dbo.sema_surum) < %1\n"
                        "  EXEC sp_executesql N'%2';\nGO\n")
      .arg(surum)
      .arg(QString(batch).replace(u'\'', QLatin1String("''")));
}

QString veritabaniKismi(const QString &veritabani, const QString &sema, const QString &kullanici, const QString &rol,
                        const QString &varsayilanSema) {
  // Every batch after this runs in the named database.
  QString betik = QStringLiteral("USE [%1];\nGO\n").arg(veritabani);
  betik += QStringLiteral("IF OBJECT_ID(N'dbo.sema_surum', N'U') IS NULL CREATE TABLE dbo.sema_surum (surum int NOT "
                          "NULL);\nGO\n");
  const QMap<int, QString> hepsi = gocler(sema);
  for (auto it = hepsi.cbegin(); it != hepsi.cend(); ++it) {
    const QString metin = oku(it.value());
    // The file name is added as a comment, so the script shows which migration each transaction
    // belongs to.
    betik += QStringLiteral("-- %1\nBEGIN TRANSACTION;\nGO\n").arg(QFileInfo(it.value()).fileName());
    // Procedure files named by the migration join its batches after the migration's own, and share
    // its version check and its transaction.
    QStringList batchler = MssqlBatchleri(metin);
    for (const QString &ad : prosedurler(metin))
      batchler += MssqlBatchleri(oku(QStringLiteral("%1/procedures/%2.sql").arg(sema, ad)));
    for (const QString &batch : std::as_const(batchler))
      betik += kosullu(it.key(), batch);
    // The version row is replaced only while it is still below this number, so running the script
    // twice leaves a single row holding the highest version.
    betik += QStringLiteral("IF (SELECT COALESCE(MAX(surum), 0) FROM dbo.sema_surum) < %1\nBEGIN\n"
                            "  DELETE FROM dbo.sema_surum;\n  INSERT INTO dbo.sema_surum (surum) VALUES (%1);\nEND;\n"
                            "COMMIT TRANSACTION;\nGO\n")
                 .arg(it.key());
  }
  // The permissions file is applied without a version check on every run, after all the
  // migrations.
  for (const QString &batch : MssqlBatchleri(oku(sema + QStringLiteral("/yetkiler.sql"))))
    betik += batch + QStringLiteral("\nGO\n");
  // The login is the server's and carries the build's password: the administrator makes
  // it (or the tool does, given a server); the database only maps it to the role.
  betik += QStringLiteral("IF SUSER_ID(N'%1') IS NOT NULL AND DATABASE_PRINCIPAL_ID(N'%1') IS NULL\n"
                          "  EXEC sp_executesql N'CREATE USER [%1] FOR LOGIN [%1]';\n"
                          "IF DATABASE_PRINCIPAL_ID(N'%1') IS NOT NULL\n"
                          "  EXEC sp_executesql N'ALTER USER [%1] WITH DEFAULT_SCHEMA = %3; "
                          "ALTER ROLE %2 ADD MEMBER [%1]';\nGO\n")
               .arg(kullanici, rol, varsayilanSema);
  return betik;
}

} // namespace

bool MssqlAdiGecerli(const QString &ad) {
  // A letter or underscore followed by up to 127 letters, digits or underscores: at most 128
  // characters, and never a bracket or a quote.
  static const QRegularExpression desen(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,127}$"));
  return desen.match(ad).hasMatch();
}

QStringList MssqlBatchleri(const QString &betik) {
  static const QRegularExpression go(QStringLiteral(R"(^\s*GO\s*$)"), QRegularExpression::CaseInsensitiveOption);
  QStringList batchler;
  QString batch;
  const auto bitir = [&] {
    // A batch is stored trimmed, and one holding only whitespace is not added.
    if (!batch.trimmed().isEmpty())
      batchler.append(batch.trimmed());
    batch.clear();
  };
  for (const QString &satir : betik.split(u'\n')) {
    // A GO line closes the current batch whatever its case and surrounding spaces; lines starting
    // with a colon are sqlcmd commands and are dropped.
    if (go.match(satir).hasMatch())
      bitir();
    else if (!satir.startsWith(u':'))
      batch += satir + u'\n';
  }
  bitir();
  // A batch of comments alone has nothing to run.
  QStringList kalan;
  for (const QString &b : std::as_const(batchler)) {
    const QStringList satirlar = b.split(u'\n');
    const bool yalnizYorum = std::all_of(satirlar.cbegin(), satirlar.cend(), [](const QString &s) {
      // A batch made only of "--" lines and blank lines is dropped, for example a file's header
      // comment.
      return s.trimmed().isEmpty() || s.trimmed().startsWith(QLatin1String("--"));
    });
    if (!yalnizYorum)
      kalan.append(b);
  }
  return kalan;
}

QString MssqlBetigi(const MssqlBetikIstegi &istek) {
  // The database and the login must both pass MssqlAdiGecerli before any schema file is read.
  for (const QString &ad : {istek.veritabani, istek.istasyonKullanicisi})
    if (!MssqlAdiGecerli(ad))
      throw AyarHatasi(QStringLiteral("'%1' bir SQL Server adı olarak kullanılamaz").arg(ad));
  // The OEM names are checked only when an OEM database is requested, and the OEM login must then
  // be valid too.
  if (!istek.oemVeritabani.isEmpty() &&
      (!MssqlAdiGecerli(istek.oemVeritabani) || !MssqlAdiGecerli(istek.oemKullanicisi)))
    throw AyarHatasi(QStringLiteral("OEM veritabanı ya da kullanıcısının adı bir SQL Server adı olarak kullanılamaz"));

  QString betik =
      QStringLiteral(
          "-- The ordering program's objects on SQL Server, written by b2b-provision for schema version %1.\n"
          "-- Run it as the database's owner, again after every update of the program:\n"
          "--   sqlcmd -S SERVER -E -b -I -i THIS_FILE\n"
          "-- Each missing migration runs in its own transaction; an error stops the script and rolls it back.\n"
          ":on error exit\nSET NOCOUNT ON;\nSET XACT_ABORT ON;\nSET QUOTED_IDENTIFIER ON;\nSET ANSI_NULLS ON;\nGO\n")
          .arg(gocler(istek.sema).isEmpty() ? 0 : gocler(istek.sema).lastKey());
  betik += veritabaniKismi(istek.veritabani, istek.sema, istek.istasyonKullanicisi, QStringLiteral("b2b_istasyon"),
                           QStringLiteral("b2b"));
  if (!istek.oemVeritabani.isEmpty()) {
    // The company database must already exist, while the OEM database is created when it is
    // absent.
    betik += QStringLiteral("IF DB_ID(N'%1') IS NULL CREATE DATABASE [%1];\nGO\n").arg(istek.oemVeritabani);
    betik += veritabaniKismi(istek.oemVeritabani, istek.oemSemasi, istek.oemKullanicisi,
                             QStringLiteral("b2b_oem_okuyucu"), QStringLiteral("dbo"));
  }
  return betik;
}
