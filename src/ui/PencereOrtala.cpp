/*
 * Centres a window's frame on its screen's available area, or the primary screen's; with no screen
 * it does nothing.
 */
#include "ui/PencereOrtala.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void EkranOrtasinaAl(QWidget &pencere) {
  const QScreen *ekran = pencere.screen() ? pencere.screen() : QGuiApplication::primaryScreen();
  if (!ekran)
    return;
  QRect alan = pencere.frameGeometry();
  alan.moveCenter(ekran->availableGeometry().center());
  pencere.move(alan.topLeft());
}
