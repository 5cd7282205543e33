#include "B2BApplication.h"

#include "Hatalar.h"

#include <QDebug>
#include <typeinfo>
#ifdef __GNUG__
#include <cxxabi.h>
#include <memory>
#endif

namespace {
// The readable name of an exception's class (the compiler's own name where it mangles it).
QString sinifAdi(const std::exception &hata) {
  const char *ad = typeid(hata).name();
#ifdef __GNUG__
  int durum = 0;
  const std::unique_ptr<char, void (*)(void *)> acik(abi::__cxa_demangle(ad, nullptr, nullptr, &durum), std::free);
  if (durum == 0 && acik)
    return QString::fromLatin1(acik.get());
#endif
  return QString::fromLatin1(ad);
}

QString gonderen(const QObject *alici) {
  return alici ? QString::fromLatin1(alici->metaObject()->className()) : QString();
}
} // namespace

B2BApplication::B2BApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool B2BApplication::notify(QObject *alici, QEvent *olay) {
  try {
    return QApplication::notify(alici, olay);
  } catch (const ProgramHatasi &hata) {
    yakala({hata.sinifAdi(), gonderen(alici), hata.mesaj()});
  } catch (const std::exception &hata) {
    yakala({sinifAdi(hata), gonderen(alici), QString::fromLocal8Bit(hata.what())});
  }
  return false;
}

void B2BApplication::yakala(const HataOlayi &olay) {
  if (yakalayici_)
    yakalayici_(olay);
  else
    qCritical().noquote() << olay.mesaj;
}
