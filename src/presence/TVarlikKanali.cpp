#include "presence/TVarlikKanali.h"

#include "config/Sifreleme.h"
#include "session/GirisYardimcilari.h"
#include "session/TProgramUser.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <exception>

namespace {
const QString Ping = QStringLiteral("PNG");
}

QString MerhabaSatiri(const TProgramUser &kullanici, const QString &versiyon) {
  const QString kim = kullanici.plasiyer() ? kullanici.PlasiyerKodu : kullanici.CariKodu;
  return kim + QLatin1String(".t") + QString::number(kullanici.TerninalNo) + QLatin1String(".v") + versiyon;
}

TVarlikKanali::TVarlikKanali(const TProgramUser &kullanici, std::function<QString()> servisHost, quint16 port,
                             QObject *parent)
    : QObject(parent), kullanici_(kullanici), servisHost_(std::move(servisHost)), port_(port),
      versiyon_(VersiyonAl(QCoreApplication::applicationFilePath())), TCPClient(new QTcpSocket(this)) {}

void TVarlikKanali::AppUserKontrol() {
  if (bagli())
    return;
  try {
    TCPClient->abort();
    TCPClient->connectToHost(servisHost_(), port_, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    if (!TCPClient->waitForConnected(BaglanmaSiniriMs)) {
      TCPClient->abort();
      return;
    }
    satirGonder(MerhabaSatiri(kullanici_, versiyon_));
  } catch (const std::exception &) {
    // An unreadable settings file only means no presence this time.
    TCPClient->abort();
  }
}

// A failed write closes the channel inside satirGonder, so the tick needs no error path
// of its own: the next one reconnects.
void TVarlikKanali::CanliTut() {
  if (bagli())
    satirGonder(Ping);
  else
    AppUserKontrol();
}

void TVarlikKanali::Kapat() {
  if (TCPClient->state() == QAbstractSocket::ConnectedState)
    TCPClient->disconnectFromHost();
  // Whatever could not be handed over by now is not worth waiting for on the way out.
  TCPClient->abort();
}

bool TVarlikKanali::bagli() {
  if (TCPClient->state() != QAbstractSocket::ConnectedState)
    return false;
  // The service closing its end is seen only when the socket is read. The event loop
  // normally does that between two ticks; this catches a close it has not processed yet,
  // without waiting, so that the tick reconnects at once instead of writing into a
  // connection that is already gone.
  TCPClient->waitForReadyRead(0);
  // The service never sends anything; whatever arrives is dropped unread.
  TCPClient->readAll();
  return TCPClient->state() == QAbstractSocket::ConnectedState;
}

void TVarlikKanali::satirGonder(const QString &satir) {
  const QByteArray baytlar = AnsiBaytlar(satir) + "\r\n";
  // flush hands the line to the operating system now instead of at the next turn of the
  // event loop, so a write error shows here; it never blocks.
  if (TCPClient->write(baytlar) != baytlar.size() || !TCPClient->flush() ||
      TCPClient->state() != QAbstractSocket::ConnectedState)
    TCPClient->abort();
}
