#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

// A one-page web server on the loopback address: every request gets the same status
// and body, then the connection closes. Runs on the test's event loop, so it answers
// while the code under test waits in a local loop of its own.
class HttpTestSunucusu : public QObject {
public:
  HttpTestSunucusu(int durum, QByteArray govde) : durum_(durum), govde_(std::move(govde)) {
    sunucu_.listen(QHostAddress::LocalHost);
    connect(&sunucu_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *soket = sunucu_.nextPendingConnection()) {
        connect(soket, &QTcpSocket::readyRead, soket, [this, soket] { oku(soket); });
        connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
      }
    });
  }

  QString adres(const QString &yol) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(sunucu_.serverPort()).arg(yol);
  }
  QByteArray sonIstek() const { return sonIstek_; }

private:
  void oku(QTcpSocket *soket) {
    sonIstek_ += soket->readAll();
    if (!sonIstek_.contains("\r\n\r\n"))
      return;
    const QByteArray neden = durum_ == 200 ? "OK" : "Not Found";
    soket->write("HTTP/1.1 " + QByteArray::number(durum_) + ' ' + neden + "\r\n" +
                 "Content-Type: text/plain; charset=utf-8\r\n" + "Content-Length: " +
                 QByteArray::number(govde_.size()) + "\r\n" + "Connection: close\r\n\r\n" + govde_);
    soket->disconnectFromHost();
  }

  QTcpServer sunucu_;
  int durum_;
  QByteArray govde_;
  QByteArray sonIstek_;
};
