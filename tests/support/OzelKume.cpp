/*
 * Drives scripts/pg-kume.sh through bash to make, stop and restart a PostgreSQL cluster in a
 * temporary folder, on a port found free at construction. Blocking script runs go through betik,
 * which throws with the script's merged output when it fails. A delayed restart runs in the
 * background in baslatici_; baslamasiniBekle, or the destructor before its stop, waits for it.
 */
#include "support/OzelKume.h"

#include <QFile>
#include <QTcpServer>
#include <stdexcept>

namespace {
const QString Betik = QStringLiteral(B2B_KAYNAK_KLASORU "/scripts/pg-kume.sh");

// Listening on localhost with no port lets the system pick one; the server closes when sunucu
// leaves scope, so the port is free again but nothing reserves it.
int bosPort() {
  QTcpServer sunucu;
  if (!sunucu.listen(QHostAddress::LocalHost))
    throw std::runtime_error("no free port");
  return sunucu.serverPort();
}
} // namespace

// klasor_ is declared before port_, so the folder exists before the body uses it.
OzelKume::OzelKume() : port_(bosPort()) {
  // The server's own user (as root: postgres) must reach the folder.
  QFile::setPermissions(klasor_.path(), QFile::permissions(klasor_.path()) | QFile::ReadGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::ExeOther);
  betik({QStringLiteral("baslat"), klasor_.filePath(QStringLiteral("veri")), QString::number(port_),
         QStringLiteral("--hizli")});
}

OzelKume::~OzelKume() {
  // Returns at once when no restart was scheduled; otherwise the stop cannot run before a pending
  // start.
  baslatici_.waitForFinished();
  try {
    durdur();
  } catch (const std::exception &) {
    // The folder goes with the object either way.
  }
}

ConnectionSettings OzelKume::ayarlar(const QString &veritabani) const {
  ConnectionSettings ayar;
  ayar.engine = Engine::Postgres;
  ayar.host = QStringLiteral("127.0.0.1");
  ayar.port = port_;
  ayar.user = QStringLiteral("b2b_yonetici");
  ayar.database = veritabani;
  return ayar;
}

void OzelKume::durdur() { betik({QStringLiteral("durdur"), klasor_.filePath(QStringLiteral("veri"))}); }

void OzelKume::sonraBaslat(std::chrono::milliseconds gecikme) {
  // The delay goes to sleep in seconds, e.g. 1500 ms gives "sleep 1.5"; the script path and data
  // folder follow the command as $0 and $1, so paths with spaces stay whole.
  baslatici_.start(QStringLiteral("bash"), {QStringLiteral("-c"),
                                            QStringLiteral("sleep %1 && bash \"$0\" baslat \"$1\" %2 --hizli")
                                                .arg(double(gecikme.count()) / 1000.0)
                                                .arg(port_),
                                            Betik, klasor_.filePath(QStringLiteral("veri"))});
}

void OzelKume::baslamasiniBekle() {
  baslatici_.waitForFinished(60000);
  if (baslatici_.exitStatus() != QProcess::NormalExit || baslatici_.exitCode() != 0)
    throw std::runtime_error("the cluster did not start again");
}

void OzelKume::betik(const QStringList &arguman) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral("bash"), QStringList{Betik} + arguman);
  // Up to two minutes for a script run; a timeout throws like a failure.
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    throw std::runtime_error(("pg-kume.sh: " + p.readAll()).toStdString());
}
