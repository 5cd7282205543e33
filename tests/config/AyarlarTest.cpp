#include "Ayarlar.h"
#include "IsIstasyonu.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList gBildirilenler;
void Kaydet(const QString &mesaj) { gBildirilenler << mesaj; }

} // namespace

class AyarlarTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    gBildirilenler.clear();
    IniHataBildirimiAyarla(Kaydet);
  }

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
    const auto oku = [&](const QString &anahtar, const QString &varsayilan) {
      return IniOku(klasor.path(), AyarDosyasi, QStringLiteral("Giris"), anahtar, varsayilan);
    };
    QCOMPARE(oku(QStringLiteral("Pass"), QStringLiteral("80")), QStringLiteral("80"));
    QCOMPARE(oku(QStringLiteral("bayi_kodu"), QString()), QString());
    QCOMPARE(IniMantiksal(oku(QStringLiteral("local"), QStringLiteral("False")), true), false);
    QCOMPARE(IniMantiksal(oku(QStringLiteral("PassChk"), QStringLiteral("False")), true), false);
    QVERIFY(gBildirilenler.isEmpty());
  }

  void okumaHatasiBildirilir() {
    QTemporaryDir klasor;
    // A folder where the file should be cannot be read, even by an administrator.
    QVERIFY(QDir(klasor.path()).mkdir(AyarDosyasi));
    QCOMPARE(IniOku(klasor.path(), AyarDosyasi, QStringLiteral("Giris"), QStringLiteral("Pass"), QStringLiteral("80")),
             QString());
    QCOMPARE(gBildirilenler, QStringList{QStringLiteral("Ini dosyadan okunamadı")});
    QVERIFY(!IniYaz(klasor.path(), AyarDosyasi, QStringLiteral("Giris"), QStringLiteral("Pass"), {}));
  }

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
    QVERIFY((IsIstasyonu{0, 4}).Yaz(klasor.path()));
    const auto okunan = IsIstasyonu::Oku(klasor.path());
    QVERIFY(okunan);
    QCOMPARE(okunan->GirisSekli, 0);
    QCOMPARE(okunan->TerminalNo, 4);
  }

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
    if (!girisSekli.isNull())
      QVERIFY(IniYaz(klasor.path(), AyarDosyasi, QStringLiteral("Terminal"), QStringLiteral("GirisSekli"), girisSekli));
    if (!terminalNo.isNull())
      QVERIFY(IniYaz(klasor.path(), AyarDosyasi, QStringLiteral("Terminal"), QStringLiteral("TerminalNo"), terminalNo));
    QVERIFY(!IsIstasyonu::Oku(klasor.path()));
  }

  void veritabaniDosyasi() {
    const QString veri =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/b2b-siparis");
    QCOMPARE(VeritabaniDosyasi(QStringLiteral("b2b_demo.sqlite")), veri + QStringLiteral("/b2b_demo.sqlite"));
    QVERIFY(QDir(veri).exists());
    const QString mutlak = QDir::temp().absoluteFilePath(QStringLiteral("x.sqlite"));
    QCOMPARE(VeritabaniDosyasi(mutlak), mutlak);
  }
};

QTEST_GUILESS_MAIN(AyarlarTest)
#include "AyarlarTest.moc"
