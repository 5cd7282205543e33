#pragma once

#include "ErpArayuzleri.h"
#include "ResultSet.h"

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
  // With automatic numbering the proposed number is put into belgeNo.
  bool NetsisAc(QString &belgeNo);
  QString NumaraGetir(const QString &seri);
  // The series typed as one character is replaced by its next number; other text stays.
  QString BelgeNoYazildi(const QString &metin);
  void KosulKontrol();
  bool KosuluygulamasiVarMi() const { return kosuluygulamasiVarMi_; }
  bool AktarimKontrol(int siparisNo);
  Sonuc Aktar(const AktarimGirdisi &girdi);
  void SiparisYazdir(const QString &belgeNo, const QString &cariKodu);
  void NetsisKapat();

private:
  // Creates the kernel and opens the company, then runs `sonra`; shows the failure and
  // releases the ERP objects when any of it fails.
  bool baglan(const std::function<void()> &sonra);
  void belgeYaz(ErpDocument &belge, const AktarimGirdisi &girdi, const Row &baslik, const ResultSet &satirlar,
                bool kosullu);
  void isaretle(const AktarimGirdisi &girdi);

  Connection &db_;
  Dialogs &dialogs_;
  AktarimAyarlari ayarlar_;
  KernelUretici kernelUretici_;
  std::unique_ptr<ErpKernel> kernel_;
  std::unique_ptr<ErpCompany> sirket_;
  bool kosuluygulamasiVarMi_ = false;
};
