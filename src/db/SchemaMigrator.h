#pragma once

#include <QString>

class Connection;

// Keeps a database's objects at the program's schema version, on the embedded engine and
// on the PostgreSQL server. Numbered migrations (<source>/migrations/NNNN_name.sql) are
// applied in order, each in its own transaction, on the existing database: nothing is
// recreated and no data is lost. A migration installs the procedures it names on
// "-- PROCEDURES: a, b" lines from <source>/procedures/<name>.sql. Migrations and
// procedures are the engine's own SQL and run as written. The source is the compiled-in
// schema of the connection's engine unless a test brings its own (an empty source).
namespace SchemaMigrator {
// The mark every embedded database of the program carries in its header (SQLite's
// application_id), so that a file is known as the program's own before it is written to.
inline constexpr int ApplicationId = 0x42324253;
int currentVersion(Connection &db);
// Throws VeritabaniHatasi saying what to do when the database holds none of the program's
// objects (an empty file left by an interrupted copy or installation), or on SQL Server,
// whose schema the administrator installs, when it is older than the program's.
void requireInstalled(Connection &db);
int latestVersion(const QString &source = QStringLiteral(":/schema"));
// Returns the number of migrations applied. Marks an embedded database as the program's own.
int upgrade(Connection &db, const QString &source = QString());
// PostgreSQL: gives the workstation role what the program needs and nothing more
// (<source>/yetkiler.sql, run again after every upgrade so new objects get their rights).
void grantWorkstation(Connection &db, const QString &role, const QString &source = QString());
// Creates a new, empty database file and brings it to the latest version. Refuses a file
// that already exists.
void createDatabase(const QString &file, const QString &source = QStringLiteral(":/schema"));
} // namespace SchemaMigrator
