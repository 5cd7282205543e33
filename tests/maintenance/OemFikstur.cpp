/*
 * Builds the OEM catalogue database that a test uses beside its company database. On the embedded
 * engine it is a SQLite file in a temporary folder, created from the oem schema. Otherwise it is a
 * separate database on the test server, named after the company database plus "_oem", owned by the
 * administrator and readable by the workstation user. Unless bos is set, doldur writes four rows
 * that share one date. Only the server path sets sahip_.database, and the destructor uses that to
 * decide whether anything must be dropped.
 */
#include "maintenance/OemFikstur.h"

#include "db/SchemaMigrator.h"
#include "db/Statement.h"
#include "support/TestVeritabani.h"

namespace {

// configure must come before open.
void ac(Connection &db, const ConnectionSettings &ayar) {
  db.configure(ayar);
  db.open();
}

void doldur(Connection &db) {
  // The single :t parameter is bound once and used by all four rows.
  Statement(
      db, QStringList{QStringLiteral("INSERT INTO tb_oem (oem, oem_kodu, oem_arama, oem_adi, oem_fiat, OEM_TARIH)"),
                      QStringLiteral("VALUES ('FORD', '3X7 615 301 AA', '3X7615301AA', 'FREN BALATASI ÖN', 250, :t),"),
                      QStringLiteral(" ('FORD', '8812-208.265', '8812208265', 'FREN BALATASI ÖN', 260, :t),"),
                      QStringLiteral(" ('RENAULT', '77 01 208 265', '7701208265', 'DEBRİYAJ SETİ', 1200, :t),"),
                      QStringLiteral(" ('RENAULT', '82 00 615 301', '8200615301', 'AMORTİSÖR ÖN', 900, :t)")})
      .date(QStringLiteral("t"), QDate(2026, 3, 1))
      .execute();
}

} // namespace

OemFikstur::OemFikstur(TestVeritabani &sirket, bool bos) {
  // On the embedded path sahip_ stays empty, so sahipAyarlari returns ayar_ and the destructor
  // does nothing.
  if (!TestVeritabani::sunucuda()) {
    ayar_.engine = Engine::Sqlite;
    ayar_.databaseFile = dir_.filePath(QStringLiteral("oem.sqlite"));
    SchemaMigrator::createDatabase(ayar_.databaseFile, QStringLiteral(":/schema/oem"));
    Connection db(QStringLiteral("oem-fikstur"));
    ac(db, ayar_);
    if (!bos)
      doldur(db);
    return;
  }
  // A database of its own on the test's server, built by the administrator and read by
  // the workstation role, as the provisioning tool builds it.
  ayar_ = sirket.settings();
  ayar_.database += QStringLiteral("_oem");
  sahip_ = sirket.sahipAyarlari();
  // Created through the company's owner connection; the owner settings are then pointed at the new
  // database.
  Statement(sirket.sahip(), QStringLiteral("CREATE DATABASE %1").arg(ayar_.database)).execute();
  sahip_.database = ayar_.database;
  Connection db(QStringLiteral("oem-fikstur"));
  ac(db, sahip_);
  // Public access is removed, so only the grants to the workstation user decide what it can read.
  Statement(db, QStringLiteral("REVOKE ALL ON SCHEMA public FROM PUBLIC")).execute();
  Statement(db, QStringLiteral("GRANT USAGE ON SCHEMA public TO %1").arg(ayar_.user)).execute();
  SchemaMigrator::upgrade(db, QStringLiteral(":/schema/oem/postgres"));
  SchemaMigrator::grantWorkstation(db, ayar_.user, QStringLiteral(":/schema/oem/postgres"));
  if (!bos)
    doldur(db);
}

OemFikstur::~OemFikstur() {
  if (sahip_.database.isEmpty())
    return;
  try {
    ConnectionSettings yonetim = sahip_;
    // Connects to the postgres maintenance database because a database cannot be dropped from a
    // session connected to it; FORCE ends other sessions still using it.
    yonetim.database = QStringLiteral("postgres");
    Connection db(QStringLiteral("oem-fikstur-sil"));
    ac(db, yonetim);
    Statement(db, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(sahip_.database)).execute();
  } catch (const VeritabaniHatasi &) {
    // The throwaway cluster goes with the test run; a database left behind harms nothing.
  }
}
