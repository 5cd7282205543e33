#pragma once

#include "db/Connection.h"
#include "erp/SiparisAktarimi.h"
#include "erp/SirketErp.h"
#include "support/TestVeritabani.h"

#include <QTemporaryDir>
#include <memory>

// A fresh test database with the ERP's user and waiting orders, and as many
// workstations (connections of their own) as a case needs.
struct ErpOrtami {
  ErpOrtami();

  // A waiting order of two lines; its number.
  qint64 siparis();
  // A further workstation on the same database; waitSeconds is how long it waits for
  // another workstation's lock before it gives up.
  std::unique_ptr<Connection> istasyon(int waitSeconds = 5);
  SiparisAktarimi aktarim(Connection &db, Dialogs &dialogs);

  // "onaylanmis|entegre_no" of an order.
  QString durum(qint64 siparisNo);
  // The document numbers of the ERP's order headers, in order.
  QStringList belgeNumaralari();

  TestVeritabani v;
  QTemporaryDir pdf;
};
