#pragma once

#include "orders/SiparisKapatma.h"
#include "orders/TSiparisSatirPenceresi.h"

class Dialogs;

// "Sipariş Kapatma": closes the selected open ERP order lines that will not be delivered
// and, with the check box on, their cancel requests.
class TfrmSiparisKapatma : public TSiparisSatirPenceresi {
  Q_OBJECT
public:
  TfrmSiparisKapatma(Connection &db, Dialogs &dialogs, ErpOturumAyarlari ayarlar,
                     ErpOturumu::KernelUretici kernelUretici, QWidget *parent = nullptr);

  bool NetsisAc() { return islem_.NetsisAc(); }
  // Opened from a cancel request: the customer, the check box on and the lines.
  void TalepIcinDoldur(const QString &cariKodu);

  QPushButton *btnSiparisleriKapat() const { return btnSiparisleriKapat_; }
  void btnSiparisleriKapatClick();
  void done(int sonuc) override;

protected:
  std::optional<ResultSet> satirlariGetir(const QString &siparisNo, const QString &cariKodu,
                                          bool bakiyeIslemlerinden) override;
  bool siparisNoKontrol(const QString &belgeNo) override { return islem_.SiparisNoKontrol(belgeNo); }
  bool cariKontrol(const QString &cariKodu) override { return islem_.CariKontrol(cariKodu); }

private:
  SiparisKapatma islem_;
  QPushButton *btnSiparisleriKapat_;
};
