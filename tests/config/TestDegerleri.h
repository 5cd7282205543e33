/*
 * Builds built-in values the way a build carries them, using throwaway keys. A table hashed from a
 * fixed phrase and a plain program key give the key text that enciphers every secret and host. The
 * tests decipher and compare these with the same TestAnahtarMetni.
 */
#pragma once

#include "config/Sifreleme.h"
#include "config/YerlesikDegerler.h"

#include <QCryptographicHash>

// Throwaway keys of the tests: nothing here belongs to a real build.
inline QByteArray TestTablosu() { return QCryptographicHash::hash("config testi tablosu", QCryptographicHash::Md5); }
// Only the Kodla form of this plain key goes into the built-in values.
inline const QString TestProgramAnahtari = QStringLiteral("TestAnahtar1");

// Every enciphered value here and in the tests depends on this key text, so the table and the
// program key must stay in step with it.
inline QString TestAnahtarMetni() { return AnahtarUret(TestProgramAnahtari, TestTablosu()); }

// Built-in values as a build would carry them, enciphered with the test keys.
inline YerlesikDegerler TestYerlesikDegerleri() {
  const QString anahtar = TestAnahtarMetni();
  YerlesikDegerler d;
  d.AnahtarTablosu = TestTablosu();
  d.FProgramKey = Kodla(TestProgramAnahtari);
  d.FUserName = SabitKodla(QStringLiteral("kullanici"), anahtar);
  d.FPassword = SabitKodla(QStringLiteral("gizli-parola"), anahtar);
  d.FDatabase = SabitKodla(QStringLiteral("SIRKET2024"), anahtar);
  d.FPOSKey = SabitKodla(QStringLiteral("PosKey1"), anahtar);
  d.FEmailPass = SabitKodla(QStringLiteral("eposta-sifre"), anahtar);
  // Host and port values use AyarKodla, the same function the tests use to write Host_Local and
  // Port entries, while the secrets above use SabitKodla.
  d.HostSabit1 = AyarKodla(QStringLiteral("127.0.0.1"), anahtar);
  d.HostSabit2 = AyarKodla(QStringLiteral("127.0.0.2"), anahtar);
  d.PortVarsayilan = AyarKodla(QStringLiteral("1433"), anahtar);
  // The engine, server address and web address stay plain text.
  d.Motor = QStringLiteral("mssql");
  d.SunucuAdresi = QStringLiteral("127.0.0.1");
  d.FCompanyWeb = QStringLiteral("https://www.example.com/");
  return d;
}
