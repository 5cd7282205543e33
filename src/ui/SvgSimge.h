#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The catalogue's icons are SVG resources drawn at the size a cell or a list needs and
// kept once drawn, since a grid asks for the same few pictures on every repaint. An empty
// or unknown source gives a null picture.
QPixmap SvgSimge(const QString &kaynak, int boyut);
QIcon SvgIkon(const QString &kaynak);
