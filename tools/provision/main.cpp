/*
 * Entry point of b2b-provision: the first argument picks one of three commands, and the remaining
 * arguments go to that command, whose return value becomes the exit code. An unknown or missing
 * command prints the usage text.
 */
#include "config/Ayarlar.h"
#include "provision/AyarlarKomutu.h"
#include "provision/DegerlerKomutu.h"
#include "provision/KomutSatiri.h"
#include "provision/VeritabaniKomutu.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Usage text printed for help or for an unrecognised command. It lists each command's options in
// Turkish.
const char kKullanim[] = "Kullanım: b2b-provision <komut> [seçenekler]\n"
                         "\n"
                         "  degerler --girdi DUZ.ini --cikti DEGERLER.ini\n"
                         "      Yapının düz değerlerini ([Degerler] bölümü) şifreleyip programa gömülen\n"
                         "      değerler dosyasını yazar.\n"
                         "\n"
                         "  ayarlar --degerler DEGERLER.ini --klasor KLASOR --giris-sekli 0|1 --terminal N\n"
                         "          [--host-local ADRES] [--port N] [--motor sqlite|mssql|postgres] [--veritabani AD]\n"
                         "      KLASOR/Ayarlar.ini dosyasını hazırlar: sunucu adresleri, port, veritabanı motoru\n"
                         "      ve adı, iş istasyonu (0 plasiyer, 1 müşteri; terminal numarası). Verilmeyen\n"
                         "      adres, port, motor ve veritabanı adı için yapının değerleri geçerli olur.\n"
                         "      Kullanıcının hatırlanan giriş bilgilerine ([Giris]) dokunmaz.\n"
                         "\n"
                         "  veritabani --degerler DEGERLER.ini [--parca N] [--motor sqlite|postgres|mssql]\n"
                         "          [--sunucu ADRES] [--port N] [--veritabani AD] [--yonetici ROL] [--sahip ROL]\n"
                         "      Tanıtım veritabanını oluşturur ya da yerinde günceller ve demo verisini doldurur:\n"
                         "      gömülü motorda kullanıcının veri klasöründe, PostgreSQL'de sunucuda (sahip ve iş\n"
                         "      istasyonu rolleriyle). Yönetici parolası gerekirse PGPASSWORD'dan okunur.\n"
                         "      SQL Server'da (--motor mssql) --betik DOSYA yöneticinin sqlcmd ile çalıştıracağı\n"
                         "      betiği yazar; --sunucu ADRES verilince betik sunucuda da çalıştırılır (yönetici\n"
                         "      parolası SQLCMDPASSWORD'dan okunur).\n";

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication uygulama(argc, argv);
  // Installs HataYaz as the INI error reporter before any command runs.
  IniHataBildirimiAyarla(HataYaz);

  const QStringList argumanlar = uygulama.arguments();
  // value(1) yields an empty string when no command is given, which falls through to the usage
  // text.
  const QString komut = argumanlar.value(1);
  // The command name itself is stripped, so each command sees only its own options.
  const QStringList secenekler = argumanlar.mid(2);
  if (komut == QLatin1String("degerler"))
    return degerlerKomutu(secenekler);
  if (komut == QLatin1String("ayarlar"))
    return ayarlarKomutu(secenekler);
  if (komut == QLatin1String("veritabani"))
    return veritabaniKomutu(secenekler);

  // Asking for help prints the usage to stdout and exits 0. Anything else prints it to stderr and
  // exits 2, the same code the commands use for bad options.
  const bool yardim = komut == QLatin1String("--help") || komut == QLatin1String("-h");
  std::fputs(kKullanim, yardim ? stdout : stderr);
  return yardim ? 0 : 2;
}
