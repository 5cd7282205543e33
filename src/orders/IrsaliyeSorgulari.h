#pragma once

#include "core/ResultSet.h"

#include <optional>

class Connection;

// The statements the delivery-note and line-closing windows share: the open ERP order
// lines they list, and the checks of their order-number and customer boxes.
namespace IrsaliyeSorgulari {

enum class Pencere { Irsaliye, Kapatma };

// The open lines of the order when an order number is given; otherwise the customer's,
// only those with an open request of the window's kind when bakiyeIslemlerinden is on.
// Nothing when neither box has a value.
std::optional<ResultSet> satirlar(Connection &db, Pencere pencere, const QString &siparisNo, const QString &cariKodu,
                                  bool bakiyeIslemlerinden);

// The customer of an ERP order; nothing when there is no such order.
std::optional<QString> siparisCarisi(Connection &db, const QString &belgeNo);

// The salesman code on a customer's card; nothing when there is no such customer.
std::optional<QString> cariPlasiyeri(Connection &db, const QString &cariKodu);

} // namespace IrsaliyeSorgulari
