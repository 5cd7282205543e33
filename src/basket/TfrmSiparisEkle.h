#pragma once

#include "basket/SiparisEkleme.h"

#include <QDialog>

class Connection;
class Dialogs;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TStok;
struct TProgramUser;

// "Sipariş Ekle": the part in the stock object with its prices, the quantity, a note, the
// urgent-dispatch flag and, for salesmen, a pocket discount. Confirming checks the rules
// and writes the basket line; a broken rule keeps the dialog open with the input.
class TfrmSiparisEkle : public QDialog {
  Q_OBJECT
public:
  TfrmSiparisEkle(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, TStok &stok,
                  QWidget *parent = nullptr);

  void done(int sonuc) override;

  QLabel *lblSepet() const { return lblSepet_; }
  QLabel *lblStokKodu() const { return lblStokKodu_; }
  QComboBox *cmbDurum() const { return cmbDurum_; }
  QSpinBox *numMiktar() const { return numMiktar_; }
  QLineEdit *edtNot() const { return edtNot_; }
  QDoubleSpinBox *numCepIsk() const { return numCepIsk_; }
  QDoubleSpinBox *numFiyat() const { return numFiyat_; }
  QCheckBox *chkAcil() const { return chkAcil_; }
  QPushButton *btnSepeteEkle() const { return btnSepeteEkle_; }
  QPushButton *btnIptal() const { return btnIptal_; }
  QLabel *pnlResim() const { return pnlResim_; }

protected:
  void showEvent(QShowEvent *olay) override;
  bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
  void FormShow();
  bool FormCloseQuery();
  void numCepIskExit();
  void numFiyatExit();
  void imgResimClick();
  void ResimKucukGoster();
  void MiktaraOdaklan();

  Connection &db_;
  TStok &stok_;
  TSiparisEkleme islem_;
  bool gosterildi_ = false;
  QPoint surukleme_;

  QFrame *Panel2_;
  QLabel *lblSepet_;
  QLabel *lblStokKodu_;
  QLineEdit *edtStokKodu_;
  QPlainTextEdit *edtStokAdi_;
  QLineEdit *numListeFiat_;
  QLineEdit *numNetFiat_;
  QLineEdit *numKDVliNetFiyat_;
  QComboBox *cmbDurum_;
  QLineEdit *numMinSiparis_;
  QLabel *pnlResim_;
  QSpinBox *numMiktar_;
  QLineEdit *edtNot_;
  QLabel *lblCepIsk_;
  QDoubleSpinBox *numCepIsk_;
  QDoubleSpinBox *numFiyat_;
  QCheckBox *chkAcil_;
  QPushButton *btnSepeteEkle_;
  QPushButton *btnIptal_;
};
