#pragma once

#include "core/ResultSet.h"
#include "rules/Para.h"

#include <optional>

class Connection;

// An open ERP order line as the delivery-note and line-closing windows list it.
struct AcikSiparisSatiri {
  QString siparisNo;     // the ERP order's number
  int siparisSatiri = 0; // the line's place in that order
  qint64 incKeyNo = 0;
  QString stokKodu;
  QString cariKodu;
  // The ERP order's description: this system's order number, when the order came from it.
  QString aciklama;
  double kalanMiktar = 0;
  double kesilecekMiktar = 0; // what a delivery note delivers: the remainder, at most the stock
  double brutFiyat = 0;
  double netFiyat = 0;
  std::array<double, 6> iskonto{}; // percent, the first too
  double kdvOrani = 0;
  int depoKodu = 0;
  // The order's general discounts; only the delivery-note window's lists carry them.
  GenelIskontolar genelIskontolar{};
  // The open request the line was listed for, in the lists of "Sipariş Bakiye
  // İşlemlerindekini getir"; none in a list by order number.
  std::optional<qint64> talepNo;

  // The line as the money rule reads it, for the quantity given.
  TutarSatiri tutarSatiri(double miktar) const { return {miktar, brutFiyat, iskonto, kdvOrani}; }
};

// The statements the delivery-note and line-closing windows share: the open ERP order
// lines they list, and the checks of their order-number and customer boxes.
namespace IrsaliyeSorgulari {

enum class Pencere { Irsaliye, Kapatma };

// The open lines of the order when an order number is given; otherwise the customer's,
// only those with an open request of the window's kind when bakiyeIslemlerinden is on.
// Nothing when neither box has a value.
std::optional<ResultSet> satirlar(Connection &db, Pencere pencere, const QString &siparisNo, const QString &cariKodu,
                                  bool bakiyeIslemlerinden);

// A row of satirlar(), read as the statement of that window gives it.
AcikSiparisSatiri satirOku(const Row &satir, Pencere pencere);
// The request a line was listed for; throws for a line listed without one.
qint64 talepNo(const AcikSiparisSatiri &satir);

// The customer of an ERP order; nothing when there is no such order.
std::optional<QString> siparisCarisi(Connection &db, const QString &belgeNo);

// The salesman code on a customer's card; nothing when there is no such customer.
std::optional<QString> cariPlasiyeri(Connection &db, const QString &cariKodu);

} // namespace IrsaliyeSorgulari
