#pragma once

#include "erp/ErpArayuzleri.h"
#include "erp/SiparisSorgulari.h"

#include <QDate>
#include <functional>

class Connection;
class Dialogs;

// What the posting takes from the settings and the session.
struct AktarimAyarlari {
  QString aktarimSirketi; // ERP company
  QString erpKullanici;
  QString erpSifre;
  int subeKodu = 0;
  int depoKodu = 0;
  QString kullaniciKodu; // who posts
  bool seriOtomatik = false;
  QString seriNo;
  bool muhasebeOnay = false;
};

// What the order window holds at the moment of posting.
struct AktarimGirdisi {
  int siparisNo = 0;
  QString belgeNo; // "Sipariş No" of the ERP box
  QDate tarih;
  bool basim = false;
  QString cevap;
  bool odakliSatirAcil = false; // the line focused in the grid is an urgent line
};

// Posting an order into the ERP as a customer order document, without widgets: the
// order window shows what it returns and talks to the user only through Dialogs.
class SiparisAktarimi {
public:
  using KernelUretici = std::function<std::unique_ptr<ErpKernel>()>;
  enum class Sonuc {
    Aktarildi,  // posted; the window closes
    Durdu,      // stopped with a message; the window stays open
    BelgeNoBos, // no document number: the focus goes to it
    PencereKapansin,
    Basilamadi // posted, but printing failed; the window stays open
  };

  SiparisAktarimi(Connection &db, Dialogs &dialogs, AktarimAyarlari ayarlar, KernelUretici kernelUretici);
  ~SiparisAktarimi();

  // Opens the ERP connection when the window is shown; false when the window must close.
  // With automatic numbering the number the order will get is put into belgeNo; it is
  // only shown, not taken: the posting takes it.
  bool NetsisAc(QString &belgeNo);
  // The series' next number as it stands now, remembered as the one the window shows.
  QString NumaraGetir(const QString &seri);
  // The series typed as one character is replaced by its next number; other text stays.
  QString BelgeNoYazildi(const QString &metin);
  void KosulKontrol();
  bool KosuluygulamasiVarMi() const { return kosuluygulamasiVarMi_; }
  bool AktarimKontrol(int siparisNo);
  // A shown number (from NetsisAc or BelgeNoYazildi) is taken in the posting's own
  // transaction; when another workstation took it meanwhile, the next free one is used
  // and the user is told. A number typed by hand is used as typed.
  Sonuc Aktar(const AktarimGirdisi &girdi);
  // The document number the last successful posting used.
  QString AktarilanBelgeNo() const { return aktarilanBelgeNo_; }
  void SiparisYazdir(const QString &belgeNo, const QString &cariKodu);
  void NetsisKapat();

private:
  // Creates the kernel and opens the company, then runs `sonra`; shows the failure and
  // releases the ERP objects when any of it fails.
  bool baglan(const std::function<void()> &sonra);
  void belgeYaz(ErpDocument &belge, const AktarimGirdisi &girdi, const QString &belgeNo, const SiparisBasligi &baslik,
                const QVector<SiparisSatiri> &satirlar, bool kosullu);
  void isaretle(const AktarimGirdisi &girdi, const QString &belgeNo);
  Sonuc aktar(const AktarimGirdisi &girdi);
  Sonuc kaydet(const AktarimGirdisi &girdi, const SiparisBasligi &baslik);

  Connection &db_;
  Dialogs &dialogs_;
  AktarimAyarlari ayarlar_;
  KernelUretici kernelUretici_;
  std::unique_ptr<ErpKernel> kernel_;
  std::unique_ptr<ErpCompany> sirket_;
  bool kosuluygulamasiVarMi_ = false;
  // The number last shown from a series, and that series.
  QString gosterilenNumara_;
  QString gosterilenSeri_;
  QString aktarilanBelgeNo_;
};
