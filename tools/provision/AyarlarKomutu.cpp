/*
 * Implements the ayarlar subcommand. It parses and checks its options into an AyarDosyasiIstegi,
 * reads the build's values file, and writes the Connect section of a workstation's settings file.
 * AyarDosyasiHazirla derives the cipher key once from the build's program key and key table, and
 * uses it for every enciphered value. Each write or removal first checks that the existing file
 * can be read as settings, so an unreadable file is reported rather than overwritten. Options left
 * out remove their keys.
 */
#include "provision/AyarlarKomutu.h"

#include "config/Ayarlar.h"
#include "config/Sifreleme.h"
#include "core/Hatalar.h"
#include "provision/KomutSatiri.h"

#include <QSettings>

namespace {

const QString kConnect = QStringLiteral("Connect");

// A file that cannot be read as settings is not overwritten: the installer is told why.
void OkunabilirOlmali(const QString &klasor) {
  // AyarDosyasiSorunu returns an empty string for a usable file; any other text is the reason
  // shown to the installer.
  const QString yol = klasor + QLatin1Char('/') + AyarDosyasi;
  if (const QString sorun = AyarDosyasiSorunu(yol); !sorun.isEmpty())
    throw AyarHatasi(
        QStringLiteral("%1 bir ayar dosyası olarak okunamıyor: %2 Dosyayı kaldırıp yeniden deneyin.").arg(yol, sorun));
}

void Yaz(const QString &klasor, const QString &bolum, const QString &anahtar, const QString &deger) {
  OkunabilirOlmali(klasor);
  // IniYaz reports failure by returning false, and that is turned here into an AyarHatasi naming
  // the file.
  if (!IniYaz(klasor, AyarDosyasi, bolum, anahtar, deger))
    throw AyarHatasi(QStringLiteral("%1/%2 yazılamadı").arg(klasor, AyarDosyasi));
}

// A value left out is taken away, so that a workstation provisioned again without it
// follows the build once more.
void Kaldir(const QString &klasor, const QString &anahtar) {
  OkunabilirOlmali(klasor);
  QSettings ayarlar(klasor + QLatin1Char('/') + AyarDosyasi, QSettings::IniFormat);
  // An absent key needs no write, so leaving an option out touches the file only when there is a
  // key to remove.
  if (!ayarlar.contains(kConnect + QLatin1Char('/') + anahtar))
    return;
  ayarlar.remove(kConnect + QLatin1Char('/') + anahtar);
  // sync flushes the removal now, so a write failure shows in status() before the function
  // returns.
  ayarlar.sync();
  if (ayarlar.status() != QSettings::NoError)
    throw AyarHatasi(QStringLiteral("%1/%2 yazılamadı").arg(klasor, AyarDosyasi));
}

// Any text that QString::toInt cannot parse, including an empty string or a number outside int's
// range, gives nullopt.
std::optional<int> Sayi(const QString &metin) {
  bool tamam = false;
  const int deger = metin.toInt(&tamam);
  return tamam ? std::optional<int>(deger) : std::nullopt;
}

} // namespace

void AyarDosyasiHazirla(const YerlesikDegerler &degerler, const AyarDosyasiIstegi &istek) {
  // HostSabit1 is already stored enciphered in the values file, so it is written as it stands.
  // Every value enciphered below uses this same key.
  const QString anahtar = AnahtarUret(KodCoz(degerler.FProgramKey), degerler.AnahtarTablosu);
  // The program forces Host to the second fixed value unless it holds the first, so the
  // first is the address an installation keeps.
  Yaz(istek.klasor, kConnect, QStringLiteral("Host"), degerler.HostSabit1);
  // Without --host-local, HostSabit1 is deciphered and enciphered again, so Host_Local holds the
  // first fixed address in the same enciphered form.
  Yaz(istek.klasor, kConnect, QStringLiteral("Host_Local"),
      AyarKodla(istek.yerelAdres.value_or(AyarCoz(degerler.HostSabit1, anahtar)), anahtar));
  // The port is enciphered as its decimal text, so 1433 is stored as the cipher of "1433".
  if (istek.port)
    Yaz(istek.klasor, kConnect, QStringLiteral("Port"), AyarKodla(QString::number(*istek.port), anahtar));
  else
    Kaldir(istek.klasor, QStringLiteral("Port"));
  // The engine's name is no secret; the database's name is kept like the addresses.
  if (istek.motor)
    Yaz(istek.klasor, kConnect, QStringLiteral("Motor"), *istek.motor);
  else
    Kaldir(istek.klasor, QStringLiteral("Motor"));
  if (istek.veritabani)
    Yaz(istek.klasor, kConnect, QStringLiteral("Veritabani"), AyarKodla(*istek.veritabani, anahtar));
  else
    Kaldir(istek.klasor, QStringLiteral("Veritabani"));
  // IsIstasyonu writes the login kind and terminal number itself and reports failure by returning
  // false.
  if (!istek.isIstasyonu.Yaz(istek.klasor))
    throw AyarHatasi(QStringLiteral("%1/%2 yazılamadı").arg(istek.klasor, AyarDosyasi));
}

