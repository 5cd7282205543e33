/*
 * Answers the workstation's connection settings by combining the build's built-in values with the
 * [Connect] section of the settings file. Every enciphered value follows one chain: AnahtarMetni
 * derives the key, then AyarCoz (settings-file values and the build's server values) or SabitCoz
 * (the build's secrets) deciphers it. Nothing deciphered is stored: each getter reads the file and
 * deciphers again, so an edit of the file takes effect on the next call. The constructor has to
 * run before any getter, because it rewrites Host and registers the registry alias. Every read or
 * decipher failure comes out as AyarHatasi.
 */
#include "config/TProperties.h"

#include "config/Ayarlar.h"
#include "config/Sifreleme.h"
#include "config/SqlAlias.h"
#include "core/Hatalar.h"

#include <QDir>
#include <utility>

namespace {

const QString kConnect = QStringLiteral("Connect");
// The port the default server's registry alias points at.
const QString kAliasPortu = QStringLiteral(",2500");

} // namespace

// "Invalid file format" names neither the file nor the value: a hand-written, not
// enciphered value is the usual cause, and the installer needs to know which one.
QString TProperties::baglantiDegeri(const QString &anahtar, const QString &varsayilan) const {
  // A missing key gives the default, which must itself be enciphered because it goes through
  // AyarCoz together with stored values; Port passes PortVarsayilan for this reason.
  const QString kayitli = IniOku(ayarKlasoru_, AyarDosyasi, kConnect, anahtar, varsayilan);
  try {
    return AyarCoz(kayitli, AnahtarMetni());
  } catch (const AyarHatasi &hata) {
    // Keeps the original message in parentheses and adds the absolute file path in native
    // separators and the key name.
    throw AyarHatasi(
        QStringLiteral("%1 dosyasındaki [Connect] %2 değeri çözülemedi (%3): değer şifrelenmemiş ya da "
                       "bozuk. Kurulum aracıyla (b2b-provision ayarlar) yeniden yazın.")
            .arg(QDir::toNativeSeparators(QDir(ayarKlasoru_).absoluteFilePath(AyarDosyasi)), anahtar, hata.mesaj()));
  }
}

TProperties::TProperties(YerlesikDegerler yerlesik, QString ayarKlasoru)
    : yerlesik_(std::move(yerlesik)), ayarKlasoru_(std::move(ayarKlasoru)) {
  // A workstation must talk to one of the two addresses of the build: whatever else an
  // old installation or a hand edit left in Host is replaced at every start.
  if (IniOku(ayarKlasoru_, AyarDosyasi, kConnect, QStringLiteral("Host"), QString()) != yerlesik_.HostSabit1)
    IniYaz(ayarKlasoru_, AyarDosyasi, kConnect, QStringLiteral("Host"), yerlesik_.HostSabit2);

  // With a SunucuAdresi of "srv" the alias is named "srv,2500" and its value is
  // "DBMSSOCN,srv,2500". The result is ignored, so a failed registry write, or a platform without
  // a registry, does not stop the start.
  SqlAliasYaz(yerlesik_.SunucuAdresi + kAliasPortu, QStringLiteral("DBMSSOCN,") + yerlesik_.SunucuAdresi + kAliasPortu);

  // The copied values stay enciphered; only the getters below decipher them.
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
  // FLocalConnection chooses which [Connect] key holds the host: Host_Local when true, Host
  // otherwise.
  return baglantiDegeri(FLocalConnection ? QStringLiteral("Host_Local") : QStringLiteral("Host"), QString());
}

// The service host of the presence channel is the database server itself.
QString TProperties::ServisHost() const { return HostName(); }

int TProperties::Port() const {
  const QString metin = baglantiDegeri(QStringLiteral("Port"), yerlesik_.PortVarsayilan);
  bool sayi = false;
  // A deciphered text such as "25a0" fails toInt and is thrown back with the text quoted.
  const int port = metin.toInt(&sayi);
  if (!sayi)
    throw AyarHatasi(QStringLiteral("'%1' geçerli bir port numarası değil").arg(metin));
  return port;
}

// Recomputed on every call: the program key is decoded from the program's own alphabet, then mixed
// with the 16-byte table into the key text.
QString TProperties::AnahtarMetni() const { return AnahtarUret(KodCoz(FProgramKey), yerlesik_.AnahtarTablosu); }

QString TProperties::VeritabaniKullanicisi() const { return SabitCoz(FUserName, AnahtarMetni()); }
QString TProperties::VeritabaniSifresi() const { return SabitCoz(FPassword, AnahtarMetni()); }
QString TProperties::PosAnahtari() const { return SabitCoz(FPOSKey, AnahtarMetni()); }
QString TProperties::EpostaSifresi() const { return SabitCoz(FEmailPass, AnahtarMetni()); }

QString TProperties::VeritabaniAdi() const {
  const QString kayitli = baglantiDegeri(QStringLiteral("Veritabani"), QString());
  // An empty or missing Veritabani falls back to the build's name. The stored value is deciphered
  // with AyarCoz, but the built-in one with SabitCoz.
  return kayitli.isEmpty() ? SabitCoz(FDatabase, AnahtarMetni()) : kayitli;
}

QString TProperties::OemKullanicisi() const { return SabitCoz(yerlesik_.OemKullanici, AnahtarMetni()); }
QString TProperties::OemSifresi() const { return SabitCoz(yerlesik_.OemSifre, AnahtarMetni()); }
QString TProperties::OemVeritabaniAdi() const { return SabitCoz(yerlesik_.OemVeritabani, AnahtarMetni()); }

QString TProperties::OemSunucusu() const {
  // An empty OemSunucu means the company database's host, which follows LocalConnection through
  // HostName.
  return yerlesik_.OemSunucu.isEmpty() ? HostName() : AyarCoz(yerlesik_.OemSunucu, AnahtarMetni());
}

int TProperties::OemPortu() const {
  // An empty OemPort falls back to Port(), so its value comes from the settings file and
  // PortVarsayilan.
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
  // Motor is read as plain text, not deciphered; an empty value yields the build's engine.
  const QString kayitli = IniOku(ayarKlasoru_, AyarDosyasi, kConnect, QStringLiteral("Motor"), QString());
  return kayitli.isEmpty() ? yerlesik_.Motor : kayitli;
}

int TProperties::YenidenBaglanmaSuresi() const {
  bool sayi = false;
  const int sure =
      IniOku(ayarKlasoru_, AyarDosyasi, kConnect, QStringLiteral("YenidenBaglanma"), QString()).toInt(&sayi);
  // Missing, non-numeric or negative values give 30, while zero is accepted: "-5" gives 30 and "0"
  // gives 0.
  return sayi && sure >= 0 ? sure : 30;
}
