#pragma once

#include "GridRenkleri.h"
#include "ResultSet.h"

#include <QAbstractTableModel>
#include <QStringList>

// The search result as the grid shows it: one column per catalogue column in view order,
// formatted, with the stock-state, campaign and flag icons, the cell hints and the row
// styles. The result is either closed (no search yet, or cleared) or open with its rows.
class TAramaModeli : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TAramaModeli(QObject *parent = nullptr);

  void Ac(ResultSet sonuc);
  void Kapat();
  bool Acik() const { return acik_; }
  const ResultSet &Sonuc() const { return sonuc_; }

  void setBaslik(int kolon, const QString &baslik);
  QString Baslik(int kolon) const { return basliklar_.at(kolon); }
  void setRenkler(const GridRenkleri &renkler);
  const GridRenkleri &Renkler() const { return renkler_; }

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  QVariant deger(const Row &satir, const QString &alan) const;
  QVariant gorunen(const Row &satir, int kolon) const;
  QVariant simge(const Row &satir, int kolon) const;
  QVariant ipucu(const Row &satir, int kolon) const;
  QVariant zemin(const Row &satir, int satirNo, int kolon) const;

  ResultSet sonuc_;
  bool acik_ = false;
  QStringList basliklar_;
  GridRenkleri renkler_;
  int maliyetKolonu_;
};
