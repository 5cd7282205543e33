/*
 * Buffers one table's rows as a flat list of values and writes them with multi-row INSERT
 * statements. ekle appends a row and, once a full batch is pending, binds it to a statement that
 * is prepared once and kept for reuse. bitir prepares a statement sized to whatever rows remain.
 * With a key column each batch is a single row ending in RETURNING, so every row's new key is read
 * back.
 */
#include "demo/KatalogEkleme.h"

#include "core/Hatalar.h"
#include "db/Connection.h"

#include <QSqlError>

#include <utility>

namespace {

// Rows per statement: well under both engines' limits on parameters per statement for
// the widest catalogue table.
constexpr int PartiBoyu = 200;

} // namespace

KatalogEkleme::KatalogEkleme(Connection &db, QString tablo, QStringList kolonlar, QString anahtar)
    : db_(db), tablo_(std::move(tablo)), kolonlar_(std::move(kolonlar)), anahtar_(std::move(anahtar)) {}

KatalogEkleme::~KatalogEkleme() = default;

// Builds "INSERT INTO t (a, b) VALUES (?, ?), (?, ?), (?, ?)" for two columns and three rows: one
// placeholder group per row.
QSqlQuery KatalogEkleme::hazirla(int satir) const {
  const QString yerler = QLatin1Char('(') +
                         QStringList(kolonlar_.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                         QLatin1Char(')');
  QString sql =
      QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
          .arg(tablo_, kolonlar_.join(QStringLiteral(", ")), QStringList(satir, yerler).join(QStringLiteral(", ")));
  if (!anahtar_.isEmpty())
    sql += QStringLiteral(" RETURNING ") + anahtar_;
  QSqlQuery sorgu(db_.database());
  if (!sorgu.prepare(sql))
    throw VeritabaniHatasi(sorgu.lastError().text());
  return sorgu;
}

void KatalogEkleme::yaz(QSqlQuery &sorgu, int satir) {
  // Binds by position, value i to placeholder i, so the pending list must start with satir whole
  // rows in column order.
  const int adet = satir * int(kolonlar_.size());
  for (int i = 0; i < adet; ++i)
    sorgu.bindValue(i, bekleyen_.at(i));
  if (!sorgu.exec())
    throw VeritabaniHatasi(sorgu.lastError().text());
  if (!anahtar_.isEmpty()) {
    if (!sorgu.next())
      throw VeritabaniHatasi(QStringLiteral("%1: the new row's key did not come back").arg(tablo_));
    sonAnahtar_ = sorgu.value(0).toLongLong();
  }
  // Releasing the result lets the kept statement run again on the next batch.
  sorgu.finish();
  // Only the values just written are dropped; any values after them stay pending.
  bekleyen_.remove(0, adet);
}

void KatalogEkleme::ekle(const QVariantList &degerler) {
  // The catalogue's texts are never NULL: an empty text is stored as one.
  for (const QVariant &deger : degerler) {
    const bool bosMetin = deger.typeId() == QMetaType::QString && deger.toString().isNull();
    bekleyen_.append(bosMetin ? QVariant(QStringLiteral("")) : deger);
  }
  // With a key column each row is sent alone so its key can be read back. Otherwise 200 rows go
  // together, so a three-column table sends once 600 values are pending.
  const int parti = anahtar_.isEmpty() ? PartiBoyu : 1;
  if (bekleyen_.size() < parti * kolonlar_.size())
    return;
  if (!tamParti_)
    tamParti_ = std::make_unique<QSqlQuery>(hazirla(parti));
  yaz(*tamParti_, parti);
}

void KatalogEkleme::bitir() {
  // The rows left over, fewer than a batch, get a statement of their own size. For example, 450
  // rows are written as two batches of 200, and the last 50 are written here.
  const int satir = int(bekleyen_.size() / kolonlar_.size());
  if (satir == 0)
    return;
  QSqlQuery kalan = hazirla(satir);
  yaz(kalan, satir);
}
