/*
 * Prepares the demo database for one of three engines, chosen by --motor or by the build's values
 * file, and adds the OEM catalogue whenever the build names one. veritabaniKomutu parses the
 * options, decrypts the build's constants with a key derived from that file, then hands off to one
 * path per engine. SQLite creates or upgrades files in the user's data folder. SQL Server writes
 * and/or runs an administrator script. PostgreSQL delegates to SunucuVeritabaniHazirla, once for
 * the company database and once for the catalogue. Exit codes are 0 for success, 2 for bad options
 * and 1 for a ProgramHatasi.
 */
#include "provision/VeritabaniKomutu.h"

#include "config/Ayarlar.h"
#include "config/Sifreleme.h"
#include "config/YerlesikDegerler.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/SchemaMigrator.h"
#include "db/SqlExecution.h"
#include "db/Statement.h"
#include "demo/BakimUretici.h"
#include "demo/DemoUretici.h"
#include "provision/MssqlBetigi.h"
#include "provision/SunucuVeritabani.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTextStream>

namespace {

// The embedded database file in the user's data folder: created when missing, upgraded
// in place otherwise.
void gomuluHazirla(const QString &dosya, const DemoUretici::Boyut &boyut, QTextStream &cikti) {
  const bool yeni = !QFileInfo::exists(dosya);
  if (yeni)
    SchemaMigrator::createDatabase(dosya);

  Connection db(QStringLiteral("provision"));
  ConnectionSettings ayar;
  ayar.engine = Engine::Sqlite;
  ayar.databaseFile = dosya;
  db.configure(ayar);
  db.open();
  // A freshly created file skips the upgrade and counts as zero applied changes, so only an
  // existing file can report "güncellendi". Demo data is filled in both cases.
  const int uygulanan = yeni ? 0 : SchemaMigrator::upgrade(db);
  DemoUretici::doldur(db, boyut);
  db.close();

  // Three outcomes: a new file prints "oluşturuldu", an existing file with changes prints
  // "güncellendi (3 değişiklik)" for three changes, and an existing file already up to date prints
  // nothing.
  if (yeni)
    cikti << "Demo veritabanı oluşturuldu: " << dosya << '\n';
  else if (uygulanan > 0)
    cikti << "Demo veritabanı güncellendi (" << uygulanan << " değişiklik): " << dosya << '\n';
}

// Resource prefix of the OEM schema. The embedded path uses it as is, and the PostgreSQL path
// appends "/postgres".
const QString OemSemasi = QStringLiteral(":/schema/oem");

// The embedded OEM catalogue beside the company database, filled from its parts.
void gomuluOemHazirla(const QString &dosya, const QString &sirketDosyasi, QTextStream &cikti) {
  const bool yeni = !QFileInfo::exists(dosya);
  if (yeni)
    SchemaMigrator::createDatabase(dosya, OemSemasi);
  const auto ac = [](Connection &db, const QString &yol) {
    ConnectionSettings ayar;
    ayar.engine = Engine::Sqlite;
    ayar.databaseFile = yol;
    db.configure(ayar);
    db.open();
  };
  Connection oem(QStringLiteral("provision-oem"));
  ac(oem, dosya);
  // A second, separately named connection to the company file, so the OEM fill can read its parts
  // while writing into the catalogue.
  Connection sirket(QStringLiteral("provision-oem-sirket"));
  ac(sirket, sirketDosyasi);
  // The catalogue is upgraded only after both connections are open; a new file is created with the
  // OEM schema and not upgraded.
  if (!yeni)
    SchemaMigrator::upgrade(oem, OemSemasi);
  // The catalogue fill is run through transactionIcinde on the OEM connection. Only the catalogue
  // is written; the company file is only read.
  transactionIcinde(oem, [&] { OemUretici::doldur(oem, sirket); });
  oem.close();
  sirket.close();
  if (yeni)
    cikti << "OEM kataloğu oluşturuldu: " << dosya << '\n';
}

// SQL Server: the administrator's script into a file, and with a server given, run on it
// over ODBC batch by batch as the administrator (whose password comes from
// SQLCMDPASSWORD only). There the tool also makes the workstations' login with the
// build's password when it is missing: the password travels as a bound value and only
// the server writes it into the statement.
int mssqlHazirla(const MssqlBetikIstegi &istek, const QString &dosya, const ConnectionSettings *sunucu,
                 const QString &istasyonSifresi, QTextStream &cikti) {
  // The script is built even when no file is given, because the server path runs the same text.
  const QString betik = MssqlBetigi(istek);
  if (!dosya.isEmpty()) {
    QFile f(dosya);
    // Either a failed open or a negative write result throws, carrying the file's error string.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(betik.toUtf8()) < 0)
      throw VeritabaniHatasi(QStringLiteral("%1 yazılamadı: %2").arg(dosya, f.errorString()));
    cikti << "SQL Server betiği yazıldı: " << dosya << '\n';
  }
  // Without --sunucu the command ends after writing the file.
  if (!sunucu)
    return 0;
  Connection db(QStringLiteral("provision-mssql"));
  db.configure(*sunucu);
  db.open();
  // The login is created only when SUSER_ID finds none, so an existing login keeps its password.
  // QUOTENAME with a single-quote delimiter turns the bound password into a string literal inside
  // the dynamic CREATE LOGIN.
  Statement(db, QStringList{QStringLiteral("IF SUSER_ID(:ad) IS NULL"),
                            QStringLiteral("EXEC (N'CREATE LOGIN ' + QUOTENAME(:ad) + N' WITH PASSWORD = ' + "
                                           "QUOTENAME(:parola, '''') + N', CHECK_POLICY = OFF')")})
      .text(QStringLiteral("ad"), istek.istasyonKullanicisi)
      .text(QStringLiteral("parola"), istasyonSifresi)
      .execute();
  // Batches run in script order on the same connection, after the login exists.
  for (const QString &batch : MssqlBatchleri(betik))
    runSql(db, batch, {});
  cikti << "SQL Server veritabanı hazır: " << istek.veritabani << '\n';
  return 0;
}

// Parses a whole string as an int. "12" gives 12, while "12a" or "" give nullopt. Negative values
// pass through, and callers check the range.
std::optional<int> sayi(const QString &metin) {
  bool tamam = false;
  const int deger = metin.toInt(&tamam);
  return tamam ? std::optional<int>(deger) : std::nullopt;
}

} // namespace

