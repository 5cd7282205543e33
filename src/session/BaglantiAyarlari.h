#pragma once

#include "Connection.h"

class TProperties;

// The company connection's settings from the program-wide settings: the engine and
// database the workstation's settings name (else the build's), the server address and
// port of the settings file, the deciphered database login of the build, and the user
// code typed at login as the application name the server sees.
ConnectionSettings SirketBaglantiAyarlari(const TProperties &ayarlar, const QString &kullaniciKodu);
