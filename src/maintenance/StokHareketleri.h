#pragma once

#include "core/ResultSet.h"

#include <QString>
#include <QVector>

class Connection;

// A year whose movements can be shown: its movement table and the year shown.
struct StokYili {
  QString sirket; // the table written after FROM
  int yil;
};

// A part's stock movements, year by year: the current customer's movements and, for the
// office, all of them.
class TStokHareketleri {
public:
  explicit TStokHareketleri(Connection &db) : db_(db) {}

  // The latest year first.
  QVector<StokYili> Yillar() const;

  // The part's movements for one customer in the year's table; both codes are LIKE
  // patterns, as the ERP's own lists take them. Ordered by part, date and movement key.
  ResultSet CariHareketleri(const QString &sirket, const QString &cariKodu, const QString &stokKodu) const;
  // Every movement of the part in the first branch in the year's table, with BAKIYE.
  ResultSet TumHareketler(const QString &sirket, const QString &stokKodu) const;

  // Whether a table name may be written into a statement: a plain name, optionally with
  // its database and schema ("DB2025.dbo.TBLSTHAR"), and nothing that could end the name.
  static bool TabloAdiGecerli(const QString &sirket);

private:
  Connection &db_;
};
