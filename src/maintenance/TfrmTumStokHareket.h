#pragma once

#include "maintenance/StokHareketleri.h"
#include "maintenance/TfrmStokHareket.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTableView;
class TListeModeli;

// "Stok Hareket" for the office: every movement of the part in the chosen year, entries
// into stock on red, the rest on green, with the in and out totals and the balance.
class TfrmTumStokHareket : public QDialog {
  Q_OBJECT
public:
  TfrmTumStokHareket(StokHareketBaglami baglam, QWidget *parent = nullptr);

  const TListeModeli &Hareketler() const { return *model_; }
  QComboBox *cmbYil() const { return cmbYil_; }
  QString Toplamlar() const;
  void Yenile();

private:
  StokHareketBaglami baglam_;
  TStokHareketleri hareketler_;
  QComboBox *cmbYil_ = nullptr;
  TListeModeli *model_ = nullptr;
  QTableView *grdHareket_ = nullptr;
  QLabel *lblToplam_ = nullptr;
};
