#pragma once

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <type_traits>

// One row of a result; columns are found without regard to letter case. Asking for a
// column the result does not have throws VeritabaniHatasi naming the column. A row shares
// its data (no copy is made), so it stays valid after its result set is gone.
class Row {
public:
  Row(const QHash<QString, int> *index, const QVector<QVariant> *values) : index_(*index), values_(*values) {}
  bool has(const QString &column) const;
  QVariant value(const QString &column) const;
  QString text(const QString &column) const;   // NULL gives an empty text
  qint64 integer(const QString &column) const; // NULL gives 0
  double real(const QString &column) const;    // NULL gives 0
  bool boolean(const QString &column) const;   // bit columns: non-zero is true
  QDateTime dateTime(const QString &column) const;

private:
  QHash<QString, int> index_;
  QVector<QVariant> values_;
};

// A fully read result set, plus the named output values of a procedure call.
class ResultSet {
public:
  ResultSet() = default;
  ResultSet(QStringList columns, QVector<QVector<QVariant>> rows);

  const QStringList &columns() const { return columns_; }
  int size() const { return int(rows_.size()); }
  bool isEmpty() const { return rows_.isEmpty(); }
  Row row(int i) const { return Row(&index_, &rows_.at(i)); }
  // A column's position, -1 when the result has no such column; and a value by positions,
  // for readers that look up their columns once instead of on every cell.
  int columnIndex(const QString &column) const { return index_.value(column.toLower(), -1); }
  // The same for a column a reader cannot do without: throws VeritabaniHatasi naming the
  // column, as a row does, instead of answering -1.
  int requireColumn(const QString &column) const;
  const QVariant &value(int row, int column) const { return rows_.at(row).at(column); }
  Row first() const; // throws when empty
  // Adds the rows of a further part of the same result (the same columns).
  void append(const ResultSet &more);

  QVariantMap outputs;

  ResultSet(const ResultSet &other);
  ResultSet &operator=(const ResultSet &other);
  ResultSet(ResultSet &&) noexcept = default;
  ResultSet &operator=(ResultSet &&) noexcept = default;

private:
  void buildIndex();
  QStringList columns_;
  QHash<QString, int> index_; // lower-case name -> position
  QVector<QVector<QVariant>> rows_;
};

// Every row of a result read by one row reader (a function of a Row), in the result's order.
template <typename Okuyucu> auto hepsiniOku(const ResultSet &rs, Okuyucu oku) {
  QVector<std::decay_t<std::invoke_result_t<Okuyucu &, const Row &>>> kayitlar;
  kayitlar.reserve(rs.size());
  for (int i = 0; i < rs.size(); ++i)
    kayitlar.append(oku(rs.row(i)));
  return kayitlar;
}
