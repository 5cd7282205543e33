/*
 * Checks how the settings object is built from built-in values and a settings folder. At start it
 * sets Connect/Host to the second fixed address unless Host already holds the first one, and it
 * leaves files it cannot read untouched. When a hand-written value has no cipher, the error names
 * the file and the key. It also covers the local connection's address and the stored port with its
 * fallback. Each test writes entries through IniYaz into its own temporary folder before
 * constructing TProperties, then reads the file back through IniOku.
 */
#include "config/TProperties.h"
#include "config/Ayarlar.h"
#include "config/TestDegerleri.h"
#include "core/Hatalar.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the Connect section's value for the key, or the marker "<yok>" when the key is absent,
// so a missing entry fails a comparison visibly.
QString Oku(const QTemporaryDir &klasor, const QString &anahtar) {
  return IniOku(klasor.path(), AyarDosyasi, QStringLiteral("Connect"), anahtar, QStringLiteral("<yok>"));
}

void Yaz(const QTemporaryDir &klasor, const QString &anahtar, const QString &deger) {
  // QVERIFY returns only from this helper, not from the calling test: a failed write is recorded
  // as a failure, but the caller keeps running.
  QVERIFY(IniYaz(klasor.path(), AyarDosyasi, QStringLiteral("Connect"), anahtar, deger));
}

} // namespace

// Each slot works in its own QTemporaryDir, which removes the folder and its settings file when it
// goes out of scope.
class TPropertiesTest : public QObject {
  Q_OBJECT

private slots:
  void hostZorlanir_data() {
    const YerlesikDegerler d = TestYerlesikDegerleri();
    QTest::addColumn<QString>("onceki");
    QTest::addColumn<QString>("sonraki");
    // A null QString marks a row with no prior entry; the test then writes nothing and expects the
    // constructor to create Host with the second fixed value.
    QTest::newRow("yok") << QString() << d.HostSabit2;
    QTest::newRow("ilk sabit kalır") << d.HostSabit1 << d.HostSabit1;
    // A correctly enciphered address that matches neither fixed value is still replaced.
    QTest::newRow("başka adres") << AyarKodla(QStringLiteral("127.0.0.9"), TestAnahtarMetni()) << d.HostSabit2;
    // A value that is not cipher text at all is replaced rather than reported.
    QTest::newRow("bozuk") << QStringLiteral("bozuk") << d.HostSabit2;
  }
  void hostZorlanir() {
    QFETCH(QString, onceki);
    QFETCH(QString, sonraki);
    QTemporaryDir klasor;
    // isNull rather than isEmpty, so only the "yok" row skips the write.
    if (!onceki.isNull())
      Yaz(klasor, QStringLiteral("Host"), onceki);
    // Only the construction is under test; its effect on the file is read back on the next line.
    const TProperties ayarlar(TestYerlesikDegerleri(), klasor.path());
    QCOMPARE(Oku(klasor, QStringLiteral("Host")), sonraki);
  }

  // The start writes nothing when Host already holds the second address, and nothing
  // into a file that cannot be read as settings: each stays byte for byte as it was.
  void dosyaGereksizYereYazilmaz_data() {
    QTest::addColumn<QByteArray>("icerik");
    QTest::newRow("ikinci sabit, yorumlu")
        << (QByteArray("; el ile\n[Connect]\nHost=") + TestYerlesikDegerleri().HostSabit2.toLatin1() + '\n');
    QTest::newRow("çöp") << QByteArray("\x93\xfe\x01\xc3(");
    // The explicit length keeps the embedded NUL bytes, which the char-pointer constructor alone
    // would cut off at the first one.
    QTest::newRow("UTF-16") << QByteArray("\xff\xfe[\0C\0]\0", 8);
    // Length 19 keeps the NUL inside the Host value as part of the file.
    QTest::newRow("NUL") << QByteArray("[Connect]\nHost=a\0b\n", 19);
  }
  void dosyaGereksizYereYazilmaz() {
    QFETCH(QByteArray, icerik);
    QTemporaryDir klasor;
    QFile dosya(klasor.filePath(AyarDosyasi));
    // WriteOnly without QIODevice::Text writes the bytes as given, so the file holds exactly
    // icerik.
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.write(icerik);
    dosya.close();
    // The QFile was closed before construction, so reopening it below rereads what is on disk
    // after the constructor ran.
    const TProperties ayarlar(TestYerlesikDegerleri(), klasor.path());
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QCOMPARE(dosya.readAll(), icerik);
  }

  // A value written by hand without the cipher is named with the file and the key, not
  // "Invalid file format".
  void sifrelenmemisDegerAdlandirilir_data() {
    QTest::addColumn<QString>("anahtar");
    QTest::newRow("Port") << "Port";
    QTest::newRow("Veritabani") << "Veritabani";
    QTest::newRow("Host_Local") << "Host_Local";
  }
  void sifrelenmemisDegerAdlandirilir() {
    QFETCH(QString, anahtar);
    QTemporaryDir klasor;
    const YerlesikDegerler d = TestYerlesikDegerleri();
    // Host is set to the first fixed value, so the constructor has no reason to touch the file and
    // the only faulty entry is the one under test.
    Yaz(klasor, QStringLiteral("Host"), d.HostSabit1);
    // The 1433 is written in plain text, not through AyarKodla; that plain value is what the
    // reading call must reject.
    Yaz(klasor, anahtar, QStringLiteral("1433"));
    TProperties ayarlar(d, klasor.path());
    try {
      // Port and VeritabaniAdi read their keys directly, and for Host_Local it is
      // setLocalConnection(true) that reads the entry.
      if (anahtar == QLatin1String("Port"))
        ayarlar.Port();
      else if (anahtar == QLatin1String("Veritabani"))
        ayarlar.VeritabaniAdi();
      else
        ayarlar.setLocalConnection(true);
      // Reached only when the call returned without throwing.
      QFAIL("the value was read");
    } catch (const AyarHatasi &hata) {
      // The message must contain the full path of the settings file and the section and key
      // together, as in "[Connect] Port".
      QVERIFY2(hata.mesaj().contains(klasor.filePath(AyarDosyasi)), qPrintable(hata.mesaj()));
      QVERIFY2(hata.mesaj().contains(QStringLiteral("[Connect] ") + anahtar), qPrintable(hata.mesaj()));
    }
  }

