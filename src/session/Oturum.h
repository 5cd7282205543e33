#pragma once

#include <QString>

class Connection;
struct TProgramUser;

// The session the server opens at a successful login. Every connection to the company
// database is bound to it, so that the server shows and changes only what the user may
// reach; a reconnected connection is bound again, without asking the user. The embedded
// database opens no session (it is one workstation's file): with no token every call
// here does nothing.
namespace Oturum {
// Binds the connection to the user's session; call it right after the connection opens.
// Throws OturumSonaErdiHatasi when the server no longer knows the session.
void Bagla(Connection &db, const TProgramUser &kullanici);
// Tells the server which customer the user works for from now on. Throws ProgramHatasi
// when the server refuses him that customer.
void CariSec(Connection &db, const TProgramUser &kullanici, const QString &cariKodu);
// The running program's sign of life, so that its session does not run out.
void CanliTut(Connection &db, const TProgramUser &kullanici);
// Ends the session on the server (logging out, closing the program) and forgets its token.
// A connection already gone is no failure: the session then runs out by itself.
void Kapat(Connection &db, TProgramUser &kullanici);
} // namespace Oturum
