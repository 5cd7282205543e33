#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QTcpSocket;
struct TProgramUser;

// The hello line a workstation announces itself with: the customer's code for a customer
// user, the salesman's own code for a salesman or office user, then the terminal number
// and the program version ("C0042.t2.v3.1.0.47").
QString MerhabaSatiri(const TProgramUser &kullanici, const QString &versiyon);

// The write-only line channel to the service on the database server that records who is
// online. It announces the workstation after every connect and keeps the connection
// alive from the keep-alive timer. Nothing on this channel ever reaches the user: every
// failure just leaves it closed until the next tick tries again.
class TVarlikKanali : public QObject {
  Q_OBJECT
public:
  static constexpr quint16 ServisPortu = 10255;
  // The operating system may wait 20 s and more for a host that does not answer; the
  // whole program waits with it, so a connect is given up after this long.
  static constexpr int BaglanmaSiniriMs = 5000;

  // servisHost is asked at every connect, so a changed settings file takes effect on the
  // next reconnect; the user's codes are read at every hello for the same reason.
  TVarlikKanali(const TProgramUser &kullanici, std::function<QString()> servisHost, quint16 port = ServisPortu,
                QObject *parent = nullptr);

  // Connects and sends the hello line unless the channel is already connected.
  void AppUserKontrol();
  // The keep-alive tick: "PNG" while connected, otherwise a new connect.
  void CanliTut();
  // Shutdown: closes the connection for good.
  void Kapat();
  // Whether a service host listens now (it then records the workstation itself).
  bool Bagli() { return bagli(); }

private:
  bool bagli();
  // Sends one line; a line that cannot be handed over closes the channel.
  void satirGonder(const QString &satir);

  const TProgramUser &kullanici_;
  std::function<QString()> servisHost_;
  quint16 port_;
  QString versiyon_;
  QTcpSocket *TCPClient;
};
