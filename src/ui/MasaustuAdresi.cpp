#include "MasaustuAdresi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QUrl MasaustuAdresi(const QUrl &adres) {
  if (adres.scheme() != QLatin1String("qrc"))
    return adres;
  const QFileInfo kaynak(QLatin1Char(':') + adres.path());
  // Only the page's own folder name is kept, so a copy never lands outside the cache
  // whatever the resource path holds, and pages of different folders do not clash.
  const QString klasor =
      QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/') + kaynak.dir().dirName();
  QDir().mkpath(klasor);
  const QString hedef = klasor + QLatin1Char('/') + kaynak.fileName();
  QFile::remove(hedef);
  QFile::copy(kaynak.filePath(), hedef);
  QFile::setPermissions(hedef, QFile::ReadOwner | QFile::WriteOwner);
  return QUrl::fromLocalFile(hedef);
}
