#pragma once

#include "finance/FinansSayfasiBaglami.h"

#include <QWidget>

class GridFiltresi;
class GridGezgini;
class QAbstractItemModel;
class QChartView;
class QLabel;
class QTableView;
class TListeModeli;

// The salesman page's "Bölge Yaşlandırma Listesi": the aging of every customer of the
// salesman's region as the database computes it, with the sums of the balance and of the
// six buckets under the grid and the buckets as bars beside it. Read with "Yenile" only.
// The grid has a record navigator with a filter row; the sums and the bars follow the
// rows the filter leaves.
class TfrmBolgeYaslandirma : public QWidget {
  Q_OBJECT
public:
  explicit TfrmBolgeYaslandirma(FinansSayfasiBaglami baglam, QWidget *parent = nullptr);

  void btnYenileClick();

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }
  GridFiltresi *filtre() const { return filtre_; }
  GridGezgini *gezgin() const { return gezgin_; }
  QLabel *lblToplam(const QString &alan) const;
  // The open amounts by due-date bucket over all listed customers.
  QChartView *grfVadeDilimleri() const { return grfVadeDilimleri_; }

signals:
  void excelAktar(const QAbstractItemModel &model);

private:
  void toplamlariYaz();

  FinansSayfasiBaglami baglam_;
  TListeModeli *model_;
  QTableView *grid_;
  GridFiltresi *filtre_;
  GridGezgini *gezgin_;
  QList<QLabel *> toplamlar_;
  QChartView *grfVadeDilimleri_;
};
