#pragma once

#include "core/ResultSet.h"

#include <QDate>
#include <QString>

class Connection;

// The orders page's lists of the current customer and the salesman's customer
// balances, read with the procedures the office database provides.
namespace SiparisListeleri {

// "H" the orders not yet posted, "E" the posted ones.
inline const QString Beklemede = QStringLiteral("H");
inline const QString Aktarildi = QStringLiteral("E");

// The column the order lists add to the orders: what their urgent lines will add at
// posting, beside the stored totals.
inline const QString AcilFark = QStringLiteral("AcilFark");

struct Siparisler {
  ResultSet siparisler; // with AcilFark
  ResultSet satirlar;
  // The lines are read only when at least one order came back.
  bool satirlarOkundu = false;
};

Siparisler siparisleriOku(Connection &db, const QString &cariKodu, const QString &onay);

// The open ERP order lines of the customer dated within the two days.
ResultSet siparisBakiyeleriOku(Connection &db, const QString &cariKodu, const QDate &ilk, const QDate &son);

// The balance tab's default range: the whole of the current year.
QDate varsayilanIlkTarih(const QDate &bugun);
QDate varsayilanSonTarih(const QDate &bugun);

// The open ERP order lines of the salesman's customers; an empty code means all
// salesmen.
ResultSet plasiyerSiparisBakiyeleriOku(Connection &db, const QString &plasiyerKodu);

} // namespace SiparisListeleri
