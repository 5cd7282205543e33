#include "bench/GeciciKume.h"

#include "core/Hatalar.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>

namespace {

// The script the demo and the test scripts start their clusters with; the build names it.
const QString Betik = QStringLiteral(B2B_KUME_BETIGI);

int bosPort() {
  QTcpServer deneme;
  if (!deneme.listen(QHostAddress::LocalHost, 0))
    throw ProgramHatasi(QStringLiteral("Geçici küme için boş bir port bulunamadı: %1").arg(deneme.errorString()));
  return deneme.serverPort();
}

bool betik(const QStringList &argumanlar) {
  QProcess islem;
  islem.setProcessChannelMode(QProcess::ForwardedChannels);
  islem.start(QStringLiteral("bash"), QStringList{Betik} + argumanlar);
  return islem.waitForFinished(120000) && islem.exitStatus() == QProcess::NormalExit && islem.exitCode() == 0;
}

} // namespace

GeciciKume::GeciciKume() {
  if (!klasor_.isValid())
    throw ProgramHatasi(QStringLiteral("Geçici küme için klasör açılamadı: %1").arg(klasor_.errorString()));
  // As root the cluster belongs to the server's own user, who must reach the folder.
  QFile::setPermissions(klasor_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  port_ = bosPort();
  // The benchmarks only read what they measure: the cluster need not flush to disk.
  if (!betik({QStringLiteral("baslat"), klasor_.filePath(QStringLiteral("veri")), QString::number(port_),
              QStringLiteral("--hizli")}))
    throw ProgramHatasi(QStringLiteral("Geçici PostgreSQL kümesi başlatılamadı (%1). PostgreSQL'i scripts/setup.sh "
                                       "kurar; çalışan bir sunucu --port ile verilebilir.")
                            .arg(Betik));
  calisiyor_ = true;
}

GeciciKume::~GeciciKume() {
  if (calisiyor_)
    betik({QStringLiteral("durdur"), klasor_.filePath(QStringLiteral("veri"))});
}
