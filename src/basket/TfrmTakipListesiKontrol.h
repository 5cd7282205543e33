#pragma once

#include <QWidget>

class Connection;
class QAbstractItemModel;
class QPushButton;
class QTableView;
class TListeModeli;

// The tab "Takip Listesi Kontrol" of the salesman page: every customer's watch list,
// read-only with incremental search, refreshed with "Yenile".
class TfrmTakipListesiKontrol : public QWidget {
  Q_OBJECT
public:
  explicit TfrmTakipListesiKontrol(Connection &db, QWidget *parent = nullptr);

  void btnTakipListesiKontrolClick();

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }
  QPushButton *btnYenile() const { return btnYenile_; }

signals:
  void excelAktar(const QAbstractItemModel &model);

private:
  Connection &db_;
  TListeModeli *model_;
  QTableView *grid_;
  QPushButton *btnYenile_;
};
