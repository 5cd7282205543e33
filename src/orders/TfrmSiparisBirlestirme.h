#pragma once

#include "orders/SiparisIrsaliyelestirme.h"
#include "orders/TSiparisSatirPenceresi.h"

class Dialogs;
class QDateEdit;
class QLabel;

// "Sipariş İrsaliyeleştirme": open ERP order lines fetched by order number, by customer
// or by the customer's open dispatch requests become one ERP delivery note. The window
// stays open for the next one.
class TfrmSiparisBirlestirme : public TSiparisSatirPenceresi {
  Q_OBJECT
public:
  TfrmSiparisBirlestirme(Connection &db, Dialogs &dialogs, ErpOturumAyarlari ayarlar,
                         ErpOturumu::KernelUretici kernelUretici, QWidget *parent = nullptr);

  // Opens the ERP connection; false (after the message) when the window must not open.
  bool NetsisAc() { return islem_.NetsisAc(); }
  // Opened from a dispatch request: the customer, the check box on, the customer check
  // and the lines.
  void TalepIcinDoldur(const QString &cariKodu);

  QLineEdit *edtIrsaliyeNo() const { return edtIrsaliyeNo_; }
  QDateEdit *dtTarih() const { return dtTarih_; }
  QCheckBox *chkBasim() const { return chkBasim_; }
  QLabel *lblSecilenTutar() const { return lblSecilenTutar_; }
  QPushButton *btnIrsaliyeOlustur() const { return btnIrsaliyeOlustur_; }

  void btnIrsaliyeOlusturClick();
  void done(int sonuc) override;

protected:
  std::optional<ResultSet> satirlariGetir(const QString &siparisNo, const QString &cariKodu,
                                          bool bakiyeIslemlerinden) override;
  bool siparisNoKontrol(const QString &belgeNo) override;
  bool cariKontrol(const QString &cariKodu) override;
  void secimDegisti() override;

private:
  SiparisIrsaliyelestirme islem_;
  QLineEdit *edtIrsaliyeNo_;
  QDateEdit *dtTarih_;
  QCheckBox *chkBasim_;
  QLabel *lblSecilenTutar_;
  QPushButton *btnIrsaliyeOlustur_;
};
