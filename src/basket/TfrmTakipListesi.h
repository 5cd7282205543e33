#pragma once

#include "core/ResultSet.h"

#include <QDialog>

class Connection;
class Dialogs;
class QPushButton;
class QTableView;
class TListeModeli;
struct TProgramUser;

// "Takip Listesi Gelenler": the watch-list items that can be had again; the ticked ones
// go into the basket.
class TfrmTakipListesi : public QDialog {
  Q_OBJECT
public:
  TfrmTakipListesi(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, ResultSet gelenler,
                   QWidget *parent = nullptr);

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }
  QPushButton *btnSepeteEkle() const { return btnSepeteEkle_; }
  QPushButton *btnVazgec() const { return btnVazgec_; }

private:
  void SepeteEkle();

  Connection &db_;
  const TProgramUser &kullanici_;
  Dialogs &dialogs_;
  TListeModeli *model_;
  QTableView *grid_;
  QPushButton *btnSepeteEkle_;
  QPushButton *btnVazgec_;
};
