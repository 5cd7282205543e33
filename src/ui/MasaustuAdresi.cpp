#include "ui/MasaustuAdresi.h"

#include <QDesktopServices>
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

QString SorgusuzAdres(const QUrl &adres) {
  return adres.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
      .toDisplayString(QUrl::PreferLocalFile);
}

namespace {
// The texts cut out of the messages logged while an address is being opened. One opening
// at a time: the user interface thread opens pages.
QStringList gizliParcalar;
QtMessageHandler oncekiIsleyici = nullptr;

void suzerekYaz(QtMsgType tur, const QMessageLogContext &yer, const QString &mesaj) {
  QString temiz = mesaj;
  for (const QString &parca : std::as_const(gizliParcalar))
    temiz.replace(parca, QStringLiteral("…"));
  oncekiIsleyici(tur, yer, temiz);
}
} // namespace

bool MasaustundeAc(const QUrl &adres, const std::function<bool(const QUrl &)> &ac) {
  // The query as every form of the address may spell it.
  gizliParcalar.clear();
  for (const QString &parca :
       {adres.query(QUrl::FullyEncoded), adres.query(QUrl::PrettyDecoded), adres.query(QUrl::FullyDecoded),
        adres.userInfo(QUrl::FullyEncoded), adres.fragment(QUrl::FullyEncoded)})
    if (!parca.isEmpty() && !gizliParcalar.contains(parca))
      gizliParcalar << parca;
  oncekiIsleyici = qInstallMessageHandler(suzerekYaz);
  const bool acildi = ac ? ac(adres) : QDesktopServices::openUrl(adres);
  qInstallMessageHandler(oncekiIsleyici);
  gizliParcalar.clear();
  if (!acildi)
    qWarning().noquote() << QStringLiteral("Sayfa tarayıcıda açılamadı: %1").arg(SorgusuzAdres(adres));
  return acildi;
}
