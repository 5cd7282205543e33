// Linked into every test: when the test run names a file in B2B_DEYIM_DOSYASI, every
// statement the program sends is written there as SQL Server receives it, once per
// distinct text, with the place in the sources that built it. The T-SQL checks read these
// files and hold the program's statements to T-SQL and to the SQL Server schema.
#include "db/Dialect.h"
#include "db/Statement.h"

#include <QFile>
#include <QSet>
#include <QString>

namespace {
// Only the program's own statements count: the tests' fixtures and the demo generator
// build theirs outside src/ and never reach a SQL Server.
bool programinDeyimi(const std::source_location &yer) {
  return QString::fromUtf8(yer.file_name()).startsWith(QStringLiteral(B2B_PROGRAM_KAYNAGI));
}

QString &yakalamaDosyasi() {
  static QString dosya;
  return dosya;
}

void yakala(const Connection &db, const QString &sql, const std::source_location &yer) {
  Q_UNUSED(db);
  if (!programinDeyimi(yer))
    return;
  // The SQL Server path's own rewriting, whatever the engine of this run.
  const QString gonderilen = TsqlDialect().rewrite(sql);
  static QSet<QString> gorulen;
  if (gorulen.contains(gonderilen))
    return;
  gorulen.insert(gonderilen);
  QFile f(yakalamaDosyasi());
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
    qFatal("Deyim yakalama dosyası yazılamıyor: %s", qPrintable(f.fileName()));
  // One record: the place, a unit separator, the text, a record separator.
  const QString kayit =
      QStringLiteral("%1:%2\x1f%3\x1e").arg(QString::fromUtf8(yer.file_name())).arg(yer.line()).arg(gonderilen);
  f.write(kayit.toUtf8());
}

// Starts each run with an empty file, so a statement the program no longer sends leaves it.
[[maybe_unused]] const bool kuruldu = [] {
  yakalamaDosyasi() = qEnvironmentVariable("B2B_DEYIM_DOSYASI");
  if (yakalamaDosyasi().isEmpty())
    return false;
  QFile::remove(yakalamaDosyasi());
  setStatementCapture(&yakala);
  return true;
}();
} // namespace
