#include "Hatalar.h"

ProgramHatasi::ProgramHatasi(const QString &mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}

VeritabaniMesgulHatasi::VeritabaniMesgulHatasi(QString kod)
    : VeritabaniHatasi(QStringLiteral("Veritabanı şu anda başka bir işlem tarafından kullanılıyor (meşgul). "
                                      "Lütfen biraz sonra tekrar deneyin."),
                       std::move(kod)) {}
