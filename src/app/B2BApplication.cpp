#include "B2BApplication.h"

#include "Hatalar.h"

#include <QDebug>

B2BApplication::B2BApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool B2BApplication::notify(QObject *alici, QEvent *olay) {
  try {
    return QApplication::notify(alici, olay);
  } catch (const ProgramHatasi &hata) {
    yakala(hata.mesaj());
  } catch (const std::exception &hata) {
    yakala(QString::fromLocal8Bit(hata.what()));
  }
  return false;
}

void B2BApplication::yakala(const QString &mesaj) {
  if (yakalayici_)
    yakalayici_(mesaj);
  else
    qCritical().noquote() << mesaj;
}
