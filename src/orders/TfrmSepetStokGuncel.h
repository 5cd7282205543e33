#pragma once

#include "erp/SiparisSorgulari.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QSpinBox;

// "Stok Güncelleme": the quantity of one line of an open order. The dialog shows the line
// as the order window read it and hands the new quantity to the window's operation, so
// it holds no statement of its own.
class TfrmSepetStokGuncel : public QDialog {
  Q_OBJECT
public:
  // Writes the quantity of the line; false when it could not (the operation has said why).
  using MiktarGuncelle = std::function<bool(qint64 incKeyNo, double miktar)>;

  TfrmSepetStokGuncel(const SiparisSatiri &satir, MiktarGuncelle miktarGuncelle, QWidget *parent = nullptr);

  // The line being changed.
  qint64 fIncKeyNo = 0;

  QSpinBox *numMiktar() const { return numMiktar_; }
  QPushButton *btnGuncelle() const { return btnGuncelle_; }
  QPushButton *btnIptal() const { return btnIptal_; }

private:
  // "Güncelle": the dialog closes whether or not the quantity could be written; the
  // order window reads the lines again either way.
  void btnGuncelleClick();

  MiktarGuncelle miktarGuncelle_;
  QSpinBox *numMiktar_;
  QPushButton *btnGuncelle_;
  QPushButton *btnIptal_;
};
