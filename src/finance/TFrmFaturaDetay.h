#pragma once

#include "finance/FaturaDetay.h"

#include <QDialog>
#include <functional>

class Connection;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TListeModeli;

// "Fatura Detay": one ERP invoice of the customer, header, lines and totals, read-only,
// printed on the pre-printed invoice form with "Basım Yap".
class TFrmFaturaDetay : public QDialog {
  Q_OBJECT
public:
  TFrmFaturaDetay(Connection &db, const QString &faturaNo, const QString &cariKodu, const QString &cariIsim,
                  std::function<void(const Rapor &)> raporGoster, QWidget *parent = nullptr);

  void btnBasimYapClick();

  const FaturaDetay &fatura() const { return fatura_; }
  TListeModeli *model() const { return model_; }
  // A read-only box by its object name ("edtNumara", "edtAraToplam", ...).
  QLineEdit *kutu(const QString &ad) const;
  QCheckBox *chkKdvDahil() const { return chkKdvDahil_; }

private:
  QWidget *ustBilgiler();
  QWidget *toplamBilgileri();
  QLineEdit *kutuEkle(const QString &ad, const QString &deger);

  FaturaDetay fatura_;
  QString cariIsim_;
  std::function<void(const Rapor &)> raporGoster_;
  TListeModeli *model_ = nullptr;
  QTableView *grid_ = nullptr;
  QCheckBox *chkKdvDahil_ = nullptr;
};
