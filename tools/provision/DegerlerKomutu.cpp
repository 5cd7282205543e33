/*
 * Implements the degerler subcommand. It reads plain values from the [Degerler] section of an INI
 * file, checks them, enciphers them into a YerlesikDegerler, and writes that to the output file.
 * DuzGirdi splits values into required ones, which throw when empty, and optional ones, which may
 * be empty. The program key is enciphered first and then checked by deciphering it back. The key
 * derived from it and the key table enciphers the secrets and addresses, while values such as the
 * engine and the server address stay plain.
 */
#include "provision/DegerlerKomutu.h"

#include "config/Ayarlar.h"
#include "config/Sifreleme.h"
#include "core/Hatalar.h"
#include "provision/KomutSatiri.h"

#include <QFileInfo>

namespace {

// Kodla turns 12 characters into the 16 symbols every installed program key has.
constexpr int kProgramAnahtariUzunlugu = 12;

class DuzGirdi {
public:
  // The input must be an existing regular file, so a missing path or a directory fails here before
  // any value is read.
  explicit DuzGirdi(const QString &dosya) : bilgi_(dosya) {
    if (!bilgi_.isFile())
      throw AyarHatasi(QStringLiteral("Girdi dosyası bulunamadı: %1").arg(dosya));
  }

  QString Secimli(const QString &anahtar) const {
    // Each call reads the file again through IniOku, and a missing key gives the empty default.
    return IniOku(bilgi_.absolutePath(), bilgi_.fileName(), QStringLiteral("Degerler"), anahtar, QString());
  }

  QString Zorunlu(const QString &anahtar) const {
    const QString deger = Secimli(anahtar);
    // An empty value counts as missing, so a key that is present but blank is rejected just like
    // an absent one.
    if (deger.isEmpty())
      throw AyarHatasi(QStringLiteral("[Degerler] %1 değeri eksik: %2").arg(anahtar, bilgi_.filePath()));
    return deger;
  }

private:
  QFileInfo bilgi_;
};

QByteArray Tablo(const QString &onaltilik) {
  // QByteArray::fromHex skips characters that are not hex digits, so the round trip through toHex
  // is compared with the input to catch them. Together with the length check, this accepts exactly
  // 16 bytes written as 32 hex digits, in upper or lower case.
  const QByteArray tablo = QByteArray::fromHex(onaltilik.toLatin1());
  if (onaltilik.size() != 32 || tablo.toHex().toUpper() != onaltilik.toUpper().toLatin1())
    throw AyarHatasi(QStringLiteral("AnahtarTablosu 32 onaltılık haneden oluşmalı"));
  return tablo;
}

QString PortMetni(const QString &port) {
  bool sayi = false;
  const int deger = port.toInt(&sayi);
  if (!sayi || deger < 1 || deger > 65535)
    throw AyarHatasi(QStringLiteral("Port geçerli bir port numarası değil: %1").arg(port));
  // The number is written back in plain form, so "0080" becomes "80".
  return QString::number(deger);
}

} // namespace

