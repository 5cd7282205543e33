#pragma once

#include <QString>

class Connection;

// The ERP's own users, whose passwords are kept only as salted digests.
namespace ErpKullanicisi {
// SHA-256 of the salt followed by the password, as lower-case hex.
QString sifreOzeti(const QString &tuz, const QString &sifre);
// Throws ErpHatasi when the user is unknown or the password does not match.
void dogrula(Connection &db, const QString &kullanici, const QString &sifre);
} // namespace ErpKullanicisi
