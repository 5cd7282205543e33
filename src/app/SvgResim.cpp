/*
 * Renders an SVG resource into a transparent pixmap of the requested logical size, or returns a
 * null pixmap when the SVG cannot be loaded.
 */
#include "app/SvgResim.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap SvgResim(const QString &kaynak, QSize boyut, qreal pikselOrani) {
  QSvgRenderer cizici(kaynak);
  if (!cizici.isValid())
    return {};
  // The pixmap has size times ratio in pixels, so 360×160 at ratio 2.0 gives 720×320, drawn in
  // logical coordinates.
  QPixmap resim(boyut * pikselOrani);
  resim.setDevicePixelRatio(pikselOrani);
  resim.fill(Qt::transparent);
  QPainter boya(&resim);
  cizici.render(&boya, QRectF(QPointF(0, 0), QSizeF(boyut)));
  return resim;
}
