#pragma once

#include "erp/ErpArayuzleri.h"
#include "rules/Para.h"

#include <array>
#include <optional>
#include <vector>

class Connection;

struct SirketSatiri : ErpLine {
  explicit SirketSatiri(QString stok) : stok_(std::move(stok)) {}
  QString stokKodu() const override { return stok_; }
  void setMiktar(double v) override { miktar = v; }
  void setBrutFiyat(double v) override { brutFiyat = v; }
  void setNetFiyat(double v) override { verilenNetFiyat = v; }
  void setSiparis(const QString &belgeNo, int satirReferansi) override {
    siparisNo = belgeNo;
    siparisSatiri = satirReferansi;
  }
  void setKdvOrani(double v) override { kdvOrani = v; }
  void setIskonto(int sira, double oran) override;
  void setDepoKodu(int v) override { depoKodu = v; }
  void setAciklama(const QString &v) override { aciklama = v; }
  FiyatListesiDegeri fiyatListesi() const override { return liste; }
  void setFiyatListesi(const FiyatListesiDegeri &v) override { liste = v; }
  KosulDegeri kosul() const override { return kosulDegeri; }
  void setKosul(const KosulDegeri &v) override { kosulDegeri = v; }
  // The net price given, else the gross price less the six discounts in a chain, to 8
  // places by the money rule.
  double netFiyat() const;
  // The line as the money rule reads it, at the VAT rate given.
  TutarSatiri tutarSatiri(double kdv) const { return {miktar, brutFiyat, iskonto, kdv}; }

  QString stok_;
  double miktar = 0, brutFiyat = 0, kdvOrani = 0;
  std::array<double, 6> iskonto{};
  int depoKodu = 0;
  QString aciklama;
  FiyatListesiDegeri liste;
  KosulDegeri kosulDegeri;
  std::optional<double> verilenNetFiyat;
  QString siparisNo;
  int siparisSatiri = 0;
};

struct SirketBasligi : ErpHeader {
  void setBelgeNo(const QString &v) override { belgeNo = v; }
  void setCariKodu(const QString &v) override { cariKodu = v; }
  void setTarihler(const QDate &v) override;
  void setTarih(int sira, const QDateTime &zaman) override;
  void setOdemeTarihi(const QDateTime &v) override { odemeTarihi = v; }
  void setOdemeGunu(int v) override { odemeGunu = v; }
  void setPlasiyerKodu(const QString &v) override { plasiyerKodu = v; }
  void setAciklama(const QString &v) override { aciklama = v; }
  void setGenelIskonto(int sira, double oran) override;
  void setEkAciklama(int sira, const QString &metin) override;

  QString belgeNo, cariKodu, plasiyerKodu, aciklama;
  GenelIskontolar genelIskonto{};
  QDate tarih;
  std::array<QDateTime, 5> tarihler;
  QDateTime odemeTarihi;
  int odemeGunu = 0;
  std::array<QString, 11> ekAciklama;
};

// A customer order written into TBLSIPAMAS / TBLSIPATRA the way the order-balance and
// delivery-note queries read them: open lines ("H"), outgoing ("C"), and the customer
// code in STHAR_ACIKLAMA, which those queries join on. A delivery note goes into
// TBLFATUIRS / TBLSTHAR and delivers its order lines (IrsaliyeKaydi).
class SirketBelgesi : public ErpDocument {
public:
  SirketBelgesi(Connection &db, int subeKodu, int belgeTuru);
  // The setting selects behaviour of the vendor's library only; the company database
  // has a single way of writing orders.
  void ilkAyar(int) override {}
  ErpHeader &baslik() override { return baslik_; }
  QString siradakiNumara(const QString &seri) override;
  QString numaraAl(const QString &seri) override;
  ErpLine &yeniKalem(const QString &stokKodu) override;
  ErpLine &kalem(int sira) override;
  ErpLine &kalemListesinden(int sira) override { return kalem(sira); }
  void kosulOku() override;
  void kosulUygula() override { kosulUygula_ = true; }
  void setFiyatListesiKullan(bool kullan) override { fiyatListesiKullan_ = kullan; }
  // Writes the header and lines in the caller's transaction (or one of its own).
  void kaydet() override;

private:
  void baslikYaz();
  void satirYaz(const SirketSatiri &satir, int sira);

  Connection &db_;
  int subeKodu_;
  int belgeTuru_;
  SirketBasligi baslik_;
  std::vector<std::unique_ptr<SirketSatiri>> satirlar_;
  QString kosulKodu_;
  bool kosulUygula_ = false;
  bool fiyatListesiKullan_ = false;
};
