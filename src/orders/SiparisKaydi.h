#pragma once

#include "erp/ErpOturumu.h"
#include "erp/SiparisAktarimi.h"

#include <functional>

class SayfaKaydi;
class TfrmSiparisOnay;

// The ERP session the order windows open: its settings are asked for when a window opens,
// since they are known only after the login.
struct SiparisErpBaglami {
  std::function<AktarimAyarlari()> aktarim;
  std::function<ErpOturumAyarlari()> oturum;
  ErpOturumu::KernelUretici kernelUretici;
};

// The dealer's "Sipariş" page, the salesman's order balances and the office's side: the
// orders waiting for approval (returned for the new-order alert), the salesmen's requests
// and the delivery-note and line-closing windows of "İşlemler".
TfrmSiparisOnay &SiparisSayfalariniKaydet(SayfaKaydi &kayit, const SiparisErpBaglami &erp);
