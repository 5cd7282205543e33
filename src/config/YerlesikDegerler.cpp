/*
 * Loads and saves the built-in values as the [Yerlesik] section of an INI file. Oku checks that
 * the file exists, that it reads and that the mixing table is 16 bytes. Derleme applies Oku to the
 * values file compiled in as a Qt resource. Yaz clears the file and writes every field back under
 * the same names, the table as upper-case hex. The field lists of Oku and Yaz have to stay in
 * step, or a value written by the tool is lost on reading.
 */
#include "config/YerlesikDegerler.h"

#include "core/Hatalar.h"

#include <QFile>
#include <QSettings>

namespace {

const QString kDerlemeDosyasi = QStringLiteral(":/yerlesik/degerler.ini");
constexpr int kTabloUzunlugu = 16;

// The "Yerlesik/" prefix places each key in the [Yerlesik] group of INI format.
QString Anahtar(const char *alan) { return QStringLiteral("Yerlesik/") + QLatin1String(alan); }

} // namespace

YerlesikDegerler YerlesikDegerler::Oku(const QString &dosyaYolu) {
  if (!QFile::exists(dosyaYolu))
    throw AyarHatasi(QStringLiteral("Yerleşik değerler dosyası bulunamadı: %1").arg(dosyaYolu));
  const QSettings ini(dosyaYolu, QSettings::IniFormat);
  // Catches a file that exists but is malformed or unreadable, before any value is taken from it.
  if (ini.status() != QSettings::NoError)
    throw AyarHatasi(QStringLiteral("Yerleşik değerler dosyası okunamadı: %1").arg(dosyaYolu));
  // A missing key reads as an empty string without an error; an empty OemSunucu or OemPort is then
  // taken as "use the company database's".
  const auto metin = [&ini](const char *alan) { return ini.value(Anahtar(alan)).toString(); };

  YerlesikDegerler d;
  d.FUserName = metin("FUserName");
  d.FPassword = metin("FPassword");
  d.FDatabase = metin("FDatabase");
  d.FProgramKey = metin("FProgramKey");
  d.FPOSKey = metin("FPOSKey");
  d.FEmailPass = metin("FEmailPass");
  d.HostSabit1 = metin("HostSabit1");
  d.HostSabit2 = metin("HostSabit2");
  d.PortVarsayilan = metin("PortVarsayilan");
  // QByteArray::fromHex skips characters that are not hex digits, so a short or damaged table
  // gives fewer bytes: 30 digits give 15 bytes, and the size check below then rejects it.
  d.AnahtarTablosu = QByteArray::fromHex(metin("AnahtarTablosu").toLatin1());
  d.Motor = metin("Motor");
  d.SunucuAdresi = metin("SunucuAdresi");
  d.FCompanyWeb = metin("FCompanyWeb");
  d.GuncellemeSunucusu = metin("GuncellemeSunucusu");
  d.EpostaSunucusu = metin("EpostaSunucusu");
  d.EpostaKutusu = metin("EpostaKutusu");
  d.EpostaAlici = metin("EpostaAlici");
  d.OemKullanici = metin("OemKullanici");
  d.OemSifre = metin("OemSifre");
  d.OemVeritabani = metin("OemVeritabani");
  d.OemSunucu = metin("OemSunucu");
  d.OemPort = metin("OemPort");
  d.OemWebAdresi = metin("OemWebAdresi");
  // Checked only after every field is read, so the table is the one value that makes an otherwise
  // complete file fail.
  if (d.AnahtarTablosu.size() != kTabloUzunlugu)
    throw AyarHatasi(QStringLiteral("Yerleşik değerler dosyasındaki anahtar tablosu 32 onaltılık haneden oluşmalı: %1")
                         .arg(dosyaYolu));
  return d;
}

YerlesikDegerler YerlesikDegerler::Derleme() {
  // The resource path exists only when the values file was compiled into the build.
  if (!QFile::exists(kDerlemeDosyasi))
    throw AyarHatasi(
        QStringLiteral("Programın yerleşik değerleri bu derlemede yok: program yerleşik değerler kütüphanesiyle "
                       "birlikte derlenmemiş."));
  return Oku(kDerlemeDosyasi);
}

void YerlesikDegerler::Yaz(const QString &dosyaYolu) const {
  QSettings ini(dosyaYolu, QSettings::IniFormat);
  // Clearing first keeps stale keys from an earlier file from surviving the rewrite.
  ini.clear();
  ini.setValue(Anahtar("FUserName"), FUserName);
  ini.setValue(Anahtar("FPassword"), FPassword);
  ini.setValue(Anahtar("FDatabase"), FDatabase);
  ini.setValue(Anahtar("FProgramKey"), FProgramKey);
  ini.setValue(Anahtar("FPOSKey"), FPOSKey);
  ini.setValue(Anahtar("FEmailPass"), FEmailPass);
  ini.setValue(Anahtar("HostSabit1"), HostSabit1);
  ini.setValue(Anahtar("HostSabit2"), HostSabit2);
  ini.setValue(Anahtar("PortVarsayilan"), PortVarsayilan);
  // Upper-case hex is read back unchanged by fromHex in Oku.
  ini.setValue(Anahtar("AnahtarTablosu"), QString::fromLatin1(AnahtarTablosu.toHex().toUpper()));
  ini.setValue(Anahtar("Motor"), Motor);
  ini.setValue(Anahtar("SunucuAdresi"), SunucuAdresi);
  ini.setValue(Anahtar("FCompanyWeb"), FCompanyWeb);
  ini.setValue(Anahtar("GuncellemeSunucusu"), GuncellemeSunucusu);
  ini.setValue(Anahtar("EpostaSunucusu"), EpostaSunucusu);
  ini.setValue(Anahtar("EpostaKutusu"), EpostaKutusu);
  ini.setValue(Anahtar("EpostaAlici"), EpostaAlici);
  ini.setValue(Anahtar("OemKullanici"), OemKullanici);
  ini.setValue(Anahtar("OemSifre"), OemSifre);
  ini.setValue(Anahtar("OemVeritabani"), OemVeritabani);
  ini.setValue(Anahtar("OemSunucu"), OemSunucu);
  ini.setValue(Anahtar("OemPort"), OemPort);
  ini.setValue(Anahtar("OemWebAdresi"), OemWebAdresi);
  ini.sync();
  // Status is checked after sync, because a failed write only shows once the file is flushed.
  if (ini.status() != QSettings::NoError)
    throw AyarHatasi(QStringLiteral("Yerleşik değerler dosyası yazılamadı: %1").arg(dosyaYolu));
}
