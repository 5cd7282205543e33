#pragma once

#include "db/Connection.h"

class TProperties;

// The company connection's settings from the program-wide settings: the engine and
// database the workstation's settings name (else the build's), the server address and
// port of the settings file, the deciphered database login of the build, and the user
// code typed at login as the application name the server sees.
ConnectionSettings SirketBaglantiAyarlari(const TProperties &ayarlar, const QString &kullaniciKodu);

// The embedded database file the settings name when it is not there, so that the login
// window can say so before anyone types a password; empty when it is there, and for a
// server engine, which only the login reaches.
QString EksikVeritabaniDosyasi(const TProperties &ayarlar);

// What the login window says then, with the file's path.
inline const QString VeritabaniYokMesaji =
    QStringLiteral("Program veritabanı bulunamadı:\n%1\n\nProgram kurulumunu yapan yetkiliye başvurunuz.");
