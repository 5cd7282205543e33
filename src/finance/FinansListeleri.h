#pragma once

#include "core/ResultSet.h"

#include <QString>
#include <optional>

class Connection;

// The finance page's lists and the salesmen's region aging list, as the database's
// procedures deliver them.
namespace FinansListeleri {
ResultSet cekSenet(Connection &db, const QString &cariKodu);
ResultSet bankaMakbuz(Connection &db, const QString &cariKodu);
// One customer's monthly BA/BS figures, or every customer's without a code.
ResultSet babs(Connection &db, const std::optional<QString> &cariKodu);
ResultSet bankaBilgileri(Connection &db);
// The region aging of one salesman's customers; an empty restriction code asks for all.
ResultSet bolgeYaslandirma(Connection &db, const QString &cariPlasiyerKodu);
} // namespace FinansListeleri
