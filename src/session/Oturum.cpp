/*
 * Wraps the server's session procedures: binding a connection to the session, choosing the
 * customer, sending a sign of life and closing. Every function first asks oturumVar whether the
 * user holds a token, and returns without touching the database when it does not. That is how the
 * embedded engine, which gets no token, runs all of them as no-ops. Only Kapat changes the user:
 * it forgets the token before it talks to the server.
 */
#include "session/Oturum.h"

#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "session/TProgramUser.h"

namespace {
bool oturumVar(const TProgramUser &kullanici) { return !kullanici.OturumAnahtari.isEmpty(); }
} // namespace

void Oturum::Bagla(Connection &db, const TProgramUser &kullanici) {
  if (!oturumVar(kullanici))
    return;
  Statement(db, QStringLiteral("EXEC ap_OturumBagla :OTURUM,:TERMINALNO"))
      .text(QStringLiteral("OTURUM"), kullanici.OturumAnahtari)
      .integer(QStringLiteral("TERMINALNO"), kullanici.TerninalNo)
      .open();
}

void Oturum::CariSec(Connection &db, const TProgramUser &kullanici, const QString &cariKodu) {
  if (!oturumVar(kullanici))
    return;
  const ResultSet sonuc =
      Statement(db, QStringLiteral("EXEC ap_OturumCari :CARIKOD")).text(QStringLiteral("CARIKOD"), cariKodu).open();
  // Any nonzero SONUC is a refusal, and the thrown message names the refused customer code.
  if (sonuc.first().integer(QStringLiteral("SONUC")) != 0)
    throw ProgramHatasi(QStringLiteral("%1 kodlu cari için işlem yapma yetkiniz yok.").arg(cariKodu));
}

void Oturum::CanliTut(Connection &db, const TProgramUser &kullanici) {
  if (!oturumVar(kullanici))
    return;
  Statement(db, QStringLiteral("EXEC ap_OturumSuruyor")).open();
}

void Oturum::Kapat(Connection &db, TProgramUser &kullanici) {
  if (!oturumVar(kullanici))
    return;
  // The token is cleared before the connection is checked, so it is forgotten even when the
  // connection is closed or the call fails. A second Kapat then returns at the first check.
  kullanici.OturumAnahtari.clear();
  if (!db.isOpen())
    return;
  try {
    Statement(db, QStringLiteral("EXEC ap_OturumKapat")).open();
  } catch (const VeritabaniHatasi &) {
    // Closing on a lost connection: the server ends the session when it runs out.
  }
}
