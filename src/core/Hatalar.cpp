/*
 * Builds the exception messages. The base class keeps the Turkish text, and each typed database
 * error pairs one fixed Turkish text with the engine's error code.
 */
#include "core/Hatalar.h"

// what() gets a UTF-8 copy for std::exception users, while mesaj_ keeps the QString so the Turkish
// letters reach the error window unchanged.
ProgramHatasi::ProgramHatasi(const QString &mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}

// Whatever the engine said, the user sees this fixed text; only the code is kept, for the log.
VeritabaniMesgulHatasi::VeritabaniMesgulHatasi(QString kod)
    : VeritabaniHatasi(QStringLiteral("Veritabanı şu anda başka bir işlem tarafından kullanılıyor (meşgul). "
                                      "Lütfen biraz sonra tekrar deneyin."),
                       std::move(kod)) {}

OturumSonaErdiHatasi::OturumSonaErdiHatasi(QString kod)
    : VeritabaniHatasi(QStringLiteral("Oturumunuz sona erdi, lütfen yeniden giriş yapınız."), std::move(kod)) {}

YetkiHatasi::YetkiHatasi(QString kod)
    : VeritabaniHatasi(QStringLiteral("Bu işlem için yetkiniz yok: sunucu bu kaydı ya da işlemi oturumunuza kapalı "
                                      "tuttu. Gerekirse merkezle görüşünüz."),
                       std::move(kod)) {}
