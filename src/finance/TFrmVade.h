#pragma once

#include "finance/VadeHesabi.h"

#include <QDialog>

class GridFiltresi;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;

// "Vade Tarihi Hesaplama": the amount-weighted average due date of payments entered one
// by one. A payment is taken when the focus leaves the amount; from then on the base
// date changes only through "Baz Tarih Değiştir".
class TFrmVade : public QDialog {
  Q_OBJECT
public:
  explicit TFrmVade(QWidget *parent = nullptr);

  // Leaving "Tutar": adds the payment when the amount is above zero, and in every case
  // locks the base date and makes the entry ready for the next payment.
  void numTutarExit();
  // "Satır Sil": the focused row as the grid shows it, which the filter row may have
  // moved away from its place among the payments.
  void acSatirSilExecute();
  void btnBazTarihDegistirClick();
  // Leaving the base date after "Baz Tarih Değiştir": lock it again and recompute.
  void dtBazExit();
  void btnTemizleClick();

  const VadeHesabi &hesap() const { return hesap_; }
  QDateEdit *dtBaz() const { return dtBaz_; }
  QDateEdit *dtVade() const { return dtVade_; }
  QDoubleSpinBox *numTutar() const { return numTutar_; }
  QTableView *grid() const { return grid_; }
  GridFiltresi *filtre() const { return filtre_; }
  QLabel *lblToplam() const { return lblToplam_; }
  QLabel *lblOrtGun() const { return lblOrtGun_; }
  QLabel *lblOrtVade() const { return lblOrtVade_; }

protected:
  bool eventFilter(QObject *nesne, QEvent *olay) override;
  void keyPressEvent(QKeyEvent *olay) override;

private:
  void tabloyuGoster();

  VadeHesabi hesap_;
  bool bazDegisiyor_ = false;
  QDateEdit *dtBaz_;
  QDateEdit *dtVade_;
  QDoubleSpinBox *numTutar_;
  QStandardItemModel *model_;
  QTableView *grid_;
  GridFiltresi *filtre_;
  QLabel *lblToplam_;
  QLabel *lblOrtGun_;
  QLabel *lblOrtVade_;
  QMenu *ppVade_;
};
