#include "TestKurulumu.h"

#include "Connection.h"
#include "DemoUretici.h"
#include "IsIstasyonu.h"
#include "SchemaMigrator.h"
#include "Sifreleme.h"
#include "Statement.h"

#include <QCryptographicHash>

TestKurulumu::TestKurulumu(int girisSekli, int terminalNo) {
  veritabani_ = dir_.filePath(QStringLiteral("demo.sqlite"));
  SchemaMigrator::createDatabase(veritabani_);
  {
    Connection db(QStringLiteral("testkurulumu"));
    ConnectionSettings ayar;
    ayar.databaseFile = veritabani_;
    db.configure(ayar);
    db.open();
    // A small catalogue keeps every test fast; the generator is the same as the demo's.
    DemoUretici::doldur(db, {500});
    // The start-up notice would stop every journey at its window; the journey about it
    // writes its own.
    Statement(db, QStringLiteral("DELETE FROM tb_reklam WHERE yeri = 'A'")).execute();
  }

  // A throwaway key chain of the tests' own.
  yerlesik_.FProgramKey = Kodla(QStringLiteral("testanahtari"));
  yerlesik_.AnahtarTablosu = QCryptographicHash::hash("test tablosu", QCryptographicHash::Md5);
  const QString anahtar = AnahtarUret(KodCoz(yerlesik_.FProgramKey), yerlesik_.AnahtarTablosu);
  yerlesik_.FUserName = SabitKodla(QStringLiteral("test"), anahtar);
  yerlesik_.FPassword = SabitKodla(QStringLiteral("test"), anahtar);
  yerlesik_.FDatabase = SabitKodla(veritabani_, anahtar);
  yerlesik_.HostSabit1 = AyarKodla(QStringLiteral("127.0.0.1"), anahtar);
  yerlesik_.HostSabit2 = yerlesik_.HostSabit1;
  yerlesik_.PortVarsayilan = AyarKodla(QStringLiteral("1433"), anahtar);
  yerlesik_.Motor = QStringLiteral("sqlite");
  yerlesik_.SunucuAdresi = QStringLiteral("127.0.0.1");
  yerlesik_.FCompanyWeb = QStringLiteral("https://www.example.com/");

  IsIstasyonu istasyon;
  istasyon.GirisSekli = girisSekli;
  istasyon.TerminalNo = terminalNo;
  istasyon.Yaz(dir_.path());
}
