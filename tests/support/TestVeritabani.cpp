#include "TestVeritabani.h"

#include "SchemaMigrator.h"

#include <QAtomicInt>

namespace {
QString yeniBaglantiAdi() {
  static QAtomicInt sayac;
  return QStringLiteral("test%1").arg(sayac.fetchAndAddRelaxed(1));
}
} // namespace

TestVeritabani::TestVeritabani() {
  file_ = dir_.filePath(QStringLiteral("test.sqlite"));
  SchemaMigrator::createDatabase(file_);
  db_ = std::make_unique<Connection>(yeniBaglantiAdi());
  db_->configure(settings());
  db_->open();
}

ConnectionSettings TestVeritabani::settings() const {
  ConnectionSettings ayar;
  ayar.engine = Engine::Sqlite;
  ayar.databaseFile = file_;
  return ayar;
}
