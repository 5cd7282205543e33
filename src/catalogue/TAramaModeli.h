#pragma once

#include "catalogue/AramaSatiri.h"
#include "core/ResultSet.h"
#include "ui/GridRenkleri.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

// The search result as the grid shows it: one column per catalogue column in view order,
// formatted, with the stock-state, campaign and flag icons, the cell hints and the row
// styles. The result is either closed (no search yet, or cleared) or open with its rows.
//
// A long result comes a window at a time: the model opens with the first rows and the
// length of the whole list, and fetches the next window when the grid scrolls to the end.
class TAramaModeli : public QAbstractTableModel {
  Q_OBJECT
public:
  // Gives the rows after the first ilk of the result, adet of them (0: all the rest).
  using PencereGetirici = std::function<ResultSet(int ilk, int adet)>;

  explicit TAramaModeli(QObject *parent = nullptr);

  // Opens a whole result.
  void Ac(ResultSet sonuc);
  // Opens the first window of a result of toplam rows; getir brings the others.
  void Ac(ResultSet ilkPencere, int toplam, PencereGetirici getir, int pencereBoyu);
  void Kapat();
  bool Acik() const { return acik_; }
  // The rows fetched so far.
  const ResultSet &Sonuc() const { return sonuc_; }
  // One of them as the commands on a row read it.
  AramaSatiri Satir(int satir) const { return AramaSatiriOku(sonuc_.row(satir)); }
  // The length of the whole result.
  int Toplam() const { return toplam_; }
  // Fetches every row not fetched yet (before the whole result is exported).
  void HepsiniGetir();

  bool canFetchMore(const QModelIndex &parent) const override;
  void fetchMore(const QModelIndex &parent) override;

  void setBaslik(int kolon, const QString &baslik);
  QString Baslik(int kolon) const { return basliklar_.at(kolon); }
  void setRenkler(const GridRenkleri &renkler);
  const GridRenkleri &Renkler() const { return renkler_; }

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  void yerleriBul();
  void getir(int adet);
  // A cell's value by the position of its field in the result (-1: none, an empty cell).
  QVariant deger(int satir, int alan) const;
  QVariant gorunen(int satir, int kolon) const;
  QVariant simge(int satir, int kolon) const;
  QVariant ipucu(int satir, int kolon) const;
  QVariant zemin(int satir, int kolon) const;

  ResultSet sonuc_;
  bool acik_ = false;
  int toplam_ = 0;
  PencereGetirici getir_;
  int pencereBoyu_ = 0;
  // Where each grid column's field, and the fields the styles read, are in the result:
  // worked out once per result, not on every cell.
  QVector<int> alanYeri_;
  int kampanyaYeri_ = -1, netYeri_ = -1, kdvliYeri_ = -1;
  int durumKolonu_, sizinFiatKolonu_;
  QStringList basliklar_;
  GridRenkleri renkler_;
  int maliyetKolonu_;
};
