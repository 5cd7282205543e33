/*
 * Applies the colour settings to the main window in one pass. The Fusion style is set for the
 * whole application, and the settings' colours go into the window palette. Two style sheets then
 * paint vertical gradients on the tool bars, their buttons and the customer-name label.
 */
#include "app/AnaPencereGorunumu.h"

#include "app/Renk.h"
#include "config/TProperties.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStyleFactory>

namespace {
// Builds a top-to-bottom style-sheet gradient from the two colours' #rrggbb names; for example,
// red and blue give "stop:0 #ff0000, stop:1 #0000ff".
QString gradyan(const QColor &bas, const QColor &son) {
  return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(bas.name(), son.name());
}
} // namespace

void AnaPencereGorunumuKur(QMainWindow &pencere, QLabel &musteriAdi, const TProperties &p) {
  // The desktop skins of the original map onto one portable style.
  if (QStyle *stil = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(stil);
  // The window's colours go through the palette, so the grids and the windows opened from
  // here (lookups, dialogs) take them too.
  QPalette palet = pencere.palette();
  palet.setColor(QPalette::Window, RenkCevir(p.FP_FormColor));
  // Base and AlternateBase set the grid row colours where rows alternate; Highlight and
  // HighlightedText colour the active row.
  palet.setColor(QPalette::Base, RenkCevir(p.FP_GridFirstColor));
  palet.setColor(QPalette::AlternateBase, RenkCevir(p.FP_GridNextColor));
  palet.setColor(QPalette::Highlight, RenkCevir(p.FP_GridActiveColor));
  palet.setColor(QPalette::HighlightedText, RenkCevir(p.FP_GridActiveTextColor));
  pencere.setPalette(palet);
  // A checked toolbar button gets a thicker, darker border than the default 1px grey one.
  pencere.setStyleSheet(
      QStringLiteral("QToolBar { background: %1; border: none; }"
                     "QToolBar QToolButton { background: %2; border: 1px solid #9a9a9a;"
                     " border-radius: 3px; padding: 3px 8px; margin: 2px; }"
                     "QToolBar QToolButton:checked { border: 2px solid #404040; }")
          .arg(gradyan(RenkCevir(p.FP_TopBarColorStart), RenkCevir(p.FP_TopBarColorStop)),
               gradyan(RenkCevir(p.FP_TopBarButtonColorStart), RenkCevir(p.FP_TopBarButtonColorStop))));
  musteriAdi.setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; font-weight: bold; font-size: 14px; }")
                               .arg(gradyan(RenkCevir(p.FP_NameBarColorStar), RenkCevir(p.FP_NameBarColorStop)),
                                    RenkCevir(p.FP_NameBarTextColor).name()));
}