YerlesikDegerler YerlesikDegerleriUret(const QString &girdiDosyasi) {
  const DuzGirdi girdi(girdiDosyasi);

  const QString programAnahtari = girdi.Zorunlu(QStringLiteral("ProgramAnahtari"));
  // The length is checked on the plain key, before Kodla turns it into its enciphered form.
  if (programAnahtari.size() != kProgramAnahtariUzunlugu)
    throw AyarHatasi(QStringLiteral("ProgramAnahtari %1 karakter olmalı").arg(kProgramAnahtariUzunlugu));

  YerlesikDegerler d;
  d.AnahtarTablosu = Tablo(girdi.Zorunlu(QStringLiteral("AnahtarTablosu")));
  d.FProgramKey = Kodla(programAnahtari);
  // A character outside the Turkish code page would give a key the program never derives.
  if (KodCoz(d.FProgramKey) != programAnahtari)
    throw AyarHatasi(QStringLiteral("ProgramAnahtari Türkçe Windows kod sayfası dışında karakter içeriyor"));
  const QString anahtar = AnahtarUret(KodCoz(d.FProgramKey), d.AnahtarTablosu);

  d.FUserName = SabitKodla(girdi.Zorunlu(QStringLiteral("VeritabaniKullanici")), anahtar);
  // Optional secrets go through SabitKodla even when empty, unlike OemSunucu and OemPort below.
  d.FPassword = SabitKodla(girdi.Secimli(QStringLiteral("VeritabaniSifresi")), anahtar);
  d.FDatabase = SabitKodla(girdi.Zorunlu(QStringLiteral("VeritabaniAdi")), anahtar);
  d.HostSabit1 = AyarKodla(girdi.Zorunlu(QStringLiteral("Host1")), anahtar);
  d.HostSabit2 = AyarKodla(girdi.Zorunlu(QStringLiteral("Host2")), anahtar);
  // The port is checked and normalised before it is enciphered, so "0080" is stored as the cipher
  // of "80".
  d.PortVarsayilan = AyarKodla(PortMetni(girdi.Zorunlu(QStringLiteral("Port"))), anahtar);
  d.FPOSKey = SabitKodla(girdi.Secimli(QStringLiteral("PosAnahtari")), anahtar);
  d.FEmailPass = SabitKodla(girdi.Secimli(QStringLiteral("EpostaSifresi")), anahtar);
  d.Motor = girdi.Zorunlu(QStringLiteral("Motor"));
  d.SunucuAdresi = girdi.Zorunlu(QStringLiteral("SunucuAdresi"));
  d.FCompanyWeb = girdi.Secimli(QStringLiteral("FirmaWeb"));
  // A slash is added only when one is missing, so "abc" and "abc/" store the same value.
  if (!d.FCompanyWeb.isEmpty() && !d.FCompanyWeb.endsWith(QLatin1Char('/')))
    d.FCompanyWeb += QLatin1Char('/');
  d.GuncellemeSunucusu = girdi.Secimli(QStringLiteral("GuncellemeSunucusu"));
  d.EpostaSunucusu = girdi.Secimli(QStringLiteral("EpostaSunucusu"));
  d.EpostaKutusu = girdi.Secimli(QStringLiteral("EpostaKutusu"));
  d.EpostaAlici = girdi.Secimli(QStringLiteral("EpostaAlici"));
  d.OemKullanici = SabitKodla(girdi.Secimli(QStringLiteral("OemKullanici")), anahtar);
  d.OemSifre = SabitKodla(girdi.Secimli(QStringLiteral("OemSifresi")), anahtar);
  d.OemVeritabani = SabitKodla(girdi.Secimli(QStringLiteral("OemVeritabani")), anahtar);
  const QString oemSunucu = girdi.Secimli(QStringLiteral("OemSunucu"));
  // An empty OEM server or port stays empty instead of going through AyarKodla.
  d.OemSunucu = oemSunucu.isEmpty() ? QString() : AyarKodla(oemSunucu, anahtar);
  const QString oemPort = girdi.Secimli(QStringLiteral("OemPort"));
  d.OemPort = oemPort.isEmpty() ? QString() : AyarKodla(PortMetni(oemPort), anahtar);
  d.OemWebAdresi = girdi.Secimli(QStringLiteral("OemWeb"));
  return d;
}

int degerlerKomutu(const QStringList &argumanlar) {
  QCommandLineParser ayristirici;
  ayristirici.addOptions({
      {QStringLiteral("girdi"), QStringLiteral("Düz değerler dosyası."), QStringLiteral("DUZ.ini")},
      {QStringLiteral("cikti"), QStringLiteral("Yazılacak değerler dosyası."), QStringLiteral("DEGERLER.ini")},
  });
  if (!SecenekleriAyristir(ayristirici, argumanlar, {QStringLiteral("girdi"), QStringLiteral("cikti")}))
    return 2;
  // The whole YerlesikDegerler is built before Yaz is called, so an invalid value means nothing is
  // written.
  try {
    YerlesikDegerleriUret(ayristirici.value(QStringLiteral("girdi"))).Yaz(ayristirici.value(QStringLiteral("cikti")));
    return 0;
  } catch (const ProgramHatasi &hata) {
    HataYaz(hata.mesaj());
    return 1;
  }
}
