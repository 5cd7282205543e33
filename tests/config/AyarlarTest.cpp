/*
 * Tests the INI helpers IniOku, IniYaz and IniMantiksal, the workstation record IsIstasyonu and
 * the database path helper VeritabaniDosyasi. Each case works in its own temporary folder, so no
 * case sees another's file. A failed read is not thrown; it is reported through a callback. init
 * installs Kaydet and empties gBildirilenler before every case, so a case can count exactly the
 * reports it caused. Data-driven cases pair a _data slot that adds rows with a body that fetches
 * them by column name, and QtTest runs the body once per row.
 */
#include "config/Ayarlar.h"
#include "config/IsIstasyonu.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Holds the messages the settings code reports through the callback. It is emptied before each
// case, so a count such as the single report expected for a broken file covers only that case.
QStringList gBildirilenler;
// Has the signature IniHataBildirimiAyarla takes, and only records the message, so nothing waits
// for a user during the run.
void Kaydet(const QString &mesaj) { gBildirilenler << mesaj; }

} // namespace

class AyarlarTest : public QObject {
  Q_OBJECT

private slots:
  // QtTest calls init before every test function and before every data row, so the callback and
  // the empty list are in place whatever the order of the cases.
  void init() {
    gBildirilenler.clear();
    IniHataBildirimiAyarla(Kaydet);
  }

