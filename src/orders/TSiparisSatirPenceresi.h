#pragma once

#include "core/ResultSet.h"
#include "orders/IrsaliyeSorgulari.h"
#include "ui/TListeModeli.h"

#include <QDialog>
#include <optional>

class Connection;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;

// What the delivery-note and line-closing windows share: the boxes "Sipariş No" and
// "Cari Kodu" with their lookups, "Stokları Getir", the check box "Sipariş Bakiye
// İşlemlerindekini getir", and the grid of open ERP order lines, several rows selectable.
// Enter moves to the next control.
class TSiparisSatirPenceresi : public QDialog {
  Q_OBJECT
public:
  QLineEdit *edtSiparisNo() const { return edtSiparisNo_; }
  QLineEdit *edtCariKodu() const { return edtCariKodu_; }
  QPushButton *btnStoklariGetir() const { return btnStoklariGetir_; }
  QCheckBox *chkBakiyeIslem() const { return chkBakiyeIslem_; }
  TListeModeli *model() const { return model_; }
  QTableView *grdSatirlar() const { return grid_; }

  // "Stokları Getir".
  void btnStoklariGetirClick();
  // The selected rows in the grid's order.
  QVector<AcikSiparisSatiri> secilenler() const;

protected:
  // pencere: whose statements fill the grid.
  TSiparisSatirPenceresi(Connection &db, IrsaliyeSorgulari::Pencere pencere, const QString &ad,
                         QVector<ListeKolonu> kolonlar, const QStringList &gizli, QWidget *parent);

  virtual std::optional<ResultSet> satirlariGetir(const QString &siparisNo, const QString &cariKodu,
                                                  bool bakiyeIslemlerinden) = 0;
  // The boxes left with a value; false sends the focus back to the box.
  virtual bool siparisNoKontrol(const QString &belgeNo) = 0;
  virtual bool cariKontrol(const QString &cariKodu) = 0;
  virtual void secimDegisti() {}

  QVBoxLayout *duzen() const { return duzen_; }
  // Empties both boxes and the list.
  void temizle();
  void keyPressEvent(QKeyEvent *olay) override;

private:
  Connection &db_;
  IrsaliyeSorgulari::Pencere pencere_;
  QVBoxLayout *duzen_;
  QLineEdit *edtSiparisNo_;
  QLineEdit *edtCariKodu_;
  QPushButton *btnStoklariGetir_;
  QCheckBox *chkBakiyeIslem_;
  TListeModeli *model_;
  QTableView *grid_;
};
