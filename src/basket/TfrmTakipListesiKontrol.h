#pragma once

#include <QWidget>

class Connection;
class QAbstractItemModel;
class QPushButton;
class QTableView;
class TListeModeli;
struct TProgramUser;

// The tab "Takip Listesi Kontrol" of the salesman page: every customer's watch list,
// read-only with incremental search, refreshed with "Yenile". A salesman restricted to
// his own customers sees only their lists.
class TfrmTakipListesiKontrol : public QWidget {
  Q_OBJECT
public:
  TfrmTakipListesiKontrol(Connection &db, const TProgramUser &kullanici, QWidget *parent = nullptr);

  void btnTakipListesiKontrolClick();

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }
  QPushButton *btnYenile() const { return btnYenile_; }

signals:
  void excelAktar(const QAbstractItemModel &model);

private:
  Connection &db_;
  const TProgramUser &kullanici_;
  TListeModeli *model_;
  QTableView *grid_;
  QPushButton *btnYenile_;
};
