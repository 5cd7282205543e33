#pragma once

#include "core/ResultSet.h"
#include "erp/ErpOturumu.h"
#include "orders/IrsaliyeSorgulari.h"
#include "rules/Para.h"

#include <QDate>
#include <QVector>
#include <optional>

class Connection;
class Dialogs;

// What the delivery-note window holds when "İrsaliye Oluştur" is pressed.
struct IrsaliyeGirdisi {
  bool listeAcik = false;
  int listeSatirSayisi = 0;
  QString cariKodu;
  QString irsaliyeNo;
  QDate tarih;
  bool basim = true;
  bool bakiyeIslemlerinden = false;
  QVector<AcikSiparisSatiri> secilenler; // the selected order lines, in the grid's order
};

// "Sipariş İrsaliyeleştirme" without widgets: fetches open ERP order lines and turns the
// selected ones into one ERP delivery note.
class SiparisIrsaliyelestirme {
public:
  enum class Sonuc {
    SiparisNoOdak, // the focus goes to the box named, with no message
    CariKoduOdak,
    IrsaliyeNoOdak,
    Durdu,         // stopped by a check or the user; the window keeps its values
    Olusturuldu,   // the delivery note is saved; the window empties for the next one
    Kaydedilemedi, // nothing was saved; the window empties as after a delivery note
    Basilamadi     // saved, but printing failed; the window empties
  };

  SiparisIrsaliyelestirme(Connection &db, Dialogs &dialogs, ErpOturumAyarlari ayarlar,
                          ErpOturumu::KernelUretici kernelUretici);

  // Opening and closing the window; false when the window must close.
  bool NetsisAc() { return oturum_.Ac(); }
  void NetsisKapat() { oturum_.Kapat(); }

  // The order-number box left with a value: the order's customer, or nothing when there
  // is no such order (the focus goes back to the box).
  std::optional<QString> SiparisNoKontrol(const QString &belgeNo);
  // The customer box left with a value: false when there is no such customer. Keeps the
  // customer card's salesman code for the delivery note.
  bool CariKontrol(const QString &cariKodu);
  // "Stokları Getir"; nothing when neither box has a value (the focus goes to the customer).
  std::optional<ResultSet> StoklariGetir(const QString &siparisNo, const QString &cariKodu, bool bakiyeIslemlerinden);
  // A single character typed into "İrsaliye No" is a series: it is replaced by the
  // number the series would give now. The number is taken only when the delivery note is
  // saved, so a note never saved leaves no gap. Throws with the library's message when no
  // number comes.
  QString IrsaliyeNoYazildi(const QString &metin);
  Sonuc IrsaliyeOlustur(const IrsaliyeGirdisi &girdi);

  // "Seçilenlerin Tutarı": what the delivery note of the selected lines comes to before
  // VAT, their quantities to deliver priced by the money rule.
  static Kurus SecilenlerinTutari(const QVector<AcikSiparisSatiri> &secilenler);

private:
  void satirlariAyir(const QVector<AcikSiparisSatiri> &satirlar);
  void belgeYaz(ErpDocument &belge, const IrsaliyeGirdisi &girdi, const QString &irsaliyeNo,
                const QVector<AcikSiparisSatiri> &satirlar);

  Connection &db_;
  Dialogs &dialogs_;
  ErpOturumu oturum_;
  QString kontrolEdilenCari_;
  QString plasiyerKodu_;
  QString gosterilenNumara_;
  QString gosterilenSeri_;
};
