#pragma once

#include "db/Connection.h"

#include <QString>

// The benchmarks' workstations reach the server as the program does: through the
// workstation role, bound to a session of their user, so that every statement pays the
// server's row checks. The session is opened with the owner's rights, as a successful
// login opens it, without the users' passwords.
namespace BenchOturumu {
// Opens a session (kind 0 a dealer, 1 a salesman, 2 the office) and returns its token.
QString ac(Connection &sahip, int kullaniciTipi, const QString &kod, const QString &cari, int terminal);
// Binds the workstation's connection to the session of the token.
void bagla(Connection &istasyon, const QString &anahtar, int terminal);
} // namespace BenchOturumu
