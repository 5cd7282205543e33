#include "Hatalar.h"

ProgramHatasi::ProgramHatasi(const QString &mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
