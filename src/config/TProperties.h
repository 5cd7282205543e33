#pragma once

#include "config/YerlesikDegerler.h"

#include <QString>
#include <QtGlobal>

// Colours are 0x00BBGGRR; a value with the high byte 0xFF names a system colour by the
// index in its lowest byte.
using Renk = quint32;

// Everything the workstation knows before it reaches the database: the build's values,
// the settings file and, after login, the server settings copied in.
class TProperties {
public:
  // Builds the object in its fixed order: forces [Connect] Host, writes the registry
  // alias, sets the built-in values and defaults. ayarKlasoru is the folder of
  // Ayarlar.ini (the executable's folder in the program).
  TProperties(YerlesikDegerler yerlesik, QString ayarKlasoru);

  QString FUserName;
  QString FPassword;
  QString FProgramKey;
  QString FPOSKey;
  QString FDatabase;
  QString FEmailPass;
  QString Company = QStringLiteral("OTO TORVAK B2B");
  QString FCompanyWeb;
  QString FCompanyBr = QStringLiteral("Torvak");
  bool FAracMarka = true;
  bool FGirisResmi = false;
  QString FP_Skin = QStringLiteral("DevExpressStyle");
  Renk FP_FormColor = 15397364;
  Renk FP_TopBarColorStart = 8421504;
  Renk FP_TopBarColorStop = 0xFF00000F;
  Renk FP_NameBarColorStar = 16777215;
  Renk FP_NameBarColorStop = 13158600;
  Renk FP_HeaderTextColor = 0;
  Renk FP_GridFirstColor = 16777215;
  Renk FP_GridNextColor = 15522515;
  Renk FP_GridCostCoulmn = 6029311;
  Renk FP_GridKmpColor = 13041606;
  Renk FP_GridActiveColor = 5908480;
  Renk FP_GridActiveTextColor = 16777215;
  Renk FP_NameBarTextColor = 1912888;
  Renk FP_TopBarButtonColorStart = 12578303;
  Renk FP_TopBarButtonColorStop = 5421823;
  QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6;
  int SubeKodu = 0;
  int DepoKodu = 0;
  bool SanalPos = false;
  QString SanalPosUrl;
  bool DovizVisible = false;
  int EuroID = 2;
  int DolarID = 1;
  QString EkBilgi;
  int StokDurum = 1;
  QString StokDurumCaption = QStringLiteral("STOK DURUMU");
  QString StokDurumCaption1;
  QString StokDurumCaption2;
  bool FaturaKilit = false;
  bool TumKilit = false;
  QString FaturaMesaj;
  QString TumMesaj;
  bool Vade_UyariSistemi = false;
  double Vade_AltLimit = 0;
  int Vade_GecmisGun = 0;
  QString Vade_Mesaj;

  bool LocalConnection() const { return FLocalConnection; }
  // Stores the flag and reads HostName and ServisHost once, so that a settings-file
  // read error shows at that moment.
  void setLocalConnection(bool yerel);

  // Read from the settings file on every call.
  QString HostName() const;
  QString ServisHost() const;
  int Port() const; // throws AyarHatasi when the deciphered value is not a number

  // Key text of every decipher call: AnahtarUret(KodCoz(FProgramKey)).
  QString AnahtarMetni() const;
  // The build's plain values, deciphered on demand and never stored.
  QString VeritabaniKullanicisi() const;
  QString VeritabaniSifresi() const;
  // The virtual POS's merchant key (FPOSKey) and the error-report mailbox's password
  // (FEmailPass), enciphered like the other secrets of the build.
  QString PosAnahtari() const;
  QString EpostaSifresi() const;
  // The workstation's [Connect] Veritabani where it names one, else the build's name.
  QString VeritabaniAdi() const;
  // The workstation's [Connect] Motor where it names one, else the build's engine:
  // "sqlite", "mssql" or "postgres".
  QString Motor() const;
  QString GuncellemeSunucusu() const { return yerlesik_.GuncellemeSunucusu; }
  QString EpostaSunucusu() const { return yerlesik_.EpostaSunucusu; }
  QString EpostaKutusu() const { return yerlesik_.EpostaKutusu; }
  QString EpostaAlici() const { return yerlesik_.EpostaAlici; }
  // The OEM catalogue's connection, deciphered on demand. Server and port are the
  // company database's where the build names none of its own.
  QString OemKullanicisi() const;
  QString OemSifresi() const;
  QString OemVeritabaniAdi() const;
  QString OemSunucusu() const;
  int OemPortu() const;
  QString OemWebAdresi() const { return yerlesik_.OemWebAdresi; }
  QString AyarKlasoru() const { return ayarKlasoru_; }

  // How long a lost database connection is tried again before the program gives up:
  // [Connect] YenidenBaglanma in seconds, 30 when missing or not a number.
  int YenidenBaglanmaSuresi() const;

private:
  // A value of [Connect] deciphered; names the file and the key when it cannot be.
  QString baglantiDegeri(const QString &anahtar, const QString &varsayilan) const;

  YerlesikDegerler yerlesik_;
  QString ayarKlasoru_;
  bool FLocalConnection = false;
};