int veritabaniKomutu(const QStringList &argumanlar) {
  QCommandLineParser ayristirici;
  ayristirici.setApplicationDescription(
      QStringLiteral("Demo veritabanını (gömülü ya da PostgreSQL sunucusunda) oluşturur ya da yerinde günceller ve "
                     "demo verisini doldurur."));
  const QCommandLineOption degerler(QStringLiteral("degerler"), QStringLiteral("Derlemenin değer dosyası."),
                                    QStringLiteral("dosya"));
  const QCommandLineOption parca(
      QStringLiteral("parca"),
      QStringLiteral("Demo kataloğundaki parça sayısı (varsayılan %1).").arg(DemoUretici::Boyut{}.parcaSayisi),
      QStringLiteral("N"));
  const QCommandLineOption motor(QStringLiteral("motor"),
                                 QStringLiteral("sqlite, postgres ya da mssql (varsayılan: derlemenin motoru)."),
                                 QStringLiteral("MOTOR"));
  const QCommandLineOption sunucu(QStringLiteral("sunucu"),
                                  QStringLiteral("PostgreSQL sunucusunun adresi (varsayılan: derlemenin adresi)."),
                                  QStringLiteral("ADRES"));
  const QCommandLineOption port(QStringLiteral("port"),
                                QStringLiteral("PostgreSQL sunucusunun portu (varsayılan: derlemenin portu)."),
                                QStringLiteral("N"));
  const QCommandLineOption veritabani(QStringLiteral("veritabani"),
                                      QStringLiteral("Sunucudaki veritabanının adı (varsayılan: derlemenin adı)."),
                                      QStringLiteral("AD"));
  const QCommandLineOption yonetici(
      QStringLiteral("yonetici"),
      QStringLiteral("Rolleri ve veritabanını oluşturan yönetici rolü (varsayılan postgres). Parolası "
                     "gerekirse PGPASSWORD ortam değişkeninden okunur."),
      QStringLiteral("ROL"));
  const QCommandLineOption betik(QStringLiteral("betik"),
                                 QStringLiteral("SQL Server: yöneticinin sqlcmd ile çalıştıracağı betiğin dosyası."),
                                 QStringLiteral("DOSYA"));
  const QCommandLineOption sahip(QStringLiteral("sahip"),
                                 QStringLiteral("Veritabanının sahibi olan rol (varsayılan: <veritabanı>_sahip)."),
                                 QStringLiteral("ROL"));
  ayristirici.addOptions({degerler, parca, motor, sunucu, port, veritabani, yonetici, sahip, betik});
  // The parser treats its first element as the program name, so one is prepended before the
  // options. On a parse error, process() ends the program itself.
  ayristirici.process(QStringList{QStringLiteral("b2b-provision veritabani")} + argumanlar);

  QTextStream cikti(stdout);
  QTextStream hata(stderr);
  // Option errors return 2 before anything touches a database.
  if (!ayristirici.isSet(degerler)) {
    hata << "--degerler gerekli\n";
    return 2;
  }
  DemoUretici::Boyut boyut;
  if (ayristirici.isSet(parca)) {
    const auto n = sayi(ayristirici.value(parca));
    // Zero parts is accepted; only non-numbers and negatives are rejected.
    if (!n || *n < 0) {
      hata << "--parca bir parça sayısı olmalı\n";
      return 2;
    }
    boyut.parcaSayisi = *n;
  }
  try {
    const YerlesikDegerler yerlesik = YerlesikDegerler::Oku(ayristirici.value(degerler));
    // The key decrypts every built-in constant read below with SabitCoz or AyarCoz.
    const QString anahtar = AnahtarUret(KodCoz(yerlesik.FProgramKey), yerlesik.AnahtarTablosu);
    const QString secilenMotor = ayristirici.isSet(motor) ? ayristirici.value(motor) : yerlesik.Motor;
    const QString ad =
        ayristirici.isSet(veritabani) ? ayristirici.value(veritabani) : SabitCoz(yerlesik.FDatabase, anahtar);

    // An empty decrypted name means the build has no OEM catalogue, so every engine path skips it.
    const QString oemAdi = SabitCoz(yerlesik.OemVeritabani, anahtar);
    if (secilenMotor == QLatin1String("sqlite")) {
      gomuluHazirla(VeritabaniDosyasi(ad), boyut, cikti);
      if (!oemAdi.isEmpty())
        gomuluOemHazirla(VeritabaniDosyasi(oemAdi + QStringLiteral(".sqlite")), VeritabaniDosyasi(ad), cikti);
      return 0;
    }
    if (secilenMotor == QLatin1String("mssql")) {
      if (!ayristirici.isSet(betik) && !ayristirici.isSet(sunucu)) {
        hata << "--motor mssql için --betik DOSYA ya da --sunucu ADRES gerekli\n";
        return 2;
      }
      MssqlBetikIstegi istek;
      // The demo build names a file; on a server the database is named without its suffix.
      istek.veritabani = ad.endsWith(QLatin1String(".sqlite")) ? ad.chopped(7) : ad;
      istek.istasyonKullanicisi = SabitCoz(yerlesik.FUserName, anahtar);
      istek.oemVeritabani = oemAdi;
      istek.oemKullanicisi = SabitCoz(yerlesik.OemKullanici, anahtar);
      std::optional<ConnectionSettings> hedef;
      if (ayristirici.isSet(sunucu)) {
        // SQL Server's port defaults to 1433 here, not to the build's port, which only the
        // PostgreSQL path uses.
        const auto portNo = sayi(ayristirici.isSet(port) ? ayristirici.value(port) : QStringLiteral("1433"));
        if (!portNo || *portNo < 1 || *portNo > 65535) {
          hata << "--port 1 ile 65535 arasında bir sayı olmalı\n";
          return 2;
        }
        hedef = ConnectionSettings{};
        hedef->engine = Engine::SqlServer;
        hedef->host = ayristirici.value(sunucu);
        hedef->port = *portNo;
        // The administrator session opens on master rather than on the target database.
        hedef->database = QStringLiteral("master");
        hedef->user = ayristirici.isSet(yonetici) ? ayristirici.value(yonetici) : QStringLiteral("sa");
        // An unset SQLCMDPASSWORD yields an empty password.
        hedef->password = QProcessEnvironment::systemEnvironment().value(QStringLiteral("SQLCMDPASSWORD"));
        hedef->applicationName = QStringLiteral("b2b-provision");
      }
      return mssqlHazirla(istek, ayristirici.value(betik), hedef ? &*hedef : nullptr,
                          SabitCoz(yerlesik.FPassword, anahtar), cikti);
    }
    // Only the exact lower-case strings select an engine, so "Postgres" ends here with exit code
    // 2.
    if (secilenMotor != QLatin1String("postgres")) {
      hata << "--motor sqlite, postgres ya da mssql olmalı\n";
      return 2;
    }

    SunucuIstegi istek;
    istek.sunucu = ayristirici.isSet(sunucu) ? ayristirici.value(sunucu) : yerlesik.SunucuAdresi;
    const auto portNo =
        sayi(ayristirici.isSet(port) ? ayristirici.value(port) : AyarCoz(yerlesik.PortVarsayilan, anahtar));
    if (!portNo || *portNo < 1 || *portNo > 65535) {
      hata << "--port 1 ile 65535 arasında bir sayı olmalı\n";
      return 2;
    }
    istek.port = *portNo;
    istek.veritabani = ad;
    istek.yonetici = ayristirici.isSet(yonetici) ? ayristirici.value(yonetici) : QStringLiteral("postgres");
    // The owner defaults to the database name plus "_sahip"; for example, "demo" gives
    // "demo_sahip".
    istek.sahip = ayristirici.isSet(sahip) ? ayristirici.value(sahip) : ad + QStringLiteral("_sahip");
    istek.istasyonRolu = SabitCoz(yerlesik.FUserName, anahtar);
    istek.istasyonSifresi = SabitCoz(yerlesik.FPassword, anahtar);
    istek.boyut = boyut;
    // Qt::endl flushes each progress line as it is written.
    const auto bildir = [&](const QString &satir) { cikti << satir << Qt::endl; };
    // The company database is prepared first, because the catalogue's fill below reads its parts.
    SunucuVeritabaniHazirla(istek, bildir);
    if (!oemAdi.isEmpty()) {
      // The OEM catalogue: a second database on the same server, read by the catalogue's
      // own login and filled from the company database's parts.
      SunucuIstegi oem = istek;
      oem.veritabani = oemAdi;
      // The catalogue has an owner of its own: several company databases on one server
      // (each with its owner) share it.
      oem.sahip = oemAdi + QStringLiteral("_sahip");
      oem.istasyonRolu = SabitCoz(yerlesik.OemKullanici, anahtar);
      oem.istasyonSifresi = SabitCoz(yerlesik.OemSifre, anahtar);
      oem.sema = OemSemasi + QStringLiteral("/postgres");
      // The lambda captures istek by reference; it is called inside the second
      // SunucuVeritabaniHazirla call, while istek still lives. It opens the company database as
      // the administrator to read its parts.
      oem.doldur = [&](Connection &oemDb) {
        Connection sirket(QStringLiteral("provision-oem-sirket"));
        ConnectionSettings ayar;
        ayar.engine = Engine::Postgres;
        ayar.host = istek.sunucu;
        ayar.port = istek.port;
        ayar.database = istek.veritabani;
        ayar.user = istek.yonetici;
        sirket.configure(ayar);
        sirket.open();
        OemUretici::doldur(oemDb, sirket);
      };
      SunucuVeritabaniHazirla(oem, bildir);
    }
    return 0;
  } catch (const ProgramHatasi &e) {
    hata << "Veritabanı hazırlanamadı: " << e.mesaj() << '\n';
    return 1;
  }
}
