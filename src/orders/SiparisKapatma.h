#pragma once

#include "core/ResultSet.h"
#include "erp/ErpOturumu.h"
#include "orders/IrsaliyeSorgulari.h"

#include <QVector>
#include <optional>

class Connection;
class Dialogs;

// What the line-closing window holds when "Siparişleri Kapat" is pressed.
struct KapatmaGirdisi {
  bool listeAcik = false;
  int listeSatirSayisi = 0;
  bool bakiyeIslemlerinden = false;
  QVector<AcikSiparisSatiri> secilenler; // the selected order lines, in the grid's order
};

// "Sipariş Kapatma" without widgets: closes open ERP order lines that will not be
// delivered, in the ERP's order lines and stock movements, and their cancel requests.
class SiparisKapatma {
public:
  enum class Sonuc {
    SiparisNoOdak, // the focus goes to the order number, with no message
    Durdu,         // stopped by a check or the user
    Kapatildi,     // all rows closed; the window empties
    Hata           // a row failed; the rows before it stay closed
  };

  SiparisKapatma(Connection &db, Dialogs &dialogs, ErpOturumAyarlari ayarlar, ErpOturumu::KernelUretici kernelUretici);

  bool NetsisAc() { return oturum_.Ac(); }
  void NetsisKapat() { oturum_.Kapat(); }

  // The order-number and customer boxes left with a value: false sends the focus back.
  bool SiparisNoKontrol(const QString &belgeNo);
  bool CariKontrol(const QString &cariKodu);
  // "Stokları Getir"; nothing when neither box has a value (the focus goes to the customer).
  std::optional<ResultSet> StoklariGetir(const QString &siparisNo, const QString &cariKodu, bool bakiyeIslemlerinden);
  Sonuc SiparisleriKapat(const KapatmaGirdisi &girdi);

private:
  void satirKapat(ErpQuery &sorgu, const AcikSiparisSatiri &satir, bool bakiyeIslemlerinden);

  Connection &db_;
  Dialogs &dialogs_;
  ErpOturumu oturum_;
};
