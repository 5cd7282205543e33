#pragma once

#include "catalogue/KolonAyarlari.h"

#include <QDialog>
#include <functional>

class Connection;
class QCheckBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class TProperties;
struct TProgramUser;

// "Ayarlar": the user's own column settings. Switches the distributor fixed (2) are not
// offered and are written back unchanged.
class TfrmKolonAyar : public QDialog {
  Q_OBJECT
public:
  // uygula: applies the saved settings to the grids (GetGridValues).
  TfrmKolonAyar(Connection &db, const TProgramUser &kullanici, const TProperties &ayarlar, std::function<void()> uygula,
                QWidget *parent = nullptr);

protected:
  void showEvent(QShowEvent *olay) override;

private:
  void FormShow();
  void btnSepeteEkleClick();
  void AnahtarGoster(int sira);

  Connection &db_;
  const TProgramUser &kullanici_;
  const TProperties &ayarlar_;
  std::function<void()> uygula_;
  TKolonAyarlari degerler_;
  QLineEdit *edtBaslik_;
  QDoubleSpinBox *numCarpan_;
  QFormLayout *kategori_ek_bilgiler_;
  QVector<QCheckBox *> kutular_;
};
