/*
 * Builds a test installation: enciphers the build values with a test key chain, then either
 * creates a server database through TestVeritabani or a migrated SQLite file in the temporary
 * folder, fills both with demo data and writes the workstation's settings file there. baglan opens
 * connections as a workstation would, binding server ones to an office session; sahip gives the
 * owner's connection, created once per object on the embedded engine.
 */
#include "support/TestKurulumu.h"

#include "config/IsIstasyonu.h"
#include "config/Sifreleme.h"
#include "db/SchemaMigrator.h"
#include "db/Statement.h"
#include "demo/DemoUretici.h"

#include <QCryptographicHash>

namespace {
// A small catalogue keeps every test fast; the generator is the same as the demo's. The
// start-up notice would stop every journey at its window; the journey about it writes
// its own.
void demoVerisi(Connection &db) {
  DemoUretici::doldur(db, {500});
  Statement(db, QStringLiteral("DELETE FROM tb_reklam WHERE yeri = 'A'")).execute();
}
} // namespace

TestKurulumu::TestKurulumu(int girisSekli, int terminalNo) {
  // A throwaway key chain of the tests' own.
  yerlesik_.FProgramKey = Kodla(QStringLiteral("testanahtari"));
  yerlesik_.AnahtarTablosu = QCryptographicHash::hash("test tablosu", QCryptographicHash::Md5);
  // The key that enciphers every value below is derived from the deciphered program key and the
  // table, so both must be set first.
  const QString anahtar = AnahtarUret(KodCoz(yerlesik_.FProgramKey), yerlesik_.AnahtarTablosu);
  yerlesik_.FCompanyWeb = QStringLiteral("https://www.example.com/");
  yerlesik_.SunucuAdresi = QStringLiteral("127.0.0.1");

  if (TestVeritabani::sunucuda()) {
    sunucu_ = std::make_unique<TestVeritabani>();
    demoVerisi(sunucu_->sahip());
    const ConnectionSettings sunucu = sunucu_->settings();
    yerlesik_.Motor = QStringLiteral("postgres");
    yerlesik_.FUserName = SabitKodla(sunucu.user, anahtar);
    // The server connection carries no password.
    yerlesik_.FPassword = SabitKodla(QString(), anahtar);
    yerlesik_.FDatabase = SabitKodla(sunucu.database, anahtar);
    yerlesik_.HostSabit1 = AyarKodla(sunucu.host, anahtar);
    yerlesik_.PortVarsayilan = AyarKodla(QString::number(sunucu.port), anahtar);
  } else {
    veritabani_ = dir_.filePath(QStringLiteral("demo.sqlite"));
    SchemaMigrator::createDatabase(veritabani_);
    // sunucu_ is still null here and veritabani_ is set, so baglan opens the file; the temporary
    // connection closes at the end of the statement.
    demoVerisi(*baglan(QStringLiteral("testkurulumu")));
    yerlesik_.Motor = QStringLiteral("sqlite");
    yerlesik_.FUserName = SabitKodla(QStringLiteral("test"), anahtar);
    yerlesik_.FPassword = SabitKodla(QStringLiteral("test"), anahtar);
    yerlesik_.FDatabase = SabitKodla(veritabani_, anahtar);
    yerlesik_.HostSabit1 = AyarKodla(QStringLiteral("127.0.0.1"), anahtar);
    yerlesik_.PortVarsayilan = AyarKodla(QStringLiteral("1433"), anahtar);
  }
  // Both host values name the same address.
  yerlesik_.HostSabit2 = yerlesik_.HostSabit1;

  IsIstasyonu istasyon;
  istasyon.GirisSekli = girisSekli;
  istasyon.TerminalNo = terminalNo;
  istasyon.Yaz(dir_.path());
}

std::unique_ptr<Connection> TestKurulumu::baglan(const QString &ad) const {
  auto db = std::make_unique<Connection>(ad);
  if (!sunucu_) {
    ConnectionSettings ayar;
    ayar.databaseFile = veritabani_;
    db->configure(ayar);
    db->open();
    return db;
  }
  db->configure(sunucu_->settings());
  db->open();
  // Binds the workstation connection to a new session of the office user (kind 2, code MERKEZ) on
  // terminal 1.
  TestOturumuAc(sunucu_->sahip(), *db, 2, QStringLiteral("MERKEZ"), QString(), QString(), 1);
  return db;
}

Connection &TestKurulumu::sahip() const {
  if (sunucu_)
    return sunucu_->sahip();
  // Connection names are per process: every installation's own.
  static int sayac = 0;
  // Opened on first use and kept; the member is mutable so this const method may fill it.
  if (!dosyaSahibi_)
    dosyaSahibi_ = baglan(QStringLiteral("testkurulumu-sahip%1").arg(++sayac));
  return *dosyaSahibi_;
}
