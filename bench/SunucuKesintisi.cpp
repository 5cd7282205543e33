/*
 * Cuts off a PostgreSQL cluster on this machine with pg_ctl and ends one database's sessions,
 * working through an administrator connection to the postgres database. The constructor asks the
 * server for its data folder and version number. It then picks the pg_ctl of that major version,
 * or else the one on the PATH, and throws if either the program or the folder cannot be found.
 * durdur and baslat both go through pgCtl, which runs pg_ctl on the folder and throws when the run
 * times out or fails. Each query opens a new connection, so the class keeps working after a
 * restart.
 */
#include "bench/SunucuKesintisi.h"

#include "core/Hatalar.h"
#include "db/Statement.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// The administrator's connection, opened again where the server has just come back.
std::unique_ptr<Connection> yoneticiBaglantisi(const ConnectionSettings &ayar) {
  // The counter gives every connection its own name (kesinti1, kesinti2, …), so a new one never
  // takes the name of one still open.
  static int sayac = 0;
  auto db = std::make_unique<Connection>(QStringLiteral("kesinti%1").arg(++sayac));
  db->configure(ayar);
  db->reconnect();
  return db;
}

bool yoneticiMi() {
#ifdef Q_OS_UNIX
  return geteuid() == 0;
#else
  return false;
#endif
}
} // namespace

SunucuKesintisi::SunucuKesintisi(ConnectionSettings yonetici, int kapaliSaniye)
    : yonetici_(std::move(yonetici)), kapaliSaniye_(kapaliSaniye) {
  // Every administrative query goes to the postgres database, whichever database the given
  // settings named.
  yonetici_.database = QStringLiteral("postgres");
  const auto db = yoneticiBaglantisi(yonetici_);
  const Row ayar = Statement(*db, QStringLiteral("SELECT current_setting('data_directory') AS klasor, "
                                                 "current_setting('server_version_num') AS surum"))
                       .open()
                       .first();
  klasor_ = ayar.text(QStringLiteral("klasor"));
  // The major version is server_version_num divided by 10000, e.g. 160002 / 10000 = 16, which
  // gives /usr/lib/postgresql/16/bin/pg_ctl.
  const QString kendiPgCtl =
      QStringLiteral("/usr/lib/postgresql/%1/bin/pg_ctl").arg(ayar.text(QStringLiteral("surum")).toInt() / 10000);
  pgCtl_ = QFileInfo::exists(kendiPgCtl) ? kendiPgCtl : QStandardPaths::findExecutable(QStringLiteral("pg_ctl"));
  // A server on another machine reports a folder that is not here, so the check fails and the
  // constructor throws.
  if (pgCtl_.isEmpty() || !QFileInfo(klasor_).isDir())
    throw ProgramHatasi(
        QStringLiteral("--kesinti bu makinedeki bir küme ister: pg_ctl ya da %1 bulunamadı").arg(klasor_));
}

int SunucuKesintisi::oturumlariBitir(const QString &veritabani) {
  const auto db = yoneticiBaglantisi(yonetici_);
  // The connection's own backend is left out, so the session doing the ending survives it; COUNT
  // counts the sessions matched.
  return int(Statement(*db, QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) AS n FROM pg_stat_activity "
                                           "WHERE datname = :veritabani AND pid <> pg_backend_pid()"))
                 .text(QStringLiteral("veritabani"), veritabani)
                 .open()
                 .first()
                 .integer(QStringLiteral("n")));
}

void SunucuKesintisi::durdur() { pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")}); }

// "restart" of a stopped server starts it with the options of its last start, which the
// cluster keeps (postmaster.opts): the same port, socket folder and settings.
void SunucuKesintisi::baslat() {
  pgCtl({QStringLiteral("-l"), klasor_ + QStringLiteral("/sunucu.log"), QStringLiteral("restart")});
}

void SunucuKesintisi::pgCtl(const QStringList &arguman) {
  QString program = pgCtl_;
  // -w makes pg_ctl wait until the stop or start has finished, so a call returns only once the
  // server is down or up again.
  QStringList tum = QStringList{QStringLiteral("-D"), klasor_, QStringLiteral("-w")} + arguman;
  const QFileInfo klasor(klasor_);
  // When this process is root and root does not own the folder, the call becomes "runuser -u
  // <owner> -- pg_ctl -D … -w …".
  if (yoneticiMi() && klasor.ownerId() != 0) {
    tum = QStringList{QStringLiteral("-u"), klasor.owner(), QStringLiteral("--"), program} + tum;
    program = QStringLiteral("runuser");
  }
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, tum);
  // After 60 seconds without an end, a crash or a nonzero exit code, the exception carries
  // pg_ctl's merged output.
  constexpr int EnCokMs = 60000;
  if (!p.waitForFinished(EnCokMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    throw ProgramHatasi(
        QStringLiteral("pg_ctl %1 başarısız: %2").arg(arguman.last(), QString::fromLocal8Bit(p.readAll()).trimmed()));
}
