#include "app/Renk.h"

#include <QApplication>
#include <QPalette>

namespace {
// The few system colour indexes the settings use, on the desktop's palette.
QColor sistemRengi(int indeks) {
  const QPalette palet = QApplication::palette();
  switch (indeks) {
  case 5: // window background
    return palet.color(QPalette::Base);
  case 8: // window text
    return palet.color(QPalette::WindowText);
  case 13: // highlight
    return palet.color(QPalette::Highlight);
  case 14: // highlighted text
    return palet.color(QPalette::HighlightedText);
  default: // 15, the button face, and anything unknown
    return palet.color(QPalette::Button);
  }
}
} // namespace

QColor RenkCevir(Renk renk) {
  if ((renk >> 24) == 0xFF)
    return sistemRengi(int(renk & 0xFF));
  return QColor(int(renk & 0xFF), int((renk >> 8) & 0xFF), int((renk >> 16) & 0xFF));
}
