#pragma once

#include "reports/Rapor.h"

#include <QString>

class Connection;

// Whom a printed ERP document is made out to: name, address and tax details as a
// customer expects them at the head of an order or a delivery note.
struct BelgeCarisi {
  QString kod;
  QString isim;
  QString adres;
  QString ilceIl;
  QString vergi; // tax office and number

  // From the customer card; a code without a card gives the code alone.
  static BelgeCarisi kartindan(Connection &db, const QString &cariKodu);
  // The title band's left block: "Sayın", address, tax details and the customer code.
  QList<RaporAlani> alanlar() const;
};
