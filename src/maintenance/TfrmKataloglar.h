#pragma once

#include <QWidget>

class Connection;
class Dialogs;
class QTableView;
class TListeModeli;
class TWebSayfasi;

// The catalogue page: the external catalogues on the left; a double-click shows the
// chosen one beside the list.
class TfrmKataloglar : public QWidget {
  Q_OBJECT
public:
  TfrmKataloglar(Connection &db, Dialogs &dialogs, QWidget *parent = nullptr);

  const TListeModeli &Liste() const { return *model_; }
  TWebSayfasi &Sayfa() const { return *sayfa_; }
  // Re-reads the list.
  void Yenile();
  void KatalogAc(int satir);

private:
  Connection &db_;
  Dialogs &dialogs_;
  TListeModeli *model_ = nullptr;
  QTableView *grdKatalog_ = nullptr;
  TWebSayfasi *sayfa_ = nullptr;
};
