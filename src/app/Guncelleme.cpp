/*
 * Finds out whether a newer version is published. GuncellemeAdresi builds the control file's
 * address; GuncellemeGetir fetches it in a blocking wait ended by the reply or a five-second
 * timer; yanitiOku turns HTTP and network failures into Turkish messages; GuncellemeCoz reads the
 * INI text through a temporary file and QSettings. Every fetch, failed or not, appends one line to
 * UPDATE.LOG. VersiyonKarsilastir compares two version texts number by number.
 */
#include "app/Guncelleme.h"

#include "core/Saat.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {
const QString Bolum = QStringLiteral("Guncelleme");
const QString LogDosyasi = QStringLiteral("UPDATE.LOG");
// Used both for the wait and in the timeout message, where 5000 / 1000 gives "5 saniye".
constexpr int ZamanAsimiMs = 5000;

const QString OkunamadiHatasi = QStringLiteral("Güncelleme dosyası okunamadı.");
const QString EksikHatasi = QStringLiteral("Güncelleme dosyasında %1 bilgisi yok.");
const QString AdresHatasi =
    QStringLiteral("Güncelleme dosyasındaki indirme adresi bir web adresi (http veya https) değil: %1");
const QString ZamanAsimiHatasi = QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi.");
const QString HttpHatasi = QStringLiteral("Sunucu %1 yanıtı verdi (%2).");

// An unquoted value with commas comes back from the INI reader as a list.
QString metin(const QVariant &deger) {
  // For example Aciklama=Yeni, hızlı reads as the list [Yeni, hızlı] and comes back as "Yeni,
  // hızlı"; any other value is taken as its plain text.
  return deger.typeId() == QMetaType::QStringList ? deger.toStringList().join(QStringLiteral(", ")) : deger.toString();
}

void logYaz(const QString &klasor, const QString &adres, const GuncellemeBilgisi &bilgi) {
  // The log only helps support staff; failing to write it must not stop the check.
  QDir().mkpath(klasor);
  QFile log(QDir(klasor).filePath(LogDosyasi));
  if (!log.open(QIODevice::Append | QIODevice::Text))
    return;
  // One check makes one tab-separated line: time, address, then the version or the error. Line
  // breaks become spaces so a multi-line error cannot split the line.
  const QString sonuc = bilgi.ok ? QStringLiteral("Versiyon ") + bilgi.versiyon : QStringLiteral("Hata: ") + bilgi.hata;
  const QString satir = Saat::simdi().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + u'\t' + adres + u'\t' +
                        QString(sonuc).replace(u'\n', u' ') + u'\n';
  log.write(satir.toUtf8());
}

// The usual failures in the user's language; anything rarer keeps the network's own text.
QString agHatasi(const QNetworkReply &yanit) {
  switch (yanit.error()) {
  case QNetworkReply::ConnectionRefusedError:
    return QStringLiteral("Sunucu bağlantıyı reddetti.");
  case QNetworkReply::HostNotFoundError:
    return QStringLiteral("Sunucu bulunamadı (%1).").arg(yanit.url().host());
  case QNetworkReply::TimeoutError:
    return ZamanAsimiHatasi.arg(ZamanAsimiMs / 1000);
  case QNetworkReply::SslHandshakeFailedError:
    return QStringLiteral("Sunucuyla güvenli bağlantı kurulamadı.");
  default:
    return yanit.errorString();
  }
}

// The address is handed to the desktop to open: anything but a web page (a local
// program, a file share, a custom handler) must never be started from a server's word.
bool webAdresi(const QString &adres) {
  const QUrl url(adres, QUrl::StrictMode);
  const QString sema = url.scheme().toLower();
  return url.isValid() && (sema == QLatin1String("http") || sema == QLatin1String("https")) && !url.host().isEmpty();
}

GuncellemeBilgisi yanitiOku(QNetworkReply &yanit) {
  const QVariant durum = yanit.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // The HTTP status is checked before the network error, so a 404 reports the server's own code
  // and reason phrase instead of the generic network text.
  if (durum.isValid() && durum.toInt() >= 400) {
    GuncellemeBilgisi bilgi;
    bilgi.hata =
        HttpHatasi.arg(durum.toInt()).arg(yanit.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    return bilgi;
  }
  if (yanit.error() != QNetworkReply::NoError) {
    GuncellemeBilgisi bilgi;
    bilgi.hata = agHatasi(yanit);
    return bilgi;
  }
  // Only a finished, error-free reply with a status below 400 reaches the parser.
  return GuncellemeCoz(yanit.readAll());
}
} // namespace

