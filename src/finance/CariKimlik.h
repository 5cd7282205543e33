#pragma once

#include <QString>

class Connection;
struct TProgramUser;

// Who a printed account document is about: the title band of the statement and the
// aging report.
struct CariKimlik {
  QString kod;
  QString isim;
  QString adres;
  QString il;
  QString ilce;
  QString tel;

  static CariKimlik oturumdan(const TProgramUser &kullanici);
  // Read from the customer card; a code without a card gives the code alone.
  static CariKimlik kartindan(Connection &db, const QString &cariKodu);
};
