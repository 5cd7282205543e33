/*
 * Brings a database's schema up to the newest numbered migration found under a source folder, and
 * creates new embedded database files. migrations() maps each file's leading number to its path,
 * and upgrade() creates the two bookkeeping tables, reads currentVersion() and hands each
 * higher-numbered file to apply(). apply() runs that script, stores the procedures it names, and
 * replaces the version row, all in one transaction. After any migration, the connection's
 * procedure runner and statement cache drop their prepared statements. createDatabase() marks a
 * fresh SQLite file as the program's own before upgrading it, and deletes it again if the upgrade
 * fails.
 */
#include "db/SchemaMigrator.h"

#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/ProcedureRunner.h"
#include "db/SqlExecution.h"
#include "db/SqlTokens.h"
#include "db/StatementCache.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {
using Parameters = QVector<Statement::Parameter>;

// Version -> resource path of the migration.
QMap<int, QString> migrations(const QString &source) {
  // The version is the digits before the first underscore, so "0003_orders.sql" gives 3; "3_x.sql"
  // would also give 3 and be refused below as a duplicate.
  static const QRegularExpression name(QStringLiteral(R"(^(\d+)_.+\.sql$)"));
  const QDir dir(source + QStringLiteral("/migrations"));
  QMap<int, QString> found;
  // The order of application comes from the integer map keys, not from this name sort, so
  // "10_a.sql" still follows "9_b.sql".
  for (const QString &file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
    const QRegularExpressionMatch m = name.match(file);
    // A single .sql file without a leading number stops the whole listing, and with it every
    // upgrade from this source.
    if (!m.hasMatch())
      throw VeritabaniHatasi(QStringLiteral("%1: a migration's name starts with its number").arg(file));
    const int version = m.captured(1).toInt();
    if (found.contains(version))
      throw VeritabaniHatasi(QStringLiteral("%1: version %2 is taken twice").arg(file).arg(version));
    found.insert(version, dir.filePath(file));
  }
  return found;
}

QString readText(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw VeritabaniHatasi(QStringLiteral("%1: %2").arg(path, file.errorString()));
  return QString::fromUtf8(file.readAll());
}

// Every "-- PROCEDURES:" line anywhere in the script adds names, letter case aside: "--
// procedures: a, ,b" gives "a", "" and "b", because the lone space survives SkipEmptyParts and is
// only then trimmed.
QStringList procedureNames(const QString &script) {
  static const QRegularExpression line(QStringLiteral(R"(^\s*--\s*PROCEDURES\s*:(.*)$)"),
                                       QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
  QStringList names;
  for (auto it = line.globalMatch(script); it.hasNext();)
    for (const QString &name : it.next().captured(1).split(u',', Qt::SkipEmptyParts))
      names.append(name.trimmed());
  return names;
}

// SQL Server, and any engine value outside the three cases, reaches the throw, so every caller of
// onServer refuses it.
bool onServer(const Connection &db) {
  switch (db.engine()) {
  case Engine::Sqlite:
    return false;
  case Engine::Postgres:
    return true;
  case Engine::SqlServer:
    break;
  }
  throw VeritabaniHatasi(QStringLiteral("The SQL Server database keeps its own schema"));
}

QString sourceFor(const Connection &db, const QString &source) {
  if (!source.isEmpty())
    return source;
  // An empty source picks the compiled-in schema of the engine.
  return onServer(db) ? QStringLiteral(":/schema/postgres") : QStringLiteral(":/schema");
}

// A migration is one text, run statement by statement (the driver reports only the
// first result of a text of several, so an error further on would go unseen). Each
// engine's splitter knows its own bodies: the embedded engine's triggers, the server's
// dollar-quoted functions.
void runScript(Connection &db, const QString &script) {
  // Each statement runs without values, so a ":name" outside literals and comments in a migration
  // throws for its missing value.
  const QStringList statements = onServer(db) ? splitStatements(script) : ProcedureRunner::splitScript(script);
  for (const QString &statement : statements)
    runSql(db, statement, {});
}

// An upsert, so reinstalling a procedure replaces its text. On the embedded engine the name column
// is NOCASE, so "Foo" and "foo" are one row.
void storeProcedure(Connection &db, const QString &name, const QString &text) {
  runSql(db,
         QStringLiteral("INSERT INTO sema_prosedur(ad, metin) VALUES(:ad, :metin) "
                        "ON CONFLICT (ad) DO UPDATE SET metin = excluded.metin"),
         {{QStringLiteral("ad"), QMetaType::QString, name}, {QStringLiteral("metin"), QMetaType::QString, text}});
}

void apply(Connection &db, int version, const QString &path, const QString &source) {
  const QString script = readText(path);
  QVector<QPair<QString, QString>> procedures;
  // The procedure files are read before the transaction begins, so a missing file fails with
  // nothing started.
  for (const QString &name : procedureNames(script))
    procedures.append({name, readText(QStringLiteral("%1/procedures/%2.sql").arg(source, name))});

  // Script, procedures and version row commit together: a failed migration leaves the previous
  // version in place and is tried again on the next upgrade.
  db.begin();
  try {
    runScript(db, script);
    for (const auto &[name, text] : procedures)
      storeProcedure(db, name, text);
    // The version table is kept at one row; currentVersion reads MAX, so it would still work with
    // more.
    runSql(db, QStringLiteral("DELETE FROM sema_surum"), {});
    runSql(db, QStringLiteral("INSERT INTO sema_surum(surum) VALUES(:surum)"),
           {{QStringLiteral("surum"), QMetaType::Int, version}});
    db.commit();
  } catch (const ProgramHatasi &e) {
    // Roll back only while a transaction is still open. The message is prefixed with the file
    // name, as in "0004_x.sql: <engine message>".
    if (db.inTransaction())
      db.rollback();
    throw VeritabaniHatasi(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), e.mesaj()));
  }
}
} // namespace

