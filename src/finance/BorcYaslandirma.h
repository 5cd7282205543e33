#pragma once

#include "finance/YaslandirmaTablosu.h"
#include "reports/Rapor.h"

#include <QString>
#include <optional>

class Connection;
class Dialogs;
struct CariKimlik;

// The debt-aging report of one customer for a given balance.
class BorcYaslandirma {
public:
  BorcYaslandirma(Connection &db, Dialogs &dialogs) : db_(db), dialogs_(dialogs) {}

  // The customer's movements, oldest first (by date, then by the ERP's record number).
  QList<YaslandirmaKaydi> Hareketler(const QString &cariKodu);

  // The report for the balance, or nothing (after telling the user so) when there is no
  // debt to age. `kimlik` describes the customer on the report; without one it is read
  // from the customer card.
  std::optional<Rapor> Hazirla(const QString &cariKodu, double bakiye, const std::optional<CariKimlik> &kimlik);

private:
  Connection &db_;
  Dialogs &dialogs_;
};
