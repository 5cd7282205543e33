#pragma once

#include "maintenance/StokHareketleri.h"

#include <QDialog>

class QComboBox;
class QTableView;
class TListeModeli;

// What the movement windows show about their part and customer.
struct StokHareketBaglami {
  Connection &db;
  QString cariKodu;
  QString cariAdi;
  QString stokKodu;
  QString stokAdi;
};

// The year box of both movement windows: the years of TB_STOKTABLO, the latest first and
// selected, each carrying its movement table.
QComboBox *YilKutusu(const QVector<StokYili> &yillar, QWidget *ebeveyn);

// "Stok Hareket" for the current customer: the part's movements of the chosen year.
// A double-click opens the movement's detail.
class TfrmStokHareket : public QDialog {
  Q_OBJECT
public:
  TfrmStokHareket(StokHareketBaglami baglam, QWidget *parent = nullptr);

  const TListeModeli &Hareketler() const { return *model_; }
  QComboBox *cmbYil() const { return cmbYil_; }
  void Yenile();
  void DetayGoster(int satir);

private:
  StokHareketBaglami baglam_;
  TStokHareketleri hareketler_;
  QComboBox *cmbCari_ = nullptr;
  QComboBox *cmbYil_ = nullptr;
  TListeModeli *model_ = nullptr;
  QTableView *grdHareket_ = nullptr;
};
