#pragma once

#include <QString>

// The settings file helpers. The file lives in a folder given by the caller (the
// executable's folder in the program, a temporary folder in tests).
inline const QString AyarDosyasi = QStringLiteral("Ayarlar.ini");

// Folder of the running executable.
QString ProgramKlasoru();

// Why the file cannot be read as a settings file (a folder, no text, a line that is no
// section and no key); empty when it can, or when it does not exist.
QString AyarDosyasiSorunu(const QString &yol);

// Reads [bolum] anahtar of klasor/dosya. A read error shows "Ini dosyadan okunamadı" with
// the file's path and the problem (titled "Hata") through the hook below, once per file
// and problem, and returns an empty text.
QString IniOku(const QString &klasor, const QString &dosya, const QString &bolum, const QString &anahtar,
               const QString &varsayilan);
// Writes the key, creating file and section; false on any error, nothing shown. The file
// is not touched when the key already holds the value, nor when it cannot be read as
// settings.
bool IniYaz(const QString &klasor, const QString &dosya, const QString &bolum, const QString &anahtar,
            const QString &deger);

// "-1" / "True" are true, "0" / "False" false; anything else gives the default.
bool IniMantiksal(const QString &deger, bool varsayilan);
inline QString IniMantiksalYaz(bool deger) { return deger ? QStringLiteral("-1") : QStringLiteral("0"); }

// Where IniOku reports its read error; the program points it at the message box, tests
// at a recorder. Unset: the error is only logged. Setting it forgets what was reported.
using IniHataBildirimi = void (*)(const QString &mesaj);
void IniHataBildirimiAyarla(IniHataBildirimi bildirim);

// The user's data folder of the program (the embedded database lives here, never in the
// installation or source folder).
QString VeriKlasoru();
// An absolute name as it is; a relative one under VeriKlasoru().
QString VeritabaniDosyasi(const QString &ad);
