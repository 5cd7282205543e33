/*
 * Serves a result set to a grid through column names added one at a time, each with insert
 * notifications. Each cell is looked up by its column's name in the result row, and headers come
 * from the matching captions. A new result resets the whole model.
 */
#include "ResultSetModel.h"

void ResultSetModel::addColumn(const QString &name, const QString &caption) {
  const int at = int(names_.size());
  beginInsertColumns({}, at, at);
  names_.append(name);
  captions_.append(caption);
  endInsertColumns();
}

void ResultSetModel::setResult(ResultSet result) {
  beginResetModel();
  result_ = std::move(result);
  endResetModel();
}

int ResultSetModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : result_.size(); }

int ResultSetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(names_.size()); }

QVariant ResultSetModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole)
    return {};
  const QVariant value = result_.row(index.row()).value(names_.at(index.column()));
  // A null database value shows as an empty cell, not as a typed null.
  return value.isNull() ? QVariant() : value;
}

QVariant ResultSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < captions_.size())
    return captions_.at(section);
  return QAbstractTableModel::headerData(section, orientation, role);
}
