#pragma once

#include "core/ResultSet.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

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

// An open ERP order line of the customer, as the balance tab lists it.
struct SiparisBakiyesi {
  QDateTime tarih;
  QString siparisNo; // the ERP order's number
  QString stokKodu;
  QString stokAdi;
  QString stokDurum; // the part's stock state code
  double kalanMiktar = 0;
  double netTutar = 0;
};

// The open ERP order lines of the customer dated within the two days; the balance tab's
// grid shows them by its column table.
ResultSet siparisBakiyeleriOku(Connection &db, const QString &cariKodu, const QDate &ilk, const QDate &son);
QVector<SiparisBakiyesi> siparisBakiyeleri(const ResultSet &liste);

// The balance tab's default range: the whole of the current year.
QDate varsayilanIlkTarih(const QDate &bugun);
QDate varsayilanSonTarih(const QDate &bugun);

// The open ERP order lines of the salesman's customers; an empty code means all
// salesmen.
ResultSet plasiyerSiparisBakiyeleriOku(Connection &db, const QString &plasiyerKodu);

} // namespace SiparisListeleri
