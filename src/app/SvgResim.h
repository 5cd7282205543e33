#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures are SVG resources; they are drawn at the size a window needs
// (sharp on high-density screens) instead of going through an image plug-in.
QPixmap SvgResim(const QString &kaynak, QSize boyut, qreal pikselOrani = 1.0);
