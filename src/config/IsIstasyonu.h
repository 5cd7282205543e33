#pragma once

#include <QString>
#include <optional>

// The two values every workstation is provisioned with, kept in [Terminal] of
// Ayarlar.ini by the provisioning tool: GirisSekli (0 salesman workstation, 1 customer
// workstation) and TerminalNo (1 to 5 for a customer's workstations).
struct IsIstasyonu {
  int GirisSekli = 1;
  int TerminalNo = 1;

  // Empty when either value is missing or not a valid number.
  static std::optional<IsIstasyonu> Oku(const QString &ayarKlasoru);
  bool Yaz(const QString &ayarKlasoru) const;
};

inline const QString IsIstasyonuEksikMesaji =
    QStringLiteral("Bu bilgisayarın iş istasyonu ayarları (giriş şekli ve terminal numarası) eksik. "
                   "Programın kurulumunu yapan firmaya başvurunuz.");
