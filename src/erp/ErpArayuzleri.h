#pragma once

#include "core/Hatalar.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

// What the program needs of the ERP's automation library. The vendor's library exists
// only on the distributor's Windows machines; the implementation shipped with the
// program (SirketErp) writes the ERP's tables in the company database instead.

// A failing library call; the message is the library's own text.
class ErpHatasi : public ProgramHatasi {
public:
  using ProgramHatasi::ProgramHatasi;
  QString sinifAdi() const override { return QStringLiteral("ErpHatasi"); }
};

// Document kinds the program creates.
enum ErpBelgeTuru : int { IrsaliyeBelgesi = 2, MusteriSiparisi = 7 };

// Price-list values of a line, copied from one line object onto another.
struct FiyatListesiDegeri {
  int listeNo = 0;
  int listeSira = 0;
  double listeFiyati = 0;
};

// The two further values a line carries under condition pricing.
struct KosulDegeri {
  int kosulSira = 0;
  double kosulFiyati = 0;
};

class ErpHeader {
public:
  virtual ~ErpHeader() = default;
  virtual void setBelgeNo(const QString &no) = 0;
  virtual void setCariKodu(const QString &kod) = 0;
  // The document's date, delivery, due, shipment and entry dates alike.
  virtual void setTarihler(const QDate &tarih) = 0;
  // One of those five dates (1 to 5 in that order) alone, with its time of day.
  virtual void setTarih(int sira, const QDateTime &zaman) = 0;
  virtual void setOdemeTarihi(const QDateTime &zaman) = 0;
  virtual void setOdemeGunu(int gun) = 0;
  virtual void setPlasiyerKodu(const QString &kod) = 0;
  virtual void setAciklama(const QString &metin) = 0;
  // General discounts 1 to 3 of the document, in percent: they come off in a chain after
  // each line's own discounts, before its VAT.
  virtual void setGenelIskonto(int sira, double oran) = 0;
  // Extra texts 1 to 11.
  virtual void setEkAciklama(int sira, const QString &metin) = 0;
};

class ErpLine {
public:
  virtual ~ErpLine() = default;
  virtual QString stokKodu() const = 0;
  virtual void setMiktar(double miktar) = 0;
  virtual void setBrutFiyat(double fiyat) = 0;
  // A delivered line keeps the net price of its order line instead of working it out.
  virtual void setNetFiyat(double fiyat) = 0;
  // The order line a delivery-note line delivers: the order's number and line reference.
  virtual void setSiparis(const QString &belgeNo, int satirReferansi) = 0;
  virtual void setKdvOrani(double oran) = 0;
  // Discounts 1 to 6 in percent.
  virtual void setIskonto(int sira, double oran) = 0;
  virtual void setDepoKodu(int kod) = 0;
  virtual void setAciklama(const QString &metin) = 0;
  virtual FiyatListesiDegeri fiyatListesi() const = 0;
  virtual void setFiyatListesi(const FiyatListesiDegeri &deger) = 0;
  virtual KosulDegeri kosul() const = 0;
  virtual void setKosul(const KosulDegeri &deger) = 0;
};

class ErpDocument {
public:
  virtual ~ErpDocument() = default;
  virtual void ilkAyar(int ayar) = 0;
  virtual ErpHeader &baslik() = 0;
  // The number the series would give now; nothing is taken, so a document that is never
  // saved leaves no gap.
  virtual QString siradakiNumara(const QString &seri) = 0;
  // Takes the series' next free number, in the transaction that saves the document, so
  // no one else gets it and a failed save gives it back.
  virtual QString numaraAl(const QString &seri) = 0;
  virtual ErpLine &yeniKalem(const QString &stokKodu) = 0;
  // The line at a position counted from 0, through the library's two accessors.
  virtual ErpLine &kalem(int sira) = 0;
  virtual ErpLine &kalemListesinden(int sira) = 0;
  // Condition pricing: read the customer's condition, then apply it to the lines.
  virtual void kosulOku() = 0;
  virtual void kosulUygula() = 0;
  // Whether the lines keep their price-list values.
  virtual void setFiyatListesiKullan(bool kullan) = 0;
  virtual void kaydet() = 0;
};

// Values bound to the ":name" placeholders of a statement, in any order.
using ErpDegerleri = QList<QPair<QString, QVariant>>;

// Statements name the ERP's records as the ERP calls them (SIPATRA, STHAR ...); the
// library finds the company's tables behind those names.
class ErpQuery {
public:
  virtual ~ErpQuery() = default;
  virtual void ac(const QString &sorgu) = 0;
  // A field of the current row as text; empty when the select returned no row.
  virtual QString alanDegeri(const QString &alan) const = 0;
  virtual void calistir(const QString &sorgu) = 0;
  // Runs a statement with bound values; returns the number of records it changed.
  virtual int calistir(const QString &sorgu, const ErpDegerleri &degerler) = 0;
};

class ErpPrinter {
public:
  virtual ~ErpPrinter() = default;
  virtual void yazdir(int belgeTuru, const QString &belgeNo, const QString &cariKodu) = 0;
};

class ErpCompany {
public:
  virtual ~ErpCompany() = default;
};

class ErpKernel {
public:
  virtual ~ErpKernel() = default;
  // Fails with ErpHatasi carrying the library's message (a wrong user or password).
  virtual std::unique_ptr<ErpCompany> sirketAc(int surum, const QString &sirket, const QString &temelSet,
                                               const QString &bos, const QString &kullanici, const QString &sifre,
                                               int subeKodu) = 0;
  virtual std::unique_ptr<ErpDocument> yeniBelge(ErpCompany &sirket, int belgeTuru) = 0;
  virtual std::unique_ptr<ErpQuery> sorgu(ErpCompany &sirket) = 0;
  virtual std::unique_ptr<ErpPrinter> yazici(ErpCompany &sirket) = 0;
  virtual void kapat() = 0;
};
