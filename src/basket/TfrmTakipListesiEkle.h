#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

// "Takip Listesine Ekle": the wanted quantity of a part that is out of stock.
class TfrmTakipListesiEkle : public QDialog {
  Q_OBJECT
public:
  TfrmTakipListesiEkle(const QString &stokKodu, const QString &stokAdi, QWidget *parent = nullptr);

  int Miktar() const;

  QSpinBox *numMiktar() const { return numMiktar_; }
  QPushButton *btnTakibeEkle() const { return btnTakibeEkle_; }
  QPushButton *btnIptal() const { return btnIptal_; }

private:
  QSpinBox *numMiktar_;
  QPushButton *btnTakibeEkle_;
  QPushButton *btnIptal_;
};
