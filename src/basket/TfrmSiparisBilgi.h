#pragma once

#include "basket/SiparisGonderme.h"

#include <QDialog>

class Connection;
class Dialogs;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Sipariş Bilgi": payment method, tracking number and shipment of the order. The first
// shipment type stands for "nothing chosen" and is refused; without shipment types the
// box takes any typed text.
class TfrmSiparisBilgi : public QDialog {
  Q_OBJECT
public:
  TfrmSiparisBilgi(Connection &db, Dialogs &dialogs, QWidget *parent = nullptr);

  void done(int sonuc) override;
  // The texts as they stand.
  SiparisBilgisi Bilgi() const;

  QComboBox *cmbOdemeTipi() const { return cmbOdemeTipi_; }
  QLineEdit *edtSiparisNo() const { return edtSiparisNo_; }
  QComboBox *cmbSevkSekli() const { return cmbSevkSekli_; }
  QPushButton *btnTamam() const { return btnTamam_; }

protected:
  void showEvent(QShowEvent *olay) override;

private:
  void FormShow();

  Connection &db_;
  Dialogs &dialogs_;
  bool gosterildi_ = false;
  bool sevkListesiVar_ = false;
  QComboBox *cmbOdemeTipi_;
  QLineEdit *edtSiparisNo_;
  QComboBox *cmbSevkSekli_;
  QPushButton *btnTamam_;
};
