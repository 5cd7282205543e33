#include "TProperties.h"

#include "Ayarlar.h"
#include "Hatalar.h"
#include "Sifreleme.h"
#include "SqlAlias.h"

#include <utility>

namespace {

const QString kConnect = QStringLiteral("Connect");
// The port the default server's registry alias points at.
const QString kAliasPortu = QStringLiteral(",2500");

} // namespace

TProperties::TProperties(YerlesikDegerler yerlesik, QString ayarKlasoru)
    : yerlesik_(std::move(yerlesik)), ayarKlasoru_(std::move(ayarKlasoru)) {
  // A workstation must talk to one of the two addresses of the build: whatever else an
  // old installation or a hand edit left in Host is replaced at every start.
  if (IniOku(ayarKlasoru_, AyarDosyasi, kConnect, QStringLiteral("Host"), QString()) != yerlesik_.HostSabit1)
    IniYaz(ayarKlasoru_, AyarDosyasi, kConnect, QStringLiteral("Host"), yerlesik_.HostSabit2);

  SqlAliasYaz(yerlesik_.SunucuAdresi + kAliasPortu, QStringLiteral("DBMSSOCN,") + yerlesik_.SunucuAdresi + kAliasPortu);

  FUserName = yerlesik_.FUserName;
  FPassword = yerlesik_.FPassword;
  FProgramKey = yerlesik_.FProgramKey;
  FPOSKey = yerlesik_.FPOSKey;
  FDatabase = yerlesik_.FDatabase;
  FEmailPass = yerlesik_.FEmailPass;
  FCompanyWeb = yerlesik_.FCompanyWeb;
}

void TProperties::setLocalConnection(bool yerel) {
  FLocalConnection = yerel;
  HostName();
  ServisHost();
}

QString TProperties::HostName() const {
  const QString anahtar = FLocalConnection ? QStringLiteral("Host_Local") : QStringLiteral("Host");
  return AyarCoz(IniOku(ayarKlasoru_, AyarDosyasi, kConnect, anahtar, QString()), AnahtarMetni());
}

// The service host of the presence channel is the database server itself.
QString TProperties::ServisHost() const { return HostName(); }

int TProperties::Port() const {
  const QString metin =
      AyarCoz(IniOku(ayarKlasoru_, AyarDosyasi, kConnect, QStringLiteral("Port"), yerlesik_.PortVarsayilan),
              AnahtarMetni());
  bool sayi = false;
  const int port = metin.toInt(&sayi);
  if (!sayi)
    throw AyarHatasi(QStringLiteral("'%1' geçerli bir port numarası değil").arg(metin));
  return port;
}

QString TProperties::AnahtarMetni() const { return AnahtarUret(KodCoz(FProgramKey), yerlesik_.AnahtarTablosu); }

QString TProperties::VeritabaniKullanicisi() const { return SabitCoz(FUserName, AnahtarMetni()); }
QString TProperties::VeritabaniSifresi() const { return SabitCoz(FPassword, AnahtarMetni()); }
QString TProperties::PosAnahtari() const { return SabitCoz(FPOSKey, AnahtarMetni()); }
QString TProperties::EpostaSifresi() const { return SabitCoz(FEmailPass, AnahtarMetni()); }

QString TProperties::VeritabaniAdi() const {
  const QString kayitli = IniOku(ayarKlasoru_, AyarDosyasi, kConnect, QStringLiteral("Veritabani"), QString());
  return kayitli.isEmpty() ? SabitCoz(FDatabase, AnahtarMetni()) : AyarCoz(kayitli, AnahtarMetni());
}

QString TProperties::OemKullanicisi() const { return SabitCoz(yerlesik_.OemKullanici, AnahtarMetni()); }
QString TProperties::OemSifresi() const { return SabitCoz(yerlesik_.OemSifre, AnahtarMetni()); }
QString TProperties::OemVeritabaniAdi() const { return SabitCoz(yerlesik_.OemVeritabani, AnahtarMetni()); }

QString TProperties::OemSunucusu() const {
  return yerlesik_.OemSunucu.isEmpty() ? HostName() : AyarCoz(yerlesik_.OemSunucu, AnahtarMetni());
}

int TProperties::OemPortu() const {
  if (yerlesik_.OemPort.isEmpty())
    return Port();
  const QString metin = AyarCoz(yerlesik_.OemPort, AnahtarMetni());
  bool sayi = false;
  const int port = metin.toInt(&sayi);
  if (!sayi)
    throw AyarHatasi(QStringLiteral("'%1' geçerli bir port numarası değil").arg(metin));
  return port;
}

QString TProperties::Motor() const {
  const QString kayitli = IniOku(ayarKlasoru_, AyarDosyasi, kConnect, QStringLiteral("Motor"), QString());
  return kayitli.isEmpty() ? yerlesik_.Motor : kayitli;
}
