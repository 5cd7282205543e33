#pragma once

#include <QByteArray>
#include <QString>

// The build's built-in values, as the provisioning tool enciphered them into the values
// file compiled into the program. Nothing here is plain text except the names of the
// engine and the addresses that are not secret.
struct YerlesikDegerler {
  QString FUserName;          // database login, enciphered for SabitCoz
  QString FPassword;          // database password, enciphered for SabitCoz
  QString FDatabase;          // database name (the file name on the embedded engine), SabitCoz
  QString FProgramKey;        // Kodla of the program key
  QString FPOSKey;            // merchant key of the virtual-POS page, SabitCoz
  QString FEmailPass;         // error-report mail password, SabitCoz
  QString HostSabit1;         // first fixed [Connect] Host value (AyarCoz)
  QString HostSabit2;         // second fixed [Connect] Host value, forced at start (AyarCoz)
  QString PortVarsayilan;     // [Connect] Port when missing (AyarCoz)
  QByteArray AnahtarTablosu;  // 16 bytes: mixing table of AnahtarUret
  QString Motor;              // "sqlite", "mssql" or "postgres"
  QString SunucuAdresi;       // default server address of the registry alias
  QString FCompanyWeb;        // the customer firm's web address, ending in "/"
  QString GuncellemeSunucusu; // maker's update host, e.g. "https://host"; empty: no update check
  QString EpostaSunucusu;     // maker's mail server for error reports
  QString EpostaKutusu;       // error-report mailbox: SMTP user name and sender address
  QString EpostaAlici;        // maker's support address the reports go to
  // The OEM catalogue's own connection: login, password and database name (SabitCoz),
  // server and port (AyarCoz; empty: the company database's), and the provider's OEM price
  // page (plain, not secret).
  QString OemKullanici;
  QString OemSifre;
  QString OemVeritabani;
  QString OemSunucu;
  QString OemPort;
  QString OemWebAdresi;

  // Reads the values file (INI, section [Yerlesik]); throws AyarHatasi when missing.
  static YerlesikDegerler Oku(const QString &dosyaYolu);
  // The values compiled into this build (resource ":/yerlesik/degerler.ini").
  static YerlesikDegerler Derleme();
  // Throws AyarHatasi when the file cannot be written.
  void Yaz(const QString &dosyaYolu) const;
};
