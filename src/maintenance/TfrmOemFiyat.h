#pragma once

#include "maintenance/OemArama.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TListeModeli;

// The OEM lookup page: a number or a name, one vehicle make or all ("Tümü"), and the OEM
// catalogue's numbers with names and prices. The page connects to the catalogue the first
// time it is shown in a run, and anew for every search.
class TfrmOemFiyat : public QWidget {
  Q_OBJECT
public:
  TfrmOemFiyat(Connection &db, std::function<ConnectionSettings()> ayar, Dialogs &dialogs, QWidget *parent = nullptr);

  QLineEdit *edtOem() const { return edtOem_; }
  QComboBox *cmbArac() const { return cmbArac_; }
  const TListeModeli &Sonuc() const { return *model_; }
  void Hazirla();
  void Bul();

protected:
  void showEvent(QShowEvent *olay) override;

private:
  TOemArama oem_;
  QLineEdit *edtOem_ = nullptr;
  QComboBox *cmbArac_ = nullptr;
  QPushButton *btnBul_ = nullptr;
  TListeModeli *model_ = nullptr;
  QTableView *grdOem_ = nullptr;
};
