/*
 * Catches any std::exception thrown while an event is delivered, wraps it with its receiver, and
 * passes it to the set handler, or to the log when none is set.
 */
#include "app/B2BApplication.h"

#include <QDebug>

B2BApplication::B2BApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool B2BApplication::notify(QObject *alici, QEvent *olay) {
  try {
    return QApplication::notify(alici, olay);
  } catch (const std::exception &hata) {
    yakala(HataOlayiOlustur(hata, alici));
  }
  return false;
}

void B2BApplication::yakala(const HataOlayi &olay) {
  if (yakalayici_)
    yakalayici_(olay);
  else
    qCritical().noquote() << olay.mesaj;
}
