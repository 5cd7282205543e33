/*
 * Opens embedded SQLite connections on a file. It also builds the db tests' database from their
 * schema and fills it with three products.
 */
#include "db/DenemeVeritabani.h"

#include "db/SchemaMigrator.h"
#include "db/Statement.h"

#include <QAtomicInt>

std::unique_ptr<Connection> baglan(const QString &file) {
  // The static atomic counter gives each connection its own name (deneme0, deneme1, ...) even when
  // connections are opened from several threads.
  static QAtomicInt sayac;
  auto db = std::make_unique<Connection>(QStringLiteral("deneme%1").arg(sayac.fetchAndAddRelaxed(1)));
  ConnectionSettings ayar;
  ayar.engine = Engine::Sqlite;
  ayar.databaseFile = file;
  db->configure(ayar);
  db->open();
  return db;
}

DenemeVeritabani::DenemeVeritabani() {
  file_ = dir_.filePath(QStringLiteral("deneme.sqlite"));
  // The schema is written to the file before any connection opens it.
  SchemaMigrator::createDatabase(file_, denemeSemasi);
  db_ = baglan(file_);
  Statement(*db_, QStringLiteral("INSERT INTO tb_urun(kod, ad, fiyat, adet) VALUES "
                                 "('A1', 'Fren balatası', 10.5, 5), ('B2', 'Yağ filtresi', 20, 3), "
                                 "('C3', 'Silecek', NULL, 0)"))
      .execute();
}
