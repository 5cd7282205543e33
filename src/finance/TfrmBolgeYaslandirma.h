#pragma once

#include "FinansSayfasiBaglami.h"

#include <QWidget>

class QAbstractItemModel;
class QChartView;
class QLabel;
class QTableView;
class TListeModeli;

// The salesman page's "Bölge Yaşlandırma Listesi": the aging of every customer of the
// salesman's region as the database computes it, with the sums of the balance and of the
// six buckets under the grid and the buckets as bars beside it. Read with "Yenile" only.
class TfrmBolgeYaslandirma : public QWidget {
  Q_OBJECT
public:
  explicit TfrmBolgeYaslandirma(FinansSayfasiBaglami baglam, QWidget *parent = nullptr);

  void btnYenileClick();

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }
  QLabel *lblToplam(const QString &alan) const;
  // The open amounts by due-date bucket over all listed customers.
  QChartView *grfVadeDilimleri() const { return grfVadeDilimleri_; }

signals:
  void excelAktar(const QAbstractItemModel &model);

private:
  FinansSayfasiBaglami baglam_;
  TListeModeli *model_;
  QTableView *grid_;
  QList<QLabel *> toplamlar_;
  QChartView *grfVadeDilimleri_;
};
