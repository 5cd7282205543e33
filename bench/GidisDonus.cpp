/*
 * Counts request messages by sending libpq's protocol trace of the connection to a temporary file
 * and counting the new request lines at each call to say.
 */
#include "bench/GidisDonus.h"

#include "core/Hatalar.h"
#include "db/Connection.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>

GidisDonusSayaci::GidisDonusSayaci(Connection &db) {
  const QVariant tutamak = db.database().driver()->handle();
  // Qt names the type after the structure behind libpq's typedef.
  if (qstrcmp(tutamak.typeName(), "PGconn*") != 0 && qstrcmp(tutamak.typeName(), "pg_conn*") != 0)
    throw ProgramHatasi(QStringLiteral("Gidiş-dönüşler yalnız PostgreSQL bağlantısında sayılır"));
  // The variant holds the PGconn pointer itself, so its data is read as a pointer to that pointer.
  baglanti_ = *static_cast<PGconn *const *>(tutamak.constData());
  iz_ = std::tmpfile();
  if (!baglanti_ || !iz_)
    throw ProgramHatasi(QStringLiteral("Bağlantının iz dosyası açılamadı"));
  PQtrace(baglanti_, iz_);
  // Without timestamps each line starts with the direction letter that the pattern anchors on.
  PQsetTraceFlags(baglanti_, PQTRACE_SUPPRESS_TIMESTAMPS);
}

GidisDonusSayaci::~GidisDonusSayaci() {
  // Tracing stops before the file closes.
  PQuntrace(baglanti_);
  std::fclose(iz_);
}

int GidisDonusSayaci::say() {
  // One line per message: "F" (from the client) or "B", its length, its name, its content.
  static const QRegularExpression istek(QStringLiteral(R"(^F\t\d+\t(Query|Sync)\b)"),
                                        QRegularExpression::MultilineOption);
  std::fflush(iz_);
  std::fseek(iz_, 0, SEEK_END);
  const long son = std::ftell(iz_);
  // Only the bytes written since the previous call are read, and then okunan_ moves to the end.
  QByteArray yeni(son - okunan_, Qt::Uninitialized);
  std::fseek(iz_, okunan_, SEEK_SET);
  yeni.resize(qsizetype(std::fread(yeni.data(), 1, size_t(yeni.size()), iz_)));
  okunan_ = son;
  int adet = 0;
  for (auto it = istek.globalMatch(QString::fromUtf8(yeni)); it.hasNext(); it.next())
    ++adet;
  return adet;
}
