#pragma once

#include "ResultSet.h"

#include <QAbstractTableModel>
#include <QStringList>

// A read-only grid model over a result set: the grid shows the columns it was given, in
// that order and under their captions, whatever else the result carries.
class ResultSetModel : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;

  void addColumn(const QString &name, const QString &caption);
  void setResult(ResultSet result);
  const ResultSet &result() const { return result_; }

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  QStringList names_;
  QStringList captions_;
  ResultSet result_;
};
