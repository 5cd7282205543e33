#pragma once

#include <QString>

class Connection;
struct TProgramUser;

// Makes a customer the current customer of the session. A code with no customer card
// still becomes CariKodu, with empty name, address, status and condition code. Throws
// ProgramHatasi, leaving the current customer as it was, when the server refuses the
// user that customer.
// Returns the customer's KULL1S text, which the status bar shows.
QString MusteriYukle(Connection &db, TProgramUser &kullanici, const QString &cariKodu);