int ayarlarKomutu(const QStringList &argumanlar) {
  QCommandLineParser ayristirici;
  ayristirici.addOptions({
      {QStringLiteral("degerler"), QStringLiteral("Yapının değerler dosyası."), QStringLiteral("DEGERLER.ini")},
      {QStringLiteral("klasor"), QStringLiteral("Ayarlar.ini dosyasının klasörü."), QStringLiteral("KLASOR")},
      {QStringLiteral("giris-sekli"), QStringLiteral("0 plasiyer, 1 müşteri iş istasyonu."), QStringLiteral("0|1")},
      {QStringLiteral("terminal"), QStringLiteral("Terminal numarası (1 ve üstü)."), QStringLiteral("N")},
      {QStringLiteral("host-local"), QStringLiteral("Yerel ağdaki sunucu adresi."), QStringLiteral("ADRES")},
      {QStringLiteral("port"), QStringLiteral("Sunucu portu."), QStringLiteral("N")},
      {QStringLiteral("motor"), QStringLiteral("Veritabanı motoru: sqlite, mssql ya da postgres."),
       QStringLiteral("MOTOR")},
      {QStringLiteral("veritabani"), QStringLiteral("Sunucudaki veritabanının adı."), QStringLiteral("AD")},
  });
  // Exit code 2 marks a usage error; exit code 1 further down marks a failure while reading or
  // writing files.
  if (!SecenekleriAyristir(ayristirici, argumanlar,
                           {QStringLiteral("degerler"), QStringLiteral("klasor"), QStringLiteral("giris-sekli"),
                            QStringLiteral("terminal")}))
    return 2;

  AyarDosyasiIstegi istek;
  istek.klasor = ayristirici.value(QStringLiteral("klasor"));
  const auto girisSekli = Sayi(ayristirici.value(QStringLiteral("giris-sekli")));
  const auto terminal = Sayi(ayristirici.value(QStringLiteral("terminal")));
  // Both numbers are checked before any file is opened, so a bad option leaves the settings file
  // unchanged.
  if (!girisSekli || (*girisSekli != 0 && *girisSekli != 1)) {
    HataYaz(QStringLiteral("--giris-sekli 0 ya da 1 olmalı"));
    return 2;
  }
  if (!terminal || *terminal < 1) {
    HataYaz(QStringLiteral("--terminal 1 ya da daha büyük bir sayı olmalı"));
    return 2;
  }
  istek.isIstasyonu = IsIstasyonu{*girisSekli, *terminal};
  if (ayristirici.isSet(QStringLiteral("host-local")))
    istek.yerelAdres = ayristirici.value(QStringLiteral("host-local"));
  if (ayristirici.isSet(QStringLiteral("port"))) {
    // A port that is not a number, or that lies outside 1 to 65535, stops the command; for
    // example, --port 70000 parses but fails the range check.
    istek.port = Sayi(ayristirici.value(QStringLiteral("port")));
    if (!istek.port || *istek.port < 1 || *istek.port > 65535) {
      HataYaz(QStringLiteral("--port 1 ile 65535 arasında bir sayı olmalı"));
      return 2;
    }
  }

  if (ayristirici.isSet(QStringLiteral("motor"))) {
    istek.motor = ayristirici.value(QStringLiteral("motor"));
    // The engine name must match an entry of Motorlar exactly, so case counts and MSSQL is
    // rejected.
    if (!Motorlar.contains(*istek.motor)) {
      HataYaz(QStringLiteral("--motor %1 olmalı").arg(Motorlar.join(QStringLiteral(", "))));
      return 2;
    }
  }
  if (ayristirici.isSet(QStringLiteral("veritabani"))) {
    istek.veritabani = ayristirici.value(QStringLiteral("veritabani"));
    // An empty name is refused; leaving --veritabani out is the way to remove the key.
    if (istek.veritabani->isEmpty()) {
      HataYaz(QStringLiteral("--veritabani boş olamaz"));
      return 2;
    }
  }

  // Any ProgramHatasi from reading the values or writing the file is printed and gives exit code
  // 1. Keys written before the failure stay written.
  try {
    AyarDosyasiHazirla(YerlesikDegerler::Oku(ayristirici.value(QStringLiteral("degerler"))), istek);
    return 0;
  } catch (const ProgramHatasi &hata) {
    HataYaz(hata.mesaj());
    return 1;
  }
}
