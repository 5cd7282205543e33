/*
 * Tests the installer's two provisioning subcommands and the functions behind them. degerlerKomutu
 * turns a plain INI of build values into a values file. ayarlarKomutu and AyarDosyasiHazirla write
 * a workstation's settings file from those values. TProperties, IsIstasyonu and
 * SirketBaglantiAyarlari then read the result as the program does. Each case first produces the
 * values, then prepares the settings, and only then reads them back. The cases also cover reruns,
 * a login key that must survive, an unreadable settings file, and invalid values or options, which
 * must yield AyarHatasi or exit code 2.
 */
#include "config/Ayarlar.h"
#include "config/IsIstasyonu.h"
#include "config/Sifreleme.h"
#include "config/TProperties.h"
#include "core/Hatalar.h"
#include "provision/AyarlarKomutu.h"
#include "provision/DegerlerKomutu.h"
#include "session/BaglantiAyarlari.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Throwaway plain values of a test build.
const QByteArray kDuzDegerler = "[Degerler]\n"
                                "VeritabaniKullanici=test\n"
                                "VeritabaniSifresi=\"parola, virgullu\"\n"
                                "VeritabaniAdi=test.sqlite\n"
                                "ProgramAnahtari=TestAnahtar1\n"
                                "PosAnahtari=POS1234\n"
                                "EpostaSifresi=posta\n"
                                "Host1=127.0.0.1\n"
                                "Host2=127.0.0.2\n"
                                "Port=1433\n"
                                "AnahtarTablosu=0123456789ABCDEF0123456789abcdef\n"
                                "Motor=sqlite\n"
                                "SunucuAdresi=127.0.0.1\n"
                                "FirmaWeb=https://www.example.com\n"
                                "GuncellemeSunucusu=\n";

// Writes the content into the temporary folder and returns the full path. If the file cannot be
// opened it returns an empty string, so the caller's later use of that path fails.
QString DosyaYaz(const QTemporaryDir &klasor, const QString &ad, const QByteArray &icerik) {
  QFile dosya(klasor.filePath(ad));
  if (!dosya.open(QIODevice::WriteOnly))
    return {};
  dosya.write(icerik);
  return dosya.fileName();
}

} // namespace

class ProvisionTest : public QObject {
  Q_OBJECT

private slots:
  // The two subcommands as the installer runs them; the program then reads them back.
  void komutlarProgramlaOkunur() {
    QTemporaryDir klasor;
    const QString girdi = DosyaYaz(klasor, QStringLiteral("duz.ini"), kDuzDegerler);
    const QString degerler = klasor.filePath(QStringLiteral("uretilen/degerler.ini"));
    // Both subcommands must return exit code 0. The values file goes into a uretilen subfolder
    // that does not exist yet, so the command has to create it in order to succeed.
    QCOMPARE(degerlerKomutu({QStringLiteral("--girdi"), girdi, QStringLiteral("--cikti"), degerler}), 0);
    QCOMPARE(ayarlarKomutu({QStringLiteral("--degerler"), degerler, QStringLiteral("--klasor"), klasor.path(),
                            QStringLiteral("--giris-sekli"), QStringLiteral("1"), QStringLiteral("--terminal"),
                            QStringLiteral("3")}),
             0);

    // TProperties combines the values file with the settings folder. Each getter below must return
    // the plain text from kDuzDegerler, including the quoted password, whose comma must survive.
    TProperties ayarlar(YerlesikDegerler::Oku(degerler), klasor.path());
    QCOMPARE(ayarlar.HostName(), QStringLiteral("127.0.0.1"));
    QCOMPARE(ayarlar.Port(), 1433);
    QCOMPARE(ayarlar.VeritabaniKullanicisi(), QStringLiteral("test"));
    QCOMPARE(ayarlar.VeritabaniSifresi(), QStringLiteral("parola, virgullu"));
    QCOMPARE(ayarlar.VeritabaniAdi(), QStringLiteral("test.sqlite"));
    // FProgramKey is held in encoded form; KodCoz turns it back into the plain key.
    QCOMPARE(KodCoz(ayarlar.FProgramKey), QStringLiteral("TestAnahtar1"));
    QCOMPARE(ayarlar.EpostaSifresi(), QStringLiteral("posta"));
    QCOMPARE(ayarlar.PosAnahtari(), QStringLiteral("POS1234"));
    // The web address is expected to gain a trailing slash.
    QCOMPARE(ayarlar.FCompanyWeb, QStringLiteral("https://www.example.com/"));
    QCOMPARE(ayarlar.Motor(), QStringLiteral("sqlite"));
    QCOMPARE(ayarlar.GuncellemeSunucusu(), QString());
    // No --host-local was passed, so the local connection must still use the build's Host1
    // address.
    ayarlar.setLocalConnection(true);
    QCOMPARE(ayarlar.HostName(), QStringLiteral("127.0.0.1"));

    const auto isIstasyonu = IsIstasyonu::Oku(klasor.path());
    QVERIFY(isIstasyonu);
    QCOMPARE(isIstasyonu->GirisSekli, 1);
    QCOMPARE(isIstasyonu->TerminalNo, 3);
  }

