#pragma once

#include "catalogue/AramaKriterleri.h"

#include <QFrame>

class Connection;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultSet;
struct TProgramUser;

// The criteria panel of the search page (pnlSearchNew) with its entry lists. Enter in
// any of its boxes asks for the search, as the form's default button would.
class TKriterPaneli : public QFrame {
  Q_OBJECT
public:
  TKriterPaneli(Connection &db, const TProgramUser &kullanici, QWidget *parent = nullptr);

  AramaKriterleri Kriterler() const;
  // Empties every box, the hidden ones too, and the lists that follow a parent box.
  void Temizle();

  // Loaders of the lists, run once after login in this order.
  void actTedarikciLoad();
  void actMarkaLoad();
  void actAnaKategoriLoad();
  // Follow the vehicle-make and main-group boxes.
  void actModelLoad();
  void actAltKategoriLoad();

  // The supplier box takes any brand the card view offers, even one its own list lacks.
  void setTedarikci(const QString &marka);
  QString Tedarikci() const;
  void setMuadil(const QString &kod);
  void setTamamlayici(const QString &liste);

  QLineEdit *edtHizliArama() const { return edtHizliArama_; }
  QPushButton *btnBul() const { return btnBul_; }
  QPushButton *btnTemizle() const { return btnTemizle_; }

signals:
  void bulIstendi();
  void tedarikciListesiIstendi();

protected:
  bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
  static void FillCombo(QComboBox &kutu, const QStringList &girdiler);
  static void FillImageCombo(QComboBox &kutu, const ResultSet &sonuc);
  QComboBox *listeKutusu(const char *ad);

  Connection &db_;
  const TProgramUser &kullanici_;
  QLineEdit *edtHizliArama_;
  QComboBox *cmbAracMarka_;
  QComboBox *cmbModel_;
  QComboBox *cmbDurum_;
  QLabel *lblTedarikci_;
  QComboBox *cmbMarka_;
  QComboBox *cmbAna_;
  QComboBox *cmbAlt1_;
  QComboBox *cmbAlt2_;
  QCheckBox *chkKmp_;
  QCheckBox *chkYeni_;
  QLineEdit *edtMuadil_;
  QLineEdit *edtTamamlayici_;
  QPushButton *btnBul_;
  QPushButton *btnTemizle_;
};
