#include "maintenance/Kataloglar.h"

#include "db/Statement.h"

#include <QFile>

namespace {
const QString SayfaKlasoru = QStringLiteral("kataloglar/");
} // namespace

ResultSet KatalogListesi(Connection &db) { return Statement(db, QStringLiteral("EXEC ap_KatalogListesi")).open(); }

std::optional<QUrl> GosterilecekAdres(const QString &adres) {
  const QString metin = adres.trimmed();
  QUrl url(metin, QUrl::StrictMode);
  if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
      !url.host().isEmpty())
    return url;
  // A shipped page is named by its file in the catalogue folder, nothing more: no
  // scheme, no folder of its own, so it can never reach outside the program's pages.
  if (!metin.startsWith(SayfaKlasoru))
    return std::nullopt;
  const QString dosya = metin.mid(SayfaKlasoru.size());
  if (dosya.isEmpty() || dosya.contains(u'/') || dosya.contains(u'\\') || dosya.startsWith(u'.'))
    return std::nullopt;
  const QString kaynak = QStringLiteral(":/") + SayfaKlasoru + dosya;
  if (!QFile::exists(kaynak))
    return std::nullopt;
  return QUrl(QStringLiteral("qrc") + kaynak);
}
