#include "Ayarlar.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>

#include <exception>

namespace {

IniHataBildirimi gIniHataBildirimi = nullptr;

const QString kIniOkunamadi = QStringLiteral("Ini dosyadan okunamadı");

void IniHatasiBildir() {
  if (gIniHataBildirimi != nullptr)
    gIniHataBildirimi(kIniOkunamadi);
  else
    qWarning().noquote() << kIniOkunamadi;
}

} // namespace

QString ProgramKlasoru() { return QCoreApplication::applicationDirPath(); }

QString IniOku(const QString &klasor, const QString &dosya, const QString &bolum, const QString &anahtar,
               const QString &varsayilan) {
  try {
    const QSettings ayarlar(klasor + QLatin1Char('/') + dosya, QSettings::IniFormat);
    const QVariant deger = ayarlar.value(bolum + QLatin1Char('/') + anahtar);
    if (ayarlar.status() != QSettings::NoError) {
      IniHatasiBildir();
      return {};
    }
    if (!deger.isValid())
      return varsayilan;
    // An unquoted comma makes the INI reader split the value; the text is what callers want.
    if (deger.userType() == QMetaType::QStringList)
      return deger.toStringList().join(QLatin1Char(','));
    return deger.toString();
  } catch (const std::exception &) {
    IniHatasiBildir();
    return {};
  }
}

bool IniYaz(const QString &klasor, const QString &dosya, const QString &bolum, const QString &anahtar,
            const QString &deger) {
  try {
    QSettings ayarlar(klasor + QLatin1Char('/') + dosya, QSettings::IniFormat);
    ayarlar.setValue(bolum + QLatin1Char('/') + anahtar, deger);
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

void IniHataBildirimiAyarla(IniHataBildirimi bildirim) { gIniHataBildirimi = bildirim; }

QString VeriKlasoru() {
  const QString klasor =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/b2b-siparis");
  QDir().mkpath(klasor);
  return klasor;
}

QString VeritabaniDosyasi(const QString &ad) {
  return QDir::isAbsolutePath(ad) ? ad : VeriKlasoru() + QLatin1Char('/') + ad;
}