  // Overrides given to AyarDosyasiHazirla must replace the build's host, port, engine and database
  // for the company connection, while the user and password still come from the values. The
  // bayi_kodu written beforehand must survive every preparation.
  void ayarlarTekrarlanabilirVeGiriseDokunmaz() {
    QTemporaryDir klasor;
    const YerlesikDegerler degerler = YerlesikDegerleriUret(DosyaYaz(klasor, QStringLiteral("duz.ini"), kDuzDegerler));
    QVERIFY(IniYaz(klasor.path(), AyarDosyasi, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"),
                   QStringLiteral("B-7")));

    // The request holds the folder, the workstation, and then the host, port, engine and database
    // overrides, in the order the checks below confirm.
    AyarDosyasiHazirla(degerler, {klasor.path(), IsIstasyonu{0, 1}, QStringLiteral("127.0.0.9"), 2544,
                                  QStringLiteral("postgres"), QStringLiteral("b2b_sube")});
    {
      TProperties ayarlar(degerler, klasor.path());
      ayarlar.setLocalConnection(true);
      const ConnectionSettings baglanti = SirketBaglantiAyarlari(ayarlar, QStringLiteral("PLS01"));
      QCOMPARE(baglanti.engine, Engine::Postgres);
      QCOMPARE(baglanti.host, QStringLiteral("127.0.0.9"));
      QCOMPARE(baglanti.port, 2544);
      QCOMPARE(baglanti.database, QStringLiteral("b2b_sube"));
      QCOMPARE(baglanti.user, QStringLiteral("test"));
      QCOMPARE(baglanti.password, QStringLiteral("parola, virgullu"));
    }

    // Provisioned again without them, the workstation follows the build's values again.
    const AyarDosyasiIstegi varsayilanlarla{klasor.path(), IsIstasyonu{0, 1}, std::nullopt,
                                            std::nullopt,  std::nullopt,      std::nullopt};
    // Run twice: the second run must produce byte-identical contents, so preparing again changes
    // nothing.
    AyarDosyasiHazirla(degerler, varsayilanlarla);
    QFile dosya(klasor.filePath(AyarDosyasi));
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    const QByteArray ilk = dosya.readAll();
    dosya.close();
    AyarDosyasiHazirla(degerler, varsayilanlarla);
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QCOMPARE(dosya.readAll(), ilk);

    // After the rerun without overrides, the host, port, engine and database from the first
    // preparation must be gone and the build's values must apply.
    TProperties ayarlar(degerler, klasor.path());
    QCOMPARE(ayarlar.Port(), 1433);
    QCOMPARE(ayarlar.Motor(), QStringLiteral("sqlite"));
    QCOMPARE(ayarlar.VeritabaniAdi(), QStringLiteral("test.sqlite"));
    ayarlar.setLocalConnection(true);
    QCOMPARE(ayarlar.HostName(), QStringLiteral("127.0.0.1"));
    QCOMPARE(IniOku(klasor.path(), AyarDosyasi, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), {}),
             QStringLiteral("B-7"));
  }

  // A settings file that cannot be read as one is not overwritten by the provisioning
  // either: the installer is told which file and why.
  void bozukAyarDosyasiKorunur() {
    QTemporaryDir klasor;
    const YerlesikDegerler degerler = YerlesikDegerleriUret(DosyaYaz(klasor, QStringLiteral("duz.ini"), kDuzDegerler));
    // A file the settings reader cannot parse; the same content must still be there after the
    // failed preparation.
    const QByteArray bozuk("\xff\xfe[\0C\0]\0", 8);
    DosyaYaz(klasor, AyarDosyasi, bozuk);
    try {
      AyarDosyasiHazirla(degerler,
                         {klasor.path(), IsIstasyonu{1, 1}, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
      // Reached only if no AyarHatasi was thrown. The message must contain the file's path.
      QFAIL("the file was overwritten");
    } catch (const AyarHatasi &hata) {
      QVERIFY2(hata.mesaj().contains(klasor.filePath(AyarDosyasi)), qPrintable(hata.mesaj()));
    }
    QFile dosya(klasor.filePath(AyarDosyasi));
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QCOMPARE(dosya.readAll(), bozuk);
  }

  // Each row replaces one fragment of kDuzDegerler with a bad value: a program key that is too
  // short, a table with a non-hex digit, a non-numeric port and an empty Host1. The key and table
  // rows match on the text after '=' because that text occurs only once.
  void gecersizGirdi_data() {
    QTest::addColumn<QByteArray>("eski");
    QTest::addColumn<QByteArray>("yeni");
    QTest::newRow("program anahtarı kısa") << QByteArray("=TestAnahtar1") << QByteArray("=Kisa");
    QTest::newRow("tablo onaltılık değil")
        << QByteArray("=0123456789ABCDEF0123456789abcdef") << QByteArray("=0123456789ABCDEF0123456789abcdeg");
    QTest::newRow("port sayı değil") << QByteArray("Port=1433") << QByteArray("Port=yok");
    QTest::newRow("adres eksik") << QByteArray("Host1=127.0.0.1") << QByteArray("Host1=");
  }
  void gecersizGirdi() {
    QFETCH(QByteArray, eski);
    QFETCH(QByteArray, yeni);
    QTemporaryDir klasor;
    // replace works on the copy, so the shared constant stays intact for the other rows.
    const QString girdi = DosyaYaz(klasor, QStringLiteral("duz.ini"), QByteArray(kDuzDegerler).replace(eski, yeni));
    QVERIFY_THROWS_EXCEPTION(AyarHatasi, YerlesikDegerleriUret(girdi));
  }

  // Each row adds options that ayarlarKomutu must refuse: GirisSekli 2, terminal 0, a missing
  // terminal, a port above the valid range, an unknown engine and an empty database name.
  void gecersizSecenekler_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::newRow("giriş şekli 2") << QStringList{"--giris-sekli", "2", "--terminal", "1"};
    QTest::newRow("terminal 0") << QStringList{"--giris-sekli", "1", "--terminal", "0"};
    QTest::newRow("terminal eksik") << QStringList{"--giris-sekli", "1"};
    QTest::newRow("port aralık dışı") << QStringList{"--giris-sekli", "1", "--terminal", "1", "--port", "70000"};
    QTest::newRow("bilinmeyen motor") << QStringList{"--giris-sekli", "1", "--terminal", "1", "--motor", "oracle"};
    QTest::newRow("boş veritabanı adı") << QStringList{"--giris-sekli", "1", "--terminal", "1", "--veritabani", ""};
  }
  void gecersizSecenekler() {
    QFETCH(QStringList, argumanlar);
    QTemporaryDir klasor;
    // d.ini is never written. Each row still expects exit code 2 and no settings file afterwards.
    QCOMPARE(ayarlarKomutu(QStringList{QStringLiteral("--degerler"), klasor.filePath(QStringLiteral("d.ini")),
                                       QStringLiteral("--klasor"), klasor.path()} +
                           argumanlar),
             2);
    QVERIFY(!QFile::exists(klasor.filePath(AyarDosyasi)));
  }
};

QTEST_GUILESS_MAIN(ProvisionTest)
#include "ProvisionTest.moc"
