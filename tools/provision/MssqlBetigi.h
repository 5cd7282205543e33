#pragma once

#include <QString>
#include <QStringList>

// "b2b-provision veritabani --motor mssql": the database administrator's script for SQL
// Server. One GO-separated script for sqlcmd that brings the company database, whatever
// its schema version, to the program's (each migration that is missing runs in its own
// transaction and records its number), gives the workstation role its rights, maps the
// workstation login to it when the login exists, and does the same for the OEM catalogue
// in a database of its own. The ERP's tables are checked, never created.
struct MssqlBetikIstegi {
  QString veritabani;          // the company database (the ERP's)
  QString istasyonKullanicisi; // the workstations' login
  QString oemVeritabani;       // empty: no OEM catalogue
  QString oemKullanicisi;
  QString sema = QStringLiteral(":/schema/mssql");
  QString oemSemasi = QStringLiteral(":/schema/oem/mssql");
};

// A name that can stand in the script between brackets as it is.
bool MssqlAdiGecerli(const QString &ad);

// Throws AyarHatasi for a name that is not one, VeritabaniHatasi for a schema file that
// cannot be read.
QString MssqlBetigi(const MssqlBetikIstegi &istek);

// The script's batches as a client sends them one by one: split at its GO lines, the
// lines for sqlcmd itself (":on error exit") left out, empty batches dropped.
QStringList MssqlBatchleri(const QString &betik);
