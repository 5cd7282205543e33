#pragma once

#include <QWidget>

class Connection;
class Dialogs;
class QTableView;
class TListeModeli;
struct OturumBayraklari;
struct TProgramUser;

// The tab "Takip Edilecek Stok Listesi" of the orders page: the current customer's watch
// list, read-only, opened each time the tab is shown; "Satır Sil" removes an item.
class TfrmStokTakibi : public QWidget {
  Q_OBJECT
public:
  TfrmStokTakibi(Connection &db, const TProgramUser &kullanici, const OturumBayraklari &bayraklar, Dialogs &dialogs,
                 QWidget *parent = nullptr);

  void tab_stoktakibiShow();
  void MenuItem1Click();

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }

protected:
  void showEvent(QShowEvent *olay) override;

private:
  Connection &db_;
  const TProgramUser &kullanici_;
  const OturumBayraklari &bayraklar_;
  Dialogs &dialogs_;
  TListeModeli *model_;
  QTableView *grid_;
};
