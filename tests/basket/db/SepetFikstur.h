#pragma once

#include "core/ResultSet.h"

#include <QString>

class Connection;

// Baskets on the small catalogue of the catalogue tests (KatalogFikstur: BAYI01 with 10 +
// 10 on every brand and a fourth 5 on KVB, BAYI02 without discounts, 20 % VAT), written
// and read with the statements the basket page and the order placement use.
namespace SepetFikstur {

// Whose basket: customer, writer kind, salesman code and terminal. A customer user's
// salesman code is an empty text, not NULL: the basket's columns take no NULL.
struct Kimlik {
  QString cari = QStringLiteral("BAYI01");
  QString plasiyermi = QStringLiteral("H");
  QString plasiyer = QStringLiteral("");
  int terminal = 1;
};

Kimlik plasiyer(const QString &kod, int terminal = 1);

struct Satir {
  Satir(const char *stok, double miktar = 1, double cep = 0, const char *not_ = "", bool acil = false, int onay = 1)
      : stok(QString::fromUtf8(stok)), miktar(miktar), cep(cep), not_(QString::fromUtf8(not_)), acil(acil), onay(onay) {
  }
  QString stok;
  double miktar;
  double cep;
  QString not_;
  bool acil;
  int onay;
};

// The add-to-basket dialog's insert; returns the line's key.
qint64 ekle(Connection &db, const Kimlik &k, const Satir &s);

// ap_Sepet as the basket page opens it.
ResultSet sepetAc(Connection &db, const Kimlik &k, bool tumu);

struct SiparisBilgisi {
  QString notu = QStringLiteral("Öğleden önce teslim");
  QString odeme = QStringLiteral("CARİ HESAP");
  QString sevk = QStringLiteral("ARAS KARGO");
  QString takipNo = QStringLiteral("TK-42");
  QString isim, adres, ilceIl, vergiDaire;
};

// ap_SiparisKaydet as "Sipariş Gönder" calls it; returns the new order's number, 0 when
// nothing was ordered.
qint64 siparisKaydet(Connection &db, const Kimlik &k, bool tumu, const SiparisBilgisi &b = {});

// The stock codes of a result in its order.
QStringList kodlar(const ResultSet &sonuc);
// The rows of a statement as texts, columns joined by "|".
QStringList satirlar(Connection &db, const QString &sql);
} // namespace SepetFikstur
