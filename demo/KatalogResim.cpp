/*
 * Draws a small product picture in memory and returns it as the bytes of an image file. ciz sizes
 * the canvas by format, paints a light vertical gradient, and lets sekilCiz draw one of the shapes
 * in the given colour, scaled to the canvas. It then encodes the image through QImageWriter into a
 * byte buffer. The same format name used for writing also gives the file extension that uzanti
 * returns.
 */
#include "demo/KatalogResim.h"

#include "core/Hatalar.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace KatalogResim {

namespace {

// A JPEG photograph-like picture is the largest; the bitmap is kept small because the
// format does not compress.
QSize boyut(Tur tur) {
  switch (tur) {
  case Tur::Jpg:
    return {240, 180};
  case Tur::Png:
    return {200, 150};
  case Tur::Bmp:
    return {96, 72};
  }
  return {};
}

const char *format(Tur tur) {
  switch (tur) {
  case Tur::Jpg:
    return "JPG";
  case Tur::Png:
    return "PNG";
  case Tur::Bmp:
    return "BMP";
  }
  return "";
}

void sekilCiz(QPainter &p, int sekil, const QColor &renk, const QRectF &alan) {
  const QPointF m = alan.center();
  // r is 38% of the shorter side, and the shapes are laid out in multiples of it. On the 240×180
  // JPEG canvas r is 68.4, so the widest shape, 1.2r to each side, spans about 164 of the 240
  // pixels.
  const qreal r = qMin(alan.width(), alan.height()) * 0.38;
  p.setPen(QPen(renk.darker(160), r * 0.06));
  p.setBrush(renk);
  // Only remainders 0 to 4 have their own case; 5 and any other remainder fall to the housing in
  // default.
  switch (sekil % SekilSayisi) {
  case 0: // a disc with its hub and bolt holes
    p.drawEllipse(m, r, r);
    p.setBrush(renk.lighter(140));
    p.drawEllipse(m, r * 0.4, r * 0.4);
    p.setBrush(Qt::white);
    for (int i = 0; i < 5; ++i) {
      // Five bolt holes, 72 degrees apart, on a circle of radius 0.25r around the centre.
      const qreal a = i * 2 * std::numbers::pi / 5;
      p.drawEllipse(m + QPointF(std::cos(a), std::sin(a)) * r * 0.25, r * 0.06, r * 0.06);
    }
    break;
  case 1: // a cartridge
    p.drawRoundedRect(QRectF(m.x() - r * 0.6, m.y() - r, r * 1.2, r * 2), r * 0.15, r * 0.15);
    p.setBrush(renk.lighter(150));
    p.drawEllipse(QPointF(m.x(), m.y() - r), r * 0.6, r * 0.18);
    break;
  case 2: { // a strut with its spring
    p.drawRect(QRectF(m.x() - r * 0.12, m.y() - r, r * 0.24, r * 2));
    QPainterPath yay;
    yay.moveTo(m.x() - r * 0.4, m.y() - r * 0.7);
    for (int i = 0; i < 8; ++i)
      yay.lineTo(m.x() + (i % 2 ? -0.4 : 0.4) * r, m.y() - r * 0.7 + (i + 1) * r * 0.17);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(renk.darker(130), r * 0.1));
    p.drawPath(yay);
    break;
  }
  case 3: // a belt around two pulleys
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(renk, r * 0.12));
    p.drawRoundedRect(QRectF(m.x() - r * 1.2, m.y() - r * 0.5, r * 2.4, r), r * 0.5, r * 0.5);
    p.setBrush(renk.lighter(160));
    p.setPen(QPen(renk.darker(160), r * 0.05));
    p.drawEllipse(QPointF(m.x() - r * 0.7, m.y()), r * 0.4, r * 0.4);
    p.drawEllipse(QPointF(m.x() + r * 0.7, m.y()), r * 0.3, r * 0.3);
    break;
  case 4: // a shaft between two joints
    p.drawRect(QRectF(m.x() - r * 1.1, m.y() - r * 0.1, r * 2.2, r * 0.2));
    p.setBrush(renk.darker(120));
    p.drawEllipse(QPointF(m.x() - r * 1.1, m.y()), r * 0.35, r * 0.35);
    p.drawEllipse(QPointF(m.x() + r * 1.1, m.y()), r * 0.35, r * 0.35);
    break;
  default: // a housing with cooling ribs
    p.drawRoundedRect(QRectF(m.x() - r, m.y() - r * 0.7, r * 2, r * 1.4), r * 0.2, r * 0.2);
    p.setPen(QPen(renk.darker(170), r * 0.05));
    for (int i = 1; i < 6; ++i) {
      // Five ribs a third of r apart, from 2r/3 left of centre to 2r/3 right of it.
      const qreal x = m.x() - r + i * r / 3;
      p.drawLine(QPointF(x, m.y() - r * 0.6), QPointF(x, m.y() + r * 0.6));
    }
    break;
  }
}

} // namespace

QString uzanti(Tur tur) { return QString::fromLatin1(format(tur)).toLower(); }

QByteArray ciz(int sekil, const QColor &renk, Tur tur) {
  const QSize s = boyut(tur);
  QImage resim(s, QImage::Format_RGB32);
  {
    // The painter lives in its own block so it finishes with the image before the image is
    // converted and written.
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient zemin(0, 0, 0, s.height());
    zemin.setColorAt(0, QColor(250, 250, 252));
    zemin.setColorAt(1, QColor(214, 220, 230));
    p.fillRect(resim.rect(), zemin);
    sekilCiz(p, sekil, renk, QRectF(QPointF(0, 0), s));
  }
  if (tur == Tur::Bmp)
    resim = resim.convertToFormat(QImage::Format_Indexed8);

  QByteArray bayt;
  QBuffer tampon(&bayt);
  tampon.open(QIODevice::WriteOnly);
  QImageWriter yazici(&tampon, format(tur));
  if (tur == Tur::Jpg)
    yazici.setQuality(70);
  if (!yazici.write(resim))
    throw ProgramHatasi(QStringLiteral("Demo resmi yazılamadı: %1").arg(yazici.errorString()));
  return bayt;
}

} // namespace KatalogResim
