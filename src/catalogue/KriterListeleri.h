#pragma once

#include "core/ResultSet.h"

#include <QStringList>

class Connection;
struct TProgramUser;

// The entry lists of the criteria panel.
namespace KriterListeleri {

// Every supplier brand of the catalogue, in name order.
QStringList TumTedarikciler(Connection &db);

// The supplier box: an empty entry, then every brand for a salesman. A customer user's
// box offers only the distributor's own brand; the card view still shows him every brand.
QStringList Tedarikciler(Connection &db, const TProgramUser &kullanici);

// The vehicle-make box: an empty entry, then the makes.
QStringList AracMarkalari(Connection &db);

// The models of a make, without an empty entry; none for an empty make.
QStringList AracModelleri(Connection &db, const QString &marka);

// Code and name of the main product groups, and of the sub-groups of a main group.
ResultSet AnaKategoriler(Connection &db);
ResultSet AltKategoriler(Connection &db, const QString &anaGrupKodu);

} // namespace KriterListeleri
