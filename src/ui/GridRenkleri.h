#pragma once

#include <QColor>

// Colours of the program's grids; the main window sets them from the program-wide
// settings. The defaults are those settings' own defaults.
struct GridRenkleri {
  QColor ilkSatir{0xFF, 0xFF, 0xFF};
  QColor sonrakiSatir{0xD3, 0xD9, 0xEC};
  QColor maliyet{0xFF, 0xFF, 0x5B};
  QColor kampanya{0xC6, 0xFF, 0xC6};
  QColor secili{0x00, 0x28, 0x5A};
  QColor seciliYazi{0xFF, 0xFF, 0xFF};
  QColor baslikYazi{0x00, 0x00, 0x00};
};
