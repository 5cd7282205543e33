#include "core/TurkceArayuz.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

bool TurkceArayuzKur(QCoreApplication &uygulama) {
  QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
  // Qt's installed catalogues first; an installation that carries its own copy (beside
  // the executable, as a Windows deployment does) finds it there.
  const QStringList klasorler{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
  auto *ceviri = new QTranslator(&uygulama);
  for (const QString &klasor : klasorler)
    if (ceviri->load(QStringLiteral("qtbase_tr"), klasor))
      return QCoreApplication::installTranslator(ceviri);
  delete ceviri;
  return false;
}

QString BelgeYolu(const QString &dosyaAdi) {
  QString klasor = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A desktop without a documents folder offers the home folder instead.
  if (klasor.isEmpty() || !QDir(klasor).exists())
    klasor = QDir::homePath();
  return dosyaAdi.isEmpty() ? klasor : QDir(klasor).filePath(dosyaAdi);
}