int SchemaMigrator::currentVersion(Connection &db) {
  QString exists;
  switch (db.engine()) {
  case Engine::Sqlite:
    exists = QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sema_surum'");
    break;
  case Engine::Postgres:
    exists = QStringLiteral("SELECT 1 WHERE to_regclass('sema_surum') IS NOT NULL");
    break;
  case Engine::SqlServer:
    exists = QStringLiteral("SELECT 1 AS var WHERE OBJECT_ID(N'dbo.sema_surum', N'U') IS NOT NULL");
    break;
  }
  QSqlQuery table = runSql(db, exists, {});
  // No row means the table does not exist: the database counts as version 0.
  if (readResult(db, table).isEmpty())
    return 0;
  // An existing but empty table also gives 0, through COALESCE.
  QSqlQuery version = runSql(db, QStringLiteral("SELECT COALESCE(MAX(surum), 0) AS surum FROM sema_surum"), {});
  return int(readResult(db, version).first().integer(QStringLiteral("surum")));
}

void SchemaMigrator::requireInstalled(Connection &db) {
  const int version = currentVersion(db);
  // SQL Server's schema is installed and upgraded by the database administrator with the
  // provisioning tool's script: a workstation newer than the schema would fail on the
  // first object it misses, with the server's words.
  if (db.engine() == Engine::SqlServer) {
    const int expected = latestVersion(QStringLiteral(":/schema/mssql"));
    if (version < expected)
      throw VeritabaniHatasi(
          QStringLiteral("Veritabanının şema sürümü (%1) programın beklediği sürümden (%2) eski. Veritabanı "
                         "yöneticisi kurulum aracının betiğini (b2b-provision veritabani --motor mssql) "
                         "çalıştırsın.")
              .arg(version)
              .arg(expected));
    return;
  }
  if (version > 0)
    return;
  throw VeritabaniHatasi(
      QStringLiteral("Veritabanı boş: programın tabloları yok. Dosya yarıda kalmış bir kopyalama ya da kurulumdan "
                     "kalmış olabilir. Son yedeği geri yükleyin ya da kurulum aracıyla (b2b-provision) veritabanını "
                     "yeniden oluşturun."));
}

