#pragma once

#include "basket/SiparisGonderme.h"

#include <QDialog>

class Dialogs;
class QLineEdit;
class QPushButton;

// "Cari Bilgi": the walk-in buyer's name, address, district and city, and tax office. A
// name or, without one, an address is needed.
class TfrmCariBilgi : public QDialog {
  Q_OBJECT
public:
  explicit TfrmCariBilgi(Dialogs &dialogs, QWidget *parent = nullptr);

  void done(int sonuc) override;
  CariBilgisi Bilgi() const;

  QLineEdit *edtCariIsim() const { return edtCariIsim_; }
  QLineEdit *edtAdres() const { return edtAdres_; }
  QLineEdit *edtIlceil() const { return edtIlceil_; }
  QLineEdit *edtVD() const { return edtVD_; }
  QPushButton *btnTamam() const { return btnTamam_; }

private:
  Dialogs &dialogs_;
  QLineEdit *edtCariIsim_;
  QLineEdit *edtAdres_;
  QLineEdit *edtIlceil_;
  QLineEdit *edtVD_;
  QPushButton *btnTamam_;
};
