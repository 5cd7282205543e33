#pragma once

#include "orders/SiparisBakiyeIslemleri.h"
#include "orders/SiparisListeleri.h"

#include <QDate>
#include <QDialog>

class Connection;
class Dialogs;
class QLabel;
class QTableWidget;

// "Sipariş Bakiye İşlemleri": the salesman chooses "Sevk Et" or "İptal Et" on lines of the
// customer's order balances and files them as requests for the office.
class TfrmSiparisBakiyeIslem : public QDialog {
  Q_OBJECT
public:
  // bakiyeler: the rows of the tab "Sipariş Bakiyeleri".
  TfrmSiparisBakiyeIslem(Connection &db, Dialogs &dialogs, QString cariKodu,
                         const QVector<SiparisListeleri::SiparisBakiyesi> &bakiyeler, QWidget *parent = nullptr);

  QTableWidget *grdIslem() const { return grid_; }
  QLabel *lblSecilenTutar() const { return lblSecilenTutar_; }
  // Chooses an operation on a row ("SEVK", "IPTAL" or empty), as the row's choice box does.
  void islemSec(int satir, const QString &islem);
  // "Kaydet".
  void accept() override;

private:
  void tutariYaz();

  Connection &db_;
  Dialogs &dialogs_;
  QString cariKodu_;
  QVector<SiparisBakiyeIslemleri::Talep> satirlar_;
  QTableWidget *grid_;
  QLabel *lblSecilenTutar_;
};
