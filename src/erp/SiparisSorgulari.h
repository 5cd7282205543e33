#pragma once

#include "core/ResultSet.h"
#include "rules/Para.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

class Connection;

// An order's header as the order window shows it and the posting sends it to the ERP.
struct SiparisBasligi {
  qint64 siparisNo = 0;
  QString cariKodu;
  QString cariIsim;
  QDateTime tarih;
  bool plasiyermi = false;  // a salesman entered the order
  QString plasiyerKodu;     // the salesman who entered it
  QString kartPlasiyerKodu; // the salesman on the customer card
  QString kayitCariKodu;    // the account the order is booked to
  bool muhasebeOnayBekliyor = false;
  bool kosullu = false; // the customer card names a condition (ISKOSUL)
  QString siparisNot;
  QString sevkTipi;
  QString sevkFirma;
  QString odemeSekli;
  QString ekSiparisNo;
  // The real buyer of a walk-in customer's order: name, address, district and city, tax.
  QString aliciIsim;
  QString aliciAdres;
  QString aliciIlceIl;
  QString aliciVergi;
  // The totals as stored.
  double brutToplam = 0;
  double iskonto = 0;      // every discount
  double satirIskonto = 0; // the lines' own discounts
  double araToplam = 0;
  double kdv = 0;
  double genelToplam = 0;
  std::array<double, 3> genelIskontoTutarlari{};
  GenelIskontolar genelIskontolar{}; // rates
};

// An order line with its part's name and box size and the part's stock.
struct SiparisSatiri {
  qint64 incKeyNo = 0;
  QString stokKodu;
  QString stokAdi;
  double koliAdedi = 0;
  double stokBakiye = 0;
  TutarSatiri tutar;    // quantity, gross price, the six discounts, VAT rate
  double netToplam = 0; // after the line's own discounts
  QString satirNotu;
  bool acilSevk = false;
};

// The order's header and lines as the order window shows them and the posting reads them
// again at the moment of posting: one statement each for both.
namespace SiparisSorgulari {
// Nothing when there is no such order (or its customer has no card).
std::optional<SiparisBasligi> baslik(Connection &db, qint64 siparisNo);
// The lines in their order, as the statement gives them: the order window's grid shows
// them by its column table.
ResultSet satirListesi(Connection &db, qint64 siparisNo);
SiparisSatiri satirOku(const Row &satir);
QVector<SiparisSatiri> satirlariOku(const ResultSet &liste);
QVector<SiparisSatiri> satirlar(Connection &db, qint64 siparisNo);
// An order line (miktar, brutfiyat, isk1 … isk6, kdv_orani) as the money rule reads it.
TutarSatiri tutarSatiri(const Row &satir);
// The header's three general discounts (genel_isk1o … genel_isk3o).
GenelIskontolar genelIskontolar(const Row &baslik);

// Every change to an order and its posting first take the order's header row while the
// order still waits, in the transaction that does the work: of a change and a posting
// meeting on one order, the later one waits for the earlier and then finds the order
// posted (the change is refused) or finds the lines as changed (the document carries
// them). An UPDATE rather than a locking read because every engine understands it. Gives
// whether the order still waits.
bool bekliyorsaAl(Connection &db, qint64 siparisNo);
// What a change that found the order posted or deleted meanwhile tells the user.
inline const QString DegismisSiparisMesaji =
    QStringLiteral("Sipariş bu arada aktarılmış/silinmiş; değişiklik yapılmadı.");
} // namespace SiparisSorgulari
