#pragma once

#include "quotes/TeklifIslemleri.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TStok;

// "Teklif Ekle": the part's data for the current customer and the quantity, price and
// discount of its quotation line. Accepting with a quantity not above zero keeps the
// dialog open with the focus on the quantity.
class TfrmTeklifEkle : public QDialog {
  Q_OBJECT
public:
  TfrmTeklifEkle(const TStok &stok, const TeklifGirdisi &girdi, QWidget *parent = nullptr);

  TeklifGirdisi Girdi() const;

  QLabel *lblStokKodu() const { return lblStokKodu_; }
  QLabel *lblStokDurum() const { return lblStokDurum_; }
  QSpinBox *numMiktar() const { return numMiktar_; }
  QDoubleSpinBox *numFiyat() const { return numFiyat_; }
  QDoubleSpinBox *numIskonto() const { return numIskonto_; }
  QPushButton *btnEkle() const { return btnEkle_; }
  QPushButton *btnIptal() const { return btnIptal_; }

  void accept() override;

protected:
  void showEvent(QShowEvent *olay) override;

private:
  QLabel *lblStokKodu_;
  QPlainTextEdit *memStokAdi_;
  QLabel *lblListeFiyati_;
  QLabel *lblStokDurum_;
  QDoubleSpinBox *numFiyat_;
  QDoubleSpinBox *numIskonto_;
  QSpinBox *numMiktar_;
  QPushButton *btnEkle_;
  QPushButton *btnIptal_;
  bool ortalandi_ = false;
};
