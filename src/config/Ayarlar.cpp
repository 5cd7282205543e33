#include "config/Ayarlar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtDebug>

#include <exception>

namespace {

IniHataBildirimi gIniHataBildirimi = nullptr;
// The problems already reported, by file and problem: a file that cannot be read is read
// many times at start-up, and one message box says it all.
QSet<QString> gBildirilenler;

const QString kIniOkunamadi = QStringLiteral("Ini dosyadan okunamadı");

QString dosyaYolu(const QString &klasor, const QString &dosya) {
  return QDir::toNativeSeparators(QDir(klasor).absoluteFilePath(dosya));
}

void IniHatasiBildir(const QString &yol, const QString &sorun) {
  const QString mesaj = QStringLiteral("%1: %2\n%3").arg(kIniOkunamadi, yol, sorun);
  if (gBildirilenler.contains(mesaj))
    return;
  gBildirilenler.insert(mesaj);
  if (gIniHataBildirimi != nullptr)
    gIniHataBildirimi(mesaj);
  else
    qWarning().noquote() << mesaj;
}

void sorunsuzOkundu(const QString &yol) {
  const QString onEk = QStringLiteral("%1: %2\n").arg(kIniOkunamadi, yol);
  gBildirilenler.removeIf([&](const QString &m) { return m.startsWith(onEk); });
}

// A line of a settings file: a section, a key with its value, a comment or nothing.
bool ayarSatiri(QStringView satir) {
  satir = satir.trimmed();
  return satir.isEmpty() || satir.startsWith(u';') || satir.startsWith(u'#') ||
         (satir.startsWith(u'[') && satir.endsWith(u']')) || satir.contains(u'=');
}

} // namespace

QString ProgramKlasoru() { return QCoreApplication::applicationDirPath(); }

QString AyarDosyasiSorunu(const QString &yol) {
  const QFileInfo bilgi(yol);
  if (!bilgi.exists())
    return {};
  if (!bilgi.isFile())
    return QStringLiteral("Bu ad bir dosyanın değil, bir klasörün adı.");
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly))
    return QStringLiteral("Dosya açılamıyor: %1").arg(dosya.errorString());
  QByteArray veri = dosya.readAll();
  // A NUL byte is in no text settings file: a binary file, or text in UTF-16.
  if (veri.contains('\0'))
    return QStringLiteral("Dosya bir ayar dosyası değil (ikili ya da UTF-16 içerik).");
  if (veri.startsWith("\xEF\xBB\xBF"))
    veri.remove(0, 3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString metin = utf8.decode(veri);
  if (utf8.hasError())
    return QStringLiteral("Dosya UTF-8 metin değil.");
  const QList<QStringView> satirlar = QStringView(metin).split(u'\n');
  for (qsizetype i = 0; i < satirlar.size(); ++i)
    if (!ayarSatiri(satirlar.at(i)))
      return QStringLiteral("%1. satır bir bölüm ya da \"anahtar=değer\" satırı değil.").arg(i + 1);
  return {};
}

QString IniOku(const QString &klasor, const QString &dosya, const QString &bolum, const QString &anahtar,
               const QString &varsayilan) {
  const QString yol = dosyaYolu(klasor, dosya);
  try {
    if (const QString sorun = AyarDosyasiSorunu(yol); !sorun.isEmpty()) {
      IniHatasiBildir(yol, sorun);
      return {};
    }
    const QSettings ayarlar(klasor + QLatin1Char('/') + dosya, QSettings::IniFormat);
    const QVariant deger = ayarlar.value(bolum + QLatin1Char('/') + anahtar);
    if (ayarlar.status() != QSettings::NoError) {
      IniHatasiBildir(yol, ayarlar.status() == QSettings::FormatError ? QStringLiteral("Dosyanın biçimi bozuk.")
                                                                      : QStringLiteral("Dosya okunamıyor."));
      return {};
    }
    sorunsuzOkundu(yol);
    if (!deger.isValid())
      return varsayilan;
    // An unquoted comma makes the INI reader split the value; the text is what callers want.
    if (deger.userType() == QMetaType::QStringList)
      return deger.toStringList().join(QLatin1Char(','));
    return deger.toString();
  } catch (const std::exception &hata) {
    IniHatasiBildir(yol, QString::fromLocal8Bit(hata.what()));
    return {};
  }
}

bool IniYaz(const QString &klasor, const QString &dosya, const QString &bolum, const QString &anahtar,
            const QString &deger) {
  try {
    // A file that cannot be read as settings is left as it is: writing would replace
    // whatever it holds with the one key.
    if (!AyarDosyasiSorunu(dosyaYolu(klasor, dosya)).isEmpty())
      return false;
    QSettings ayarlar(klasor + QLatin1Char('/') + dosya, QSettings::IniFormat);
    const QString ad = bolum + QLatin1Char('/') + anahtar;
    if (ayarlar.status() != QSettings::NoError)
      return false;
    // An unchanged value leaves the file untouched (its layout and comments with it).
    const QVariant eski = ayarlar.value(ad);
    if (eski.isValid() && eski.userType() != QMetaType::QStringList && eski.toString() == deger)
      return true;
    ayarlar.setValue(ad, deger);
    ayarlar.sync();
    return ayarlar.status() == QSettings::NoError;
  } catch (const std::exception &) {
    return false;
  }
}

bool IniMantiksal(const QString &deger, bool varsayilan) {
  if (deger == QLatin1String("-1") || deger.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
    return true;
  if (deger == QLatin1String("0") || deger.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
    return false;
  return varsayilan;
}

void IniHataBildirimiAyarla(IniHataBildirimi bildirim) {
  gIniHataBildirimi = bildirim;
  gBildirilenler.clear();
}

QString VeriKlasoru() {
  const QString klasor =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/b2b-siparis");
  QDir().mkpath(klasor);
  return klasor;
}

QString VeritabaniDosyasi(const QString &ad) {
  return QDir::isAbsolutePath(ad) ? ad : VeriKlasoru() + QLatin1Char('/') + ad;
}
