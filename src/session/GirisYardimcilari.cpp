/*
 * Holds small login helpers: a password digest, an executable's version text and a quick probe of
 * a web address. The probe and the version lookup report failure as false or as an empty text. On
 * Windows the version comes from the file's version resource; elsewhere only the running program
 * gets an answer.
 */
#include "session/GirisYardimcilari.h"

#include "config/Sifreleme.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QDir>
#include <qt_windows.h>
#ifdef _MSC_VER
#pragma comment(lib, "version.lib")
#endif
#else
#include <QCoreApplication>
#include <QFileInfo>
#endif

QString SifreMD5(const QString &metin) {
  // The hex is upper-cased so the 32 digits match the stored digests character for character.
  const QByteArray ozet = QCryptographicHash::hash(AnsiBaytlar(metin), QCryptographicHash::Md5);
  return QString::fromLatin1(ozet.toHex().toUpper());
}

#ifdef Q_OS_WIN
QString VersiyonAl(const QString &dosya) {
  const std::wstring yol = QDir::toNativeSeparators(dosya).toStdWString();
  DWORD yoksay = 0;
  // 0 when the file is missing or carries no version resource; yoksay is only a required
  // out-parameter.
  const DWORD boyut = GetFileVersionInfoSizeW(yol.c_str(), &yoksay);
  if (boyut == 0)
    return {};
  QByteArray bilgi(int(boyut), Qt::Uninitialized);
  if (!GetFileVersionInfoW(yol.c_str(), 0, boyut, bilgi.data()))
    return {};
  VS_FIXEDFILEINFO *sabit = nullptr;
  UINT uzunluk = 0;
  if (!VerQueryValueW(bilgi.constData(), L"\\", reinterpret_cast<void **>(&sabit), &uzunluk) ||
      uzunluk < sizeof(VS_FIXEDFILEINFO))
    return {};
  // Each DWORD holds two 16-bit parts, high first: dwFileVersionMS 0x00020003 with dwFileVersionLS
  // 0x00010000 gives 2.3.1.0.
  return QString::asprintf("%d.%d.%d.%d", int(HIWORD(sabit->dwFileVersionMS)), int(LOWORD(sabit->dwFileVersionMS)),
                           int(HIWORD(sabit->dwFileVersionLS)), int(LOWORD(sabit->dwFileVersionLS)));
}
#else
// Executables built here carry no version resource, so only the running program can
// name its version: the one it was built with.
QString VersiyonAl(const QString &dosya) {
  const QString kendisi = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
  const QString istenen = QFileInfo(dosya).canonicalFilePath();
  // canonicalFilePath is empty for a file that does not exist, so a missing file never matches the
  // running program.
  if (istenen.isEmpty() || istenen != kendisi)
    return {};
  return QStringLiteral(B2B_VERSIYON);
}
#endif

namespace {
constexpr int kUrlZamanAsimiMs = 5000;
}

bool UrlKontrol(const QString &adres) {
  QString tamAdres = adres;
  const QString kucuk = adres.toLower();
  if (!kucuk.contains(QLatin1String("https://")) && !kucuk.contains(QLatin1String("http://")))
    tamAdres.prepend(QLatin1String("http://"));

  QNetworkRequest istek{QUrl(tamAdres)};
  istek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // With manual redirects, a 302 stays the answer's own status instead of being followed.
  istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  istek.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));

  QNetworkAccessManager ag;
  QNetworkReply *cevap = ag.get(istek);
  QEventLoop dongu;
  // Only the status line matters: stop as soon as the headers are in instead of
  // downloading the whole body.
  QObject::connect(cevap, &QNetworkReply::metaDataChanged, &dongu, &QEventLoop::quit);
  QObject::connect(cevap, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
  QTimer::singleShot(kUrlZamanAsimiMs, &dongu, &QEventLoop::quit);
  // A reply that has already finished would not signal again, and the loop would then wait out the
  // whole timer.
  if (!cevap->isFinished())
    dongu.exec();

  // No status, after a timeout or a network error, reads as 0 and gives false.
  const int durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  cevap->abort();
  return durum == 200 || durum == 302;
}
