/*
 * Renders SVG sources into square transparent pixmaps, cached per source and size in a
 * function-level hash. SvgIkon bundles the 16, 24, 32 and 48 pixel renderings into one icon.
 */
#include "ui/SvgSimge.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

QPixmap SvgSimge(const QString &kaynak, int boyut) {
  static QHash<QString, QPixmap> cizilenler;
  if (kaynak.isEmpty())
    return {};
  const QString anahtar = kaynak + QLatin1Char('@') + QString::number(boyut);
  if (const auto bulunan = cizilenler.constFind(anahtar); bulunan != cizilenler.cend())
    return *bulunan;
  QSvgRenderer cizici(kaynak);
  QPixmap resim;
  if (cizici.isValid()) {
    resim = QPixmap(boyut, boyut);
    resim.fill(Qt::transparent);
    QPainter boya(&resim);
    cizici.render(&boya);
  }
  // Failed renders are cached too, as null pixmaps, so an unknown source is parsed only once per
  // size.
  cizilenler.insert(anahtar, resim);
  return resim;
}

QIcon SvgIkon(const QString &kaynak) {
  QIcon ikon;
  for (int boyut : {16, 24, 32, 48})
    if (const QPixmap resim = SvgSimge(kaynak, boyut); !resim.isNull())
      ikon.addPixmap(resim);
  return ikon;
}
