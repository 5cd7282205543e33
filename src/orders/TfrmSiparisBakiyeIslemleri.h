#pragma once

#include "erp/ErpOturumu.h"

#include <QWidget>

class Connection;
class Dialogs;
class QAbstractItemModel;
class QMenu;
class QPushButton;
class QTableView;
class TListeModeli;

// What the office's request list opens its windows with. The ERP settings are asked for
// when a window opens, since the session's values are known only after the login.
struct BakiyeIslemSayfasiBaglami {
  Connection &db;
  Dialogs &dialogs;
  std::function<ErpOturumAyarlari()> erpAyarlari;
  ErpOturumu::KernelUretici kernelUretici;
};

// The sales-support tab "Sipariş Bakiye İşlemleri": the salesmen's open requests. A
// double-click carries one out in the delivery-note or line-closing window; "İşlemleri
// Kapat" closes all listed.
class TfrmSiparisBakiyeIslemleri : public QWidget {
  Q_OBJECT
public:
  explicit TfrmSiparisBakiyeIslemleri(BakiyeIslemSayfasiBaglami baglam, QWidget *parent = nullptr);

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }
  QPushButton *btnYenile() const { return btnYenile_; }
  QPushButton *btnIslemleriKapat() const { return btnIslemleriKapat_; }

  void btnYenileClick();
  void btnIslemleriKapatClick();
  // Carries out the request on the row, then reads the list again.
  void SatirCiftTiklandi(int satir);

signals:
  void excelAktar(const QAbstractItemModel &model);

private:
  template <typename Pencere> void talepPenceresiAc(const QString &cariKodu);

  BakiyeIslemSayfasiBaglami baglam_;
  TListeModeli *model_;
  QTableView *grid_;
  QPushButton *btnYenile_;
  QPushButton *btnIslemleriKapat_;
  QMenu *ppBakiyeIslem_;
};
