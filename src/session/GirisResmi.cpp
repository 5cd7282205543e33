/*
 * Downloads the firm's login picture into the program folder, blocking in a local event loop until
 * the reply finishes.
 */
#include "session/GirisResmi.h"

#include "session/GirisYardimcilari.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

QString GirisResmiIndir(const QString &firmaWeb, const QString &programKlasoru) {
  const QString adres = firmaWeb + QStringLiteral("/nuv/giris.jpg");
  if (!UrlKontrol(adres))
    return {};
  QDir klasor(programKlasoru);
  if (!klasor.mkpath(QStringLiteral("Media")))
    return {};

  QNetworkAccessManager ag;
  QNetworkRequest istek(QUrl::fromUserInput(adres));
  // 10000 ms: a transfer that stalls for 10 seconds ends with an error, and an empty text is
  // returned.
  istek.setTransferTimeout(10000);
  QNetworkReply *cevap = ag.get(istek);
  QEventLoop dongu;
  QObject::connect(cevap, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
  dongu.exec();
  // deleteLater only defers the deletion to a later event-loop turn, so the reply can still be
  // read below.
  cevap->deleteLater();
  if (cevap->error() != QNetworkReply::NoError)
    return {};

  QString yol = klasor.filePath(QStringLiteral("Media/Giris.jpg"));
  QFile dosya(yol);
  if (!dosya.open(QIODevice::WriteOnly) || dosya.write(cevap->readAll()) < 0)
    return {};
  return yol;
}
