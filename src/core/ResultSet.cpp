/*
 * Holds a fully read result as column names, rows of QVariant and a lower-case name-to-position
 * index. A Row takes the index and one row's values, and its typed getters convert each QVariant
 * to the form callers expect. Any lookup of an unknown column throws VeritabaniHatasi naming it.
 */
#include "core/ResultSet.h"

#include "core/Hatalar.h"
#include "core/SqlDateTime.h"

bool Row::has(const QString &column) const { return index_.contains(column.toLower()); }

QVariant Row::value(const QString &column) const {
  // -1 marks a missing column, which then becomes the "not found" error.
  const int i = index_.value(column.toLower(), -1);
  if (i < 0)
    throw VeritabaniHatasi(QStringLiteral("Field '%1' not found").arg(column));
  return values_.at(i);
}

// Dates read as the one text form the embedded engine stores, whichever engine typed them.
QString Row::text(const QString &column) const {
  const QVariant v = value(column);
  if (v.isNull())
    return QString();
  // Engines that return typed dates are turned into the embedded engine's text form: a date-only
  // value gives "yyyy-MM-dd".
  switch (v.typeId()) {
  case QMetaType::QDateTime:
    return v.toDateTime().toString(QLatin1String(sqlDateTimeFormat));
  case QMetaType::QDate:
    return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
  default:
    return v.toString();
  }
}

qint64 Row::integer(const QString &column) const { return value(column).toLongLong(); }

double Row::real(const QString &column) const { return value(column).toDouble(); }

bool Row::boolean(const QString &column) const {
  const QVariant v = value(column);
  // Non-bool values are compared as numbers: "1" and 1 give true, and NULL or "0" give false.
  return v.typeId() == QMetaType::Bool ? v.toBool() : v.toDouble() != 0;
}

QDateTime Row::dateTime(const QString &column) const {
  const QVariant v = value(column);
  if (v.isNull())
    return {};
  switch (v.typeId()) {
  case QMetaType::QDateTime:
    return v.toDateTime();
  case QMetaType::QDate:
    // A date-only value becomes midnight of that day in local time.
    return v.toDate().startOfDay();
  default:
    // A textual value is parsed as local time, the way the embedded engine stores dates.
    return parseSqlDateTime(v.toString(), Qt::LocalTime);
  }
}

ResultSet::ResultSet(QStringList columns, QVector<QVector<QVariant>> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {
  // The index is built once here; columns_ does not change afterwards, so the index stays valid.
  buildIndex();
}

ResultSet::ResultSet(const ResultSet &other)
    : outputs(other.outputs), columns_(other.columns_), index_(other.index_), rows_(other.rows_) {}

ResultSet &ResultSet::operator=(const ResultSet &other) {
  outputs = other.outputs;
  columns_ = other.columns_;
  index_ = other.index_;
  rows_ = other.rows_;
  return *this;
}

int ResultSet::requireColumn(const QString &column) const {
  const int i = columnIndex(column);
  if (i < 0)
    throw VeritabaniHatasi(QStringLiteral("Field '%1' not found").arg(column));
  return i;
}

Row ResultSet::first() const {
  if (rows_.isEmpty())
    throw VeritabaniHatasi(QStringLiteral("The result set has no rows"));
  return row(0);
}

void ResultSet::append(const ResultSet &more) {
  // The columns must match exactly, names and order alike, so the existing index still fits the
  // added rows.
  if (more.columns_ != columns_)
    throw VeritabaniHatasi(QStringLiteral("A further part of a result has other columns"));
  rows_ += more.rows_;
}

void ResultSet::buildIndex() {
  index_.clear();
  // A repeated name (a join with "table.*") answers with its first column.
  for (int i = 0; i < columns_.size(); ++i) {
    // Lower-casing here matches the lower-cased lookups of columnIndex and Row.
    const QString key = columns_.at(i).toLower();
    if (!index_.contains(key))
      index_.insert(key, i);
  }
}
