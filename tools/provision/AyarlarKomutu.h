#pragma once

#include "config/IsIstasyonu.h"
#include "config/YerlesikDegerler.h"

#include <QString>
#include <QStringList>
#include <optional>

// "b2b-provision ayarlar": prepares a workstation's Ayarlar.ini. The login window's
// remembered entries ([Giris]) belong to the user and are left as they are.

struct AyarDosyasiIstegi {
  QString klasor;
  IsIstasyonu isIstasyonu;
  std::optional<QString> yerelAdres; // Host_Local; missing: the build's first fixed address
  std::optional<int> port;           // missing: no Port key, the build's default applies
  std::optional<QString> motor;      // missing: no Motor key, the build's engine applies
  std::optional<QString> veritabani; // missing: no Veritabani key, the build's name applies
};

// The engines a workstation may name.
inline const QStringList Motorlar = {QStringLiteral("sqlite"), QStringLiteral("mssql"), QStringLiteral("postgres")};

// Throws AyarHatasi when the file cannot be written.
void AyarDosyasiHazirla(const YerlesikDegerler &degerler, const AyarDosyasiIstegi &istek);

// Returns the process exit code.
int ayarlarKomutu(const QStringList &argumanlar);
