#pragma once

#include "reports/Rapor.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

class Row;
struct TProgramUser;

// One card payment of the receipt list.
struct KartOdemesi {
  QDateTime islemTarihi;
  QString islemNo;
  QString onayKodu; // the bank's authorisation code
  QString cariKodu;
  QString cariIsim;
  QString kartSahibi;
  QString kartNo;
  double komisyonluTutar = 0; // what the card was charged, commission included
  int taksitSayisi = 0;
  QString ipAdresi;
};

// A row of ap_BankaMakbuz; a row without one of the columns throws VeritabaniHatasi
// naming it.
KartOdemesi KartOdemesiOku(const Row &satir);

namespace SanalPos {
// Who pays on the POS page: the customer himself, or the salesman working for him.
QString kullaniciKodu(const TProgramUser &kullanici);
// The payment page of the current customer. Every value is encoded as a query value, so
// a code holding "&", "#" or "=" cannot add, cut or change a parameter.
QUrl adres(const QString &sayfa, const QString &cariKodu, const QString &posAnahtari, const QString &kullaniciKodu);
// The page shown when the distributor has no virtual POS, shipped with the program.
QUrl bilgiSayfasi();
// The desktop's browser is handed web addresses only, never a local file or a program.
bool tarayiciyaVerilebilir(const QUrl &adres);

// A card number as a receipt may show it: every digit but the first six and the last
// four masked, whatever the list delivered.
QString maskeliKartNo(const QString &kartNo);
// The card receipt of one card payment; `firma` and `adres` are the distributor's trade
// name and address printed under the title.
Rapor makbuz(const KartOdemesi &odeme, const QString &firma, const QString &adres);
} // namespace SanalPos
