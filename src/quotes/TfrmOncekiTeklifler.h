#pragma once

#include "ResultSet.h"

#include <QWidget>

class Connection;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;
class TListeModeli;

// "Önceki Teklifler" of the sales-support page: every quotation of every customer, and
// under the chosen one its lines ("Stok Bilgileri"). Read again every time it is shown.
class TfrmOncekiTeklifler : public QWidget {
  Q_OBJECT
public:
  explicit TfrmOncekiTeklifler(Connection &db, QWidget *parent = nullptr);

  void Yukle();
  TListeModeli *model() const { return model_; }
  TListeModeli *detayModel() const { return detay_; }
  QTableView *grid() const { return grid_; }
  QLineEdit *edtFiltre() const { return edtFiltre_; }

protected:
  void showEvent(QShowEvent *olay) override;

private:
  void DetayGoster();

  Connection &db_;
  QLineEdit *edtFiltre_;
  TListeModeli *model_;
  QSortFilterProxyModel *suzgec_;
  QTableView *grid_;
  TListeModeli *detay_;
  ResultSet tumSatirlar_;
};