// No migrations give 0; otherwise the highest number, whatever the gaps.
int SchemaMigrator::latestVersion(const QString &source) {
  const QMap<int, QString> all = migrations(source);
  return all.isEmpty() ? 0 : all.lastKey();
}

int SchemaMigrator::upgrade(Connection &db, const QString &givenSource) {
  const QString source = sourceFor(db, givenSource);
  // The bookkeeping tables come first, so on a fresh database currentVersion finds them empty,
  // returns 0, and every migration runs.
  runSql(db, QStringLiteral("CREATE TABLE IF NOT EXISTS sema_surum(surum INTEGER NOT NULL)"), {});
  runSql(db,
         onServer(db)
             ? QStringLiteral("CREATE TABLE IF NOT EXISTS sema_prosedur(ad TEXT PRIMARY KEY, metin TEXT NOT NULL)")
             : QStringLiteral("CREATE TABLE IF NOT EXISTS sema_prosedur(ad TEXT PRIMARY KEY COLLATE NOCASE, "
                              "metin TEXT NOT NULL)"),
         {});
  if (!onServer(db))
    runSql(db, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId), {});
  const QMap<int, QString> all = migrations(source);
  const int from = currentVersion(db);
  int applied = 0;
  // upperBound skips every version at or below the current one. From 3 with files 1 to 5, only 4
  // and 5 run; a file numbered below the current version is never applied.
  for (auto it = all.upperBound(from); it != all.end(); ++it) {
    apply(db, it.key(), it.value(), source);
    ++applied;
  }
  // A changed table may change what a prepared statement returns: prepare them anew.
  if (applied > 0 && db.procedureRunner())
    db.procedureRunner()->forget();
  if (applied > 0 && db.statementCache())
    db.statementCache()->forget();
  return applied;
}

// Does nothing on the embedded engine.
void SchemaMigrator::grantWorkstation(Connection &db, const QString &role, const QString &givenSource) {
  if (!onServer(db))
    return;
  const QString path = sourceFor(db, givenSource) + QStringLiteral("/yetkiler.sql");
  const QString script = readText(path);
  transactionIcinde(db, [&] {
    // The third argument true makes the setting local to this transaction, so the script run next
    // in the same transaction can read the role.
    runSql(db, QStringLiteral("SELECT set_config('b2b.istasyon_rolu', :rol, true)"),
           {{QStringLiteral("rol"), QMetaType::QString, role}});
    runScript(db, script);
  });
}

void SchemaMigrator::createDatabase(const QString &file, const QString &source) {
  if (QFileInfo::exists(file))
    throw VeritabaniHatasi(QStringLiteral("The database file %1 already exists").arg(file));
  if (!QDir().mkpath(QFileInfo(file).absolutePath()))
    throw VeritabaniHatasi(QStringLiteral("The folder of %1 cannot be created").arg(file));

  // Each call gets its own Qt connection name, so a creation never reuses a name that is still
  // registered.
  static QAtomicInt counter;
  const QString name = QStringLiteral("sema-olustur-%1").arg(counter.fetchAndAddRelaxed(1));
  {
    // The only place a database file comes into being; every other open requires it.
    // The new file is marked as the program's own at once: the connection refuses any
    // other, an empty one included.
    QSqlDatabase creator = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    creator.setDatabaseName(file);
    bool created = creator.open();
    QString error = creator.lastError().text();
    if (created) {
      QSqlQuery mark(creator);
      created = mark.exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
      error = mark.lastError().text();
    }
    creator.close();
    // The handle must be released before removeDatabase, which otherwise finds the connection
    // still in use.
    creator = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    if (!created)
      throw VeritabaniHatasi(error);
  }

  try {
    Connection db(name);
    ConnectionSettings settings;
    settings.engine = Engine::Sqlite;
    settings.databaseFile = file;
    db.configure(settings);
    db.open();
    upgrade(db, source);
  } catch (...) {
    // Half a database would make the next attempt refuse the file.
    for (const char *suffix : {"", "-wal", "-shm"})
      QFile::remove(file + QLatin1String(suffix));
    throw;
  }
}