QString GuncellemeAdresi(const QString &sunucu, const QString &marka) {
  QString kok = sunucu;
  while (kok.endsWith(u'/'))
    kok.chop(1);
  return kok + QStringLiteral("/private/") + marka + QStringLiteral("/ZOvedero.inf");
}

GuncellemeBilgisi GuncellemeCoz(const QByteArray &icerik) {
  GuncellemeBilgisi bilgi;
  // QSettings reads INI only from a file; the text is tiny, so a temporary file costs nothing.
  QTemporaryFile dosya;
  // The whole text must be written and flushed before QSettings opens the file by name. The
  // temporary file is removed when it goes out of scope.
  if (!dosya.open() || dosya.write(icerik) != icerik.size() || !dosya.flush()) {
    bilgi.hata = OkunamadiHatasi;
    return bilgi;
  }
  QSettings ini(dosya.fileName(), QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) {
    bilgi.hata = OkunamadiHatasi;
    return bilgi;
  }
  // Keys outside the [Guncelleme] section are ignored; a missing key yields an empty text.
  ini.beginGroup(Bolum);
  // Versiyon and Dosya are trimmed; Aciklama keeps its spacing.
  bilgi.versiyon = metin(ini.value(QStringLiteral("Versiyon"))).trimmed();
  bilgi.dosya = metin(ini.value(QStringLiteral("Dosya"))).trimmed();
  bilgi.aciklama = metin(ini.value(QStringLiteral("Aciklama")));
  // Only the first problem is reported, in the order Versiyon, Dosya, address. The fields read
  // stay filled even when ok is false.
  if (bilgi.versiyon.isEmpty())
    bilgi.hata = EksikHatasi.arg(QStringLiteral("Versiyon"));
  else if (bilgi.dosya.isEmpty())
    bilgi.hata = EksikHatasi.arg(QStringLiteral("Dosya"));
  else if (!webAdresi(bilgi.dosya))
    bilgi.hata = AdresHatasi.arg(bilgi.dosya);
  bilgi.ok = bilgi.hata.isEmpty();
  return bilgi;
}

GuncellemeBilgisi GuncellemeGetir(const QString &adres, const QString &logKlasoru) {
  QNetworkAccessManager ag;
  QNetworkRequest istek{QUrl(adres)};
  // A cached copy would hide a version published a minute ago.
  istek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  istek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  istek.setRawHeader("Cache-Control", "no-cache");
  // The reply is declared after the manager, so it is destroyed first; unique_ptr deletes it on
  // every path out.
  std::unique_ptr<QNetworkReply> yanit(ag.get(istek));

  QEventLoop dongu;
  QTimer sure;
  sure.setSingleShot(true);
  // Either the reply finishing or the single-shot timer ends the loop, whichever comes first.
  QObject::connect(yanit.get(), &QNetworkReply::finished, &dongu, &QEventLoop::quit);
  QObject::connect(&sure, &QTimer::timeout, &dongu, &QEventLoop::quit);
  sure.start(ZamanAsimiMs);
  // A reply already finished would otherwise leave the loop running until the timer fires, so the
  // loop is entered only while the reply is still running.
  if (!yanit->isFinished())
    dongu.exec(QEventLoop::ExcludeUserInputEvents);

  GuncellemeBilgisi bilgi;
  // Still unfinished after the loop means the timer fired: the request is aborted and reported as
  // a timeout.
  if (yanit->isFinished()) {
    bilgi = yanitiOku(*yanit);
  } else {
    yanit->abort();
    bilgi.hata = ZamanAsimiHatasi.arg(ZamanAsimiMs / 1000);
  }
  // Logged on every outcome, together with the address asked.
  logYaz(logKlasoru, adres, bilgi);
  return bilgi;
}

int VersiyonKarsilastir(const QString &a, const QString &b) {
  const QStringList sol = a.split(u'.');
  const QStringList sag = b.split(u'.');
  for (qsizetype i = 0; i < qMax(sol.size(), sag.size()); ++i) {
    const int x = i < sol.size() ? sol.at(i).trimmed().toInt() : 0;
    const int y = i < sag.size() ? sag.at(i).trimmed().toInt() : 0;
    if (x != y)
      return x < y ? -1 : 1;
  }
  return 0;
}
