/*
 * The owner's connection opens a session and receives its token, then the workstation's connection
 * binds itself to that token.
 */
#include "bench/BenchOturumu.h"

#include "db/Statement.h"

QString BenchOturumu::ac(Connection &sahip, int kullaniciTipi, const QString &kod, const QString &cari, int terminal) {
  // The type and terminal are cast to integer on the server, the fourth argument is NULL, and the
  // token is read from the first row.
  return Statement(sahip,
                   QStringLiteral(
                       "SELECT af_OturumAc(CAST(:tip AS integer), :kod, :cari, NULL, CAST(:terminal AS integer)) AS a"))
      .integer(QStringLiteral("tip"), kullaniciTipi)
      .text(QStringLiteral("kod"), kod)
      .text(QStringLiteral("cari"), cari)
      .integer(QStringLiteral("terminal"), terminal)
      .open()
      .first()
      .text(QStringLiteral("a"));
}

void BenchOturumu::bagla(Connection &istasyon, const QString &anahtar, int terminal) {
  Statement(istasyon, QStringLiteral("EXEC ap_OturumBagla :OTURUM,:TERMINALNO"))
      .text(QStringLiteral("OTURUM"), anahtar)
      .integer(QStringLiteral("TERMINALNO"), terminal)
      .open();
}