  // A comma, a space, a non-ASCII letter and the characters +, / and = must all come back
  // unchanged, and a successful round trip must report nothing.
  void yazilanOkunur() {
    QTemporaryDir klasor;
    QVERIFY(IniYaz(klasor.path(), AyarDosyasi, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"),
                   QStringLiteral("B-100, şube")));
    QVERIFY(IniYaz(klasor.path(), AyarDosyasi, QStringLiteral("Connect"), QStringLiteral("Host"),
                   QStringLiteral("ab+/cd==")));
    QCOMPARE(IniOku(klasor.path(), AyarDosyasi, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), {}),
             QStringLiteral("B-100, şube"));
    QCOMPARE(IniOku(klasor.path(), AyarDosyasi, QStringLiteral("Connect"), QStringLiteral("Host"), {}),
             QStringLiteral("ab+/cd=="));
    QVERIFY(gBildirilenler.isEmpty());
  }

  // A file edited by hand keeps its commas unquoted; the reader must still give the text.
  void elleYazilmisVirgulluDeger() {
    QTemporaryDir klasor;
    // The file is written with QFile rather than IniYaz, so the commas stay unquoted, as a hand
    // edit would leave them.
    QFile dosya(klasor.filePath(AyarDosyasi));
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.write("[Giris]\nbayi_kodu=a,b,c\n");
    dosya.close();
    QCOMPARE(IniOku(klasor.path(), AyarDosyasi, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), {}),
             QStringLiteral("a,b,c"));
  }

  // The login window's defaults for a fresh installation.
  void eksikAnahtarVarsayilanVerir() {
    QTemporaryDir klasor;
    // Reads from an empty temporary folder where no settings file exists, so each call must return
    // the default it is given.
    const auto oku = [&](const QString &anahtar, const QString &varsayilan) {
      return IniOku(klasor.path(), AyarDosyasi, QStringLiteral("Giris"), anahtar, varsayilan);
    };
    QCOMPARE(oku(QStringLiteral("Pass"), QStringLiteral("80")), QStringLiteral("80"));
    QCOMPARE(oku(QStringLiteral("bayi_kodu"), QString()), QString());
    // The text "False" wins over IniMantiksal's own default of true; that default applies only to
    // an empty text, as the empty row of mantiksal shows.
    QCOMPARE(IniMantiksal(oku(QStringLiteral("local"), QStringLiteral("False")), true), false);
    QCOMPARE(IniMantiksal(oku(QStringLiteral("PassChk"), QStringLiteral("False")), true), false);
    QVERIFY(gBildirilenler.isEmpty());
  }

  // A settings file that cannot be read as one (garbage, UTF-16, NUL bytes, a folder in
  // its place) is named with its path once, however often it is read, and never written:
  // it stays byte for byte as it was.
  void bozukDosyaAdlandirilirVeDegismez_data() {
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<bool>("klasor");
    QTest::newRow("çöp") << QByteArray("\x93\xfe\x01garbage\r\n\xc3(\x80\x81") << false;
    QTest::newRow("UTF-16") << QByteArray("\xff\xfe[\0G\0i\0r\0i\0s\0]\0\r\0\n\0", 20) << false;
    QTest::newRow("NUL") << QByteArray("[Giris]\nbayi_kodu=B\0\n", 21) << false;
    QTest::newRow("satır değil") << QByteArray("[Giris]\nbu bir ayar değil\n") << false;
    QTest::newRow("klasör") << QByteArray() << true;
  }
  void bozukDosyaAdlandirilirVeDegismez() {
    QFETCH(QByteArray, icerik);
    QFETCH(bool, klasor);
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(AyarDosyasi);
    // A folder under the settings file's name makes opening it as a file fail.
    if (klasor) {
      QVERIFY(QDir(dizin.path()).mkdir(AyarDosyasi));
    } else {
      QFile dosya(yol);
      QVERIFY(dosya.open(QIODevice::WriteOnly));
      dosya.write(icerik);
    }
    // Even Pass, whose default is "80", must come back empty: an unreadable file does not fall
    // back to defaults the way a missing key does.
    for (const char *anahtar : {"bayi_kodu", "local", "PassChk", "Pass"})
      QCOMPARE(IniOku(dizin.path(), AyarDosyasi, QStringLiteral("Giris"), QLatin1String(anahtar), QStringLiteral("80")),
               QString());
    // Four reads must produce one report, so the error is reported once per file, not once per
    // read.
    QCOMPARE(gBildirilenler.size(), 1);
    QVERIFY2(gBildirilenler.first().startsWith(QStringLiteral("Ini dosyadan okunamadı: ") +
                                               QDir::toNativeSeparators(yol)),
             qPrintable(gBildirilenler.first()));
    // Writing must be refused as well; the byte comparison that follows shows that nothing
    // replaced the file.
    QVERIFY(!IniYaz(dizin.path(), AyarDosyasi, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("x")));
    if (!klasor) {
      QFile dosya(yol);
      QVERIFY(dosya.open(QIODevice::ReadOnly));
      QCOMPARE(dosya.readAll(), icerik);
    }
  }

  // Writing the value a key already holds leaves the file as it was, comments and all.
  void ayniDegerYazilmaz() {
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(AyarDosyasi);
    const QByteArray icerik("; kurulumda yazıldı\n[Connect]\nHost=abc\n");
    {
      QFile dosya(yol);
      QVERIFY(dosya.open(QIODevice::WriteOnly));
      dosya.write(icerik);
    }
    // Reads the raw bytes, so the comparison covers the comment line and the layout, not just the
    // parsed value.
    const auto oku = [&] {
      QFile dosya(yol);
      return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
    };
    QVERIFY(
        IniYaz(dizin.path(), AyarDosyasi, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("abc")));
    // Writing the unchanged value must leave the bytes identical; a different value must then
    // still be written and read back.
    QCOMPARE(oku(), icerik);
    QVERIFY(
        IniYaz(dizin.path(), AyarDosyasi, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("xyz")));
    QCOMPARE(IniOku(dizin.path(), AyarDosyasi, QStringLiteral("Connect"), QStringLiteral("Host"), {}),
             QStringLiteral("xyz"));
    QVERIFY(gBildirilenler.isEmpty());
  }

  // Expects true for "-1" and for any case of "true", and false for "0" and "false". The row for
  // "1" expects false with a default of false, and an empty text gives the default.
  void mantiksal_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("varsayilan");
    QTest::addColumn<bool>("sonuc");
    QTest::newRow("-1") << "-1" << false << true;
    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("True") << "True" << false << true;
    QTest::newRow("false") << "false" << true << false;
    QTest::newRow("TRUE") << "TRUE" << false << true;
    QTest::newRow("1") << "1" << false << false;
    QTest::newRow("boş") << "" << true << true;
  }
  void mantiksal() {
    QFETCH(QString, metin);
    QFETCH(bool, varsayilan);
    QFETCH(bool, sonuc);
    QCOMPARE(IniMantiksal(metin, varsayilan), sonuc);
  }

  void isIstasyonu() {
    QTemporaryDir klasor;
    QVERIFY(!IsIstasyonu::Oku(klasor.path()));
    // Writes GirisSekli 0 and TerminalNo 4, which must read back as the same two numbers; the
    // empty folder before that must yield no workstation.
    QVERIFY((IsIstasyonu{0, 4}).Yaz(klasor.path()));
    const auto okunan = IsIstasyonu::Oku(klasor.path());
    QVERIFY(okunan);
    QCOMPARE(okunan->GirisSekli, 0);
    QCOMPARE(okunan->TerminalNo, 4);
  }

  // A null QString in a row means the key is not written at all. The rows cover each missing key,
  // a GirisSekli of 2, terminal 0 and a non-numeric terminal, and Oku must reject every one.
  void isIstasyonuGecersiz_data() {
    QTest::addColumn<QString>("girisSekli");
    QTest::addColumn<QString>("terminalNo");
    QTest::newRow("terminal yok") << "1" << QString();
    QTest::newRow("giriş şekli yok") << QString() << "2";
    QTest::newRow("giriş şekli 2") << "2" << "1";
    QTest::newRow("terminal 0") << "1" << "0";
    QTest::newRow("terminal sayı değil") << "1" << "bir";
  }
  void isIstasyonuGecersiz() {
    QFETCH(QString, girisSekli);
    QFETCH(QString, terminalNo);
    QTemporaryDir klasor;
    // isNull rather than isEmpty separates a key that is absent from one set to an empty string.
    if (!girisSekli.isNull())
      QVERIFY(IniYaz(klasor.path(), AyarDosyasi, QStringLiteral("Terminal"), QStringLiteral("GirisSekli"), girisSekli));
    if (!terminalNo.isNull())
      QVERIFY(IniYaz(klasor.path(), AyarDosyasi, QStringLiteral("Terminal"), QStringLiteral("TerminalNo"), terminalNo));
    QVERIFY(!IsIstasyonu::Oku(klasor.path()));
  }

  // A bare file name must be placed in the b2b-siparis folder under the generic data location, and
  // the call must create that folder. An absolute path must come back unchanged.
  void veritabaniDosyasi() {
    const QString veri =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/b2b-siparis");
    QCOMPARE(VeritabaniDosyasi(QStringLiteral("b2b_demo.sqlite")), veri + QStringLiteral("/b2b_demo.sqlite"));
    QVERIFY(QDir(veri).exists());
    const QString mutlak = QDir::temp().absoluteFilePath(QStringLiteral("x.sqlite"));
    QCOMPARE(VeritabaniDosyasi(mutlak), mutlak);
  }
};

// The GUILESS main creates only a QCoreApplication, which is enough for files and standard paths.
QTEST_GUILESS_MAIN(AyarlarTest)
#include "AyarlarTest.moc"