  void yerelBaglantiAdresiDegistirir() {
    QTemporaryDir klasor;
    const YerlesikDegerler d = TestYerlesikDegerleri();
    Yaz(klasor, QStringLiteral("Host"), d.HostSabit1);
    Yaz(klasor, QStringLiteral("Host_Local"), AyarKodla(QStringLiteral("127.0.0.5"), TestAnahtarMetni()));
    TProperties ayarlar(d, klasor.path());
    QCOMPARE(ayarlar.HostName(), QStringLiteral("127.0.0.1"));
    ayarlar.setLocalConnection(true);
    QVERIFY(ayarlar.LocalConnection());
    QCOMPARE(ayarlar.HostName(), QStringLiteral("127.0.0.5"));
    QCOMPARE(ayarlar.ServisHost(), QStringLiteral("127.0.0.5"));
  }

  // A Host_Local that cannot be deciphered makes setLocalConnection itself throw, before any read
  // of the address.
  void cozulemeyenAdresHemenGorunur() {
    QTemporaryDir klasor;
    Yaz(klasor, QStringLiteral("Host_Local"), QStringLiteral("bozuk"));
    TProperties ayarlar(TestYerlesikDegerleri(), klasor.path());
    QVERIFY_THROWS_EXCEPTION(AyarHatasi, ayarlar.setLocalConnection(true));
  }

  // With no Host_Local entry, the local connection is still switched on and its host name compares
  // equal to an empty string.
  void eksikYerelAdresBos() {
    QTemporaryDir klasor;
    TProperties ayarlar(TestYerlesikDegerleri(), klasor.path());
    ayarlar.setLocalConnection(true);
    QCOMPARE(ayarlar.HostName(), QString());
  }

  void port_data() {
    QTest::addColumn<QString>("kayitli");
    QTest::addColumn<int>("port");
    // With no Port entry, the value falls back to the built-in PortVarsayilan, which
    // TestYerlesikDegerleri enciphers from 1433.
    QTest::newRow("yok: yerleşik varsayılan") << QString() << 1433;
    QTest::newRow("kayıtlı") << AyarKodla(QStringLiteral("2544"), TestAnahtarMetni()) << 2544;
  }
  void port() {
    QFETCH(QString, kayitli);
    QFETCH(int, port);
    QTemporaryDir klasor;
    if (!kayitli.isNull())
      Yaz(klasor, QStringLiteral("Port"), kayitli);
    QCOMPARE(TProperties(TestYerlesikDegerleri(), klasor.path()).Port(), port);
  }

  void portSayiDegil_data() {
    QTest::addColumn<QString>("kayitli");
    QTest::newRow("sayı değil") << AyarKodla(QStringLiteral("14x3"), TestAnahtarMetni());
    // Unlike the null row of port_data, this empty value is actually written, so an empty entry is
    // not treated as a missing one and Port throws.
    QTest::newRow("boş") << QString(QLatin1String(""));
  }
  void portSayiDegil() {
    QFETCH(QString, kayitli);
    QTemporaryDir klasor;
    Yaz(klasor, QStringLiteral("Port"), kayitli);
    const TProperties ayarlar(TestYerlesikDegerleri(), klasor.path());
    QVERIFY_THROWS_EXCEPTION(AyarHatasi, ayarlar.Port());
  }

  // With an empty folder, each built-in secret deciphers back to the plain text that
  // TestYerlesikDegerleri enciphered; the engine and web address are carried as plain text.
  void yerlesikDegerlerCozulur() {
    QTemporaryDir klasor;
    const TProperties ayarlar(TestYerlesikDegerleri(), klasor.path());
    QCOMPARE(ayarlar.AnahtarMetni(), TestAnahtarMetni());
    QCOMPARE(ayarlar.VeritabaniKullanicisi(), QStringLiteral("kullanici"));
    QCOMPARE(ayarlar.VeritabaniSifresi(), QStringLiteral("gizli-parola"));
    QCOMPARE(ayarlar.VeritabaniAdi(), QStringLiteral("SIRKET2024"));
    QCOMPARE(ayarlar.EpostaSifresi(), QStringLiteral("eposta-sifre"));
    QCOMPARE(ayarlar.PosAnahtari(), QStringLiteral("PosKey1"));
    QCOMPARE(ayarlar.FCompanyWeb, QStringLiteral("https://www.example.com/"));
    QCOMPARE(ayarlar.Motor(), QStringLiteral("mssql"));
  }
};

// Runs the slots under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TPropertiesTest)
#include "TPropertiesTest.moc"
