#pragma once

#include <QWidget>

class Connection;
class QAbstractItemModel;
class QTableView;
class TListeModeli;

// The sales-support page's "BA - BS": every customer's monthly BA/BS figures, read with
// "Yenile". It shows the finance page's BA/BS list, so whichever page loaded last is what
// both show.
class TfrmBABS : public QWidget {
  Q_OBJECT
public:
  TfrmBABS(Connection &db, TListeModeli *model, QWidget *parent = nullptr);

  void btnYenileClick();
  QTableView *grid() const { return grid_; }

signals:
  void excelAktar(const QAbstractItemModel &model);

private:
  Connection &db_;
  TListeModeli *model_;
  QTableView *grid_;
};
