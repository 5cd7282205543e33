#include "app/TekKopya.h"

#include "core/Hatalar.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
const QByteArray OneGetir = QByteArrayLiteral("one-getir\n");
constexpr int BaglantiSuresiMs = 1000;

// Socket names are short (a Unix socket path has about a hundred bytes), so the path is
// hashed. The home folder takes part so that two users of one machine, or of one
// terminal server, each run their own copy.
QString adUret(const QString &programYolu) {
  const QString anahtar = QDir::homePath() + u'\n' + QDir::cleanPath(programYolu);
  return QStringLiteral("b2b-") +
         QString::fromLatin1(QCryptographicHash::hash(anahtar.toUtf8(), QCryptographicHash::Sha1).toHex());
}
} // namespace

TekKopya::TekKopya(const QString &programYolu, QObject *parent) : QObject(parent), sunucuAdi_(adUret(programYolu)) {}

TekKopya::~TekKopya() {
  if (sunucu_)
    sunucu_->close();
}

bool TekKopya::kaydol() {
  if (sunucu_ && sunucu_->isListening())
    return true;
  if (calisanKopyayaBildir())
    return false;

  // No access options: with them Qt binds elsewhere and renames the socket into place,
  // silently replacing one that a copy started at the same moment is listening on.
  sunucu_ = new QLocalServer(this);
  connect(sunucu_, &QLocalServer::newConnection, this, &TekKopya::baglantiGeldi);
  if (sunucu_->listen(sunucuAdi_))
    return true;
  // Nobody answered, yet the name is taken: a copy that crashed left its socket behind.
  // Another copy may have started listening in the meantime, so ask once more before
  // taking the name over.
  if (calisanKopyayaBildir())
    return false;
  QLocalServer::removeServer(sunucuAdi_);
  if (!sunucu_->listen(sunucuAdi_))
    throw ProgramHatasi(QStringLiteral("Çalışan kopya denetimi kurulamadı: ") + sunucu_->errorString());
  return true;
}

bool TekKopya::calisanKopyayaBildir() {
  QLocalSocket soket;
  soket.connectToServer(sunucuAdi_);
  if (!soket.waitForConnected(BaglantiSuresiMs))
    return false;
  soket.write(OneGetir);
  soket.waitForBytesWritten(BaglantiSuresiMs);
  soket.disconnectFromServer();
  return true;
}

void TekKopya::baglantiGeldi() {
  while (QLocalSocket *soket = sunucu_->nextPendingConnection()) {
    connect(soket, &QLocalSocket::disconnected, soket, &QObject::deleteLater);
    auto oku = [this, soket] {
      if (soket->canReadLine() && soket->readLine() == OneGetir)
        emit oneGetirIstendi();
    };
    connect(soket, &QLocalSocket::readyRead, this, oku);
    oku();
  }
}
