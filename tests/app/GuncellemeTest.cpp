/*
 * Checks the update check: building the control file address, parsing the INI-style control file,
 * comparing dotted versions, fetching over HTTP with a log in UPDATE.LOG, and the update window. A
 * local test HTTP server supplies the status codes and bodies, and a temporary folder receives the
 * log. A recorder object registered as the desktop http handler captures the address the download
 * button opens, in place of a browser.
 */
#include "app/Guncelleme.h"
#include "app/HttpTestSunucusu.h"
#include "app/TfrmGuncelleme.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Holds a section header, a version, a download address and a quoted description whose \n escape
// must be read as a line break; lines end in CR LF.
const QByteArray KontrolDosyasi = QByteArrayLiteral("[Guncelleme]\r\n"
                                                    "Versiyon=1.0.0.12\r\n"
                                                    "Dosya=http://indir.example/Kurulum-1.0.0.12.exe\r\n"
                                                    "Aciklama=\"Yeni rapor\\nHata düzeltmeleri\"\r\n");

// Receives the addresses the program hands to the desktop's browser.
class TarayiciKaydi : public QObject {
  Q_OBJECT
public:
  QList<QUrl> acilanlar;
public slots:
  // Registered by name through QDesktopServices::setUrlHandler, so ac must stay a slot.
  void ac(const QUrl &adres) { acilanlar << adres; }
};
} // namespace

class GuncellemeTest : public QObject {
  Q_OBJECT

  QTemporaryDir log_;

  // Reads the log that the fetch writes in the temporary folder. A missing log gives an empty
  // list, and blank lines are dropped.
  QStringList logSatirlari() const {
    QFile log(QDir(log_.path()).filePath(QStringLiteral("UPDATE.LOG")));
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
      return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

private slots:
  void adres() {
    // The company name goes under private/ before the fixed control file name; a base ending in a
    // slash yields no doubled slash.
    QCOMPARE(GuncellemeAdresi(QStringLiteral("https://guncelleme.example/"), QStringLiteral("Torvak")),
             QStringLiteral("https://guncelleme.example/private/Torvak/ZOvedero.inf"));
  }

  void coz_data() {
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("versiyon");
    QTest::addColumn<QString>("aciklama");
    QTest::addColumn<QString>("hata");
    QTest::newRow("tam") << KontrolDosyasi << true << "1.0.0.12" << "Yeni rapor\nHata düzeltmeleri" << QString();
    // An unquoted comma stays part of the description.
    QTest::newRow("tırnaksız virgül")
        << QByteArray("[Guncelleme]\nVersiyon=2.0.0.1\nDosya=http://x/k.exe\nAciklama=Rapor, fatura\n") << true
        << "2.0.0.1" << "Rapor, fatura" << QString();
    QTest::newRow("açıklamasız") << QByteArray("[Guncelleme]\nVersiyon=2.0.0.1\nDosya=http://x/k.exe\n") << true
                                 << "2.0.0.1" << QString() << QString();
    QTest::newRow("versiyon yok") << QByteArray("[Guncelleme]\nDosya=http://x/k.exe\n") << false << QString()
                                  << QString() << "Güncelleme dosyasında Versiyon bilgisi yok.";
    // When Dosya is missing, the version is still reported alongside the error.
    QTest::newRow("dosya yok") << QByteArray("[Guncelleme]\nVersiyon=2.0.0.1\n") << false << "2.0.0.1" << QString()
                               << "Güncelleme dosyasında Dosya bilgisi yok.";
    // Keys outside the [Guncelleme] section are ignored, so this counts as having no version. An
    // HTML page and empty input fail the same way.
    QTest::newRow("başka bölüm") << QByteArray("[Diger]\nVersiyon=2.0.0.1\nDosya=http://x/k.exe\n") << false
                                 << QString() << QString() << "Güncelleme dosyasında Versiyon bilgisi yok.";
    QTest::newRow("sayfa, INI değil") << QByteArray("<html><body>Bakımdayız</body></html>") << false << QString()
                                      << QString() << "Güncelleme dosyasında Versiyon bilgisi yok.";
    QTest::newRow("boş") << QByteArray() << false << QString() << QString()
                         << "Güncelleme dosyasında Versiyon bilgisi yok.";
    // Only http and https addresses with a host are accepted. File, ftp, scheme-relative,
    // javascript and host-less https are rejected, and the message quotes the address.
    for (const char *adres : {"file:///C:/Windows/System32/calc.exe", "ftp://x/k.exe", "//paylasim/k.exe",
                              "javascript:alert(1)", "https:///k.exe"})
      QTest::newRow(adres) << (QByteArray("[Guncelleme]\nVersiyon=2.0.0.1\nDosya=") + adres + "\n") << false
                           << "2.0.0.1" << QString()
                           << QStringLiteral("Güncelleme dosyasındaki indirme adresi bir web adresi (http veya https) "
                                             "değil: %1")
                                  .arg(QString::fromUtf8(adres));
    // The scheme check ignores case.
    QTest::newRow("HTTPS büyük harf") << QByteArray("[Guncelleme]\nVersiyon=2.0.0.1\nDosya=HTTPS://x/k.exe\n") << true
                                      << "2.0.0.1" << QString() << QString();
  }
  void coz() {
    QFETCH(QByteArray, icerik);
    QFETCH(bool, ok);
    QFETCH(QString, versiyon);
    QFETCH(QString, aciklama);
    QFETCH(QString, hata);
    const GuncellemeBilgisi bilgi = GuncellemeCoz(icerik);
    QCOMPARE(bilgi.ok, ok);
    QCOMPARE(bilgi.versiyon, versiyon);
    QCOMPARE(bilgi.aciklama, aciklama);
    QCOMPARE(bilgi.hata, hata);
  }

  void versiyonKarsilastir_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sonuc");
    // Parts compare as numbers, so 12 beats 9 although "9" sorts after "12" as text.
    QTest::newRow("sayı olarak") << "1.0.0.12" << "1.0.0.9" << 1;
    QTest::newRow("eşit") << "3.1.0.47" << "3.1.0.47" << 0;
    // Missing parts count as zero.
    QTest::newRow("eksik sayı sıfır") << "1.0" << "1.0.0.0" << 0;
    QTest::newRow("eski") << "1.9.9.9" << "2.0.0.0" << -1;
    // An empty version ranks below any real one; the result is always -1, 0 or 1.
    QTest::newRow("boş") << "" << "1.0.0.1" << -1;
  }
  void versiyonKarsilastir() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sonuc);
    QCOMPARE(VersiyonKarsilastir(a, b), sonuc);
  }

  void getir() {
    HttpTestSunucusu sunucu(200, KontrolDosyasi);
    const QString adres = sunucu.adres(QStringLiteral("/private/Torvak/ZOvedero.inf"));
    const GuncellemeBilgisi bilgi = GuncellemeGetir(adres, log_.path());
    QVERIFY2(bilgi.ok, qPrintable(bilgi.hata));
    QCOMPARE(bilgi.versiyon, QStringLiteral("1.0.0.12"));
    QCOMPARE(bilgi.dosya, QStringLiteral("http://indir.example/Kurulum-1.0.0.12.exe"));
    // The request must ask for the given path and send no-cache so that caches are bypassed.
    QVERIFY(sunucu.sonIstek().startsWith("GET /private/Torvak/ZOvedero.inf "));
    QVERIFY(sunucu.sonIstek().contains("Cache-Control: no-cache"));
    // Each fetch appends one line: the address, a tab, then the version found or the error.
    QVERIFY(logSatirlari().last().contains(adres + QStringLiteral("\tVersiyon 1.0.0.12")));
  }

  void getirHatalari() {
    HttpTestSunucusu bulunamadi(404, "yok");
    const QString yokAdresi = bulunamadi.adres(QStringLiteral("/private/Torvak/ZOvedero.inf"));
    const GuncellemeBilgisi yok = GuncellemeGetir(yokAdresi, log_.path());
    QVERIFY(!yok.ok);
    QCOMPARE(yok.hata, QStringLiteral("Sunucu 404 yanıtı verdi (Not Found)."));

    // Listening on port 0 picks a free port, and closing the server at the end of the block leaves
    // a port with no listener, so connecting to it is refused.
    quint16 kapaliKapi;
    {
      QTcpServer gecici;
      QVERIFY(gecici.listen(QHostAddress::LocalHost));
      kapaliKapi = gecici.serverPort();
    }
    const QString kapaliAdres = QStringLiteral("http://127.0.0.1:%1/ZOvedero.inf").arg(kapaliKapi);
    const GuncellemeBilgisi reddedildi = GuncellemeGetir(kapaliAdres, log_.path());
    QVERIFY(!reddedildi.ok);
    QCOMPARE(reddedildi.hata, QStringLiteral("Sunucu bağlantıyı reddetti."));

    const QStringList satirlar = logSatirlari();
    QVERIFY(satirlar.size() >= 2);
    // The two fetches are logged in order, with the 404 one second to last.
    QVERIFY(satirlar.at(satirlar.size() - 2).contains(yokAdresi + QStringLiteral("\tHata: Sunucu 404")));
    QVERIFY(satirlar.last().contains(kapaliAdres + QStringLiteral("\tHata: Sunucu bağlantıyı reddetti.")));
  }

  void pencere_data() {
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("kurulu");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<bool>("indirilir");
    QTest::newRow("yeni sürüm") << 200 << "1.0.0.9" << "Yeni sürüm 1.0.0.12 hazır." << true;
    QTest::newRow("güncel") << 200 << "1.0.0.12" << "Kullandığınız sürüm güncel" << false;
    QTest::newRow("okunamadı") << 404 << "1.0.0.9" << "Güncelleme bilgisi alınamadı: Sunucu 404" << false;
  }
  void pencere() {
    QFETCH(int, durum);
    QFETCH(QString, kurulu);
    QFETCH(QString, mesaj);
    QFETCH(bool, indirilir);
    HttpTestSunucusu sunucu(durum, KontrolDosyasi);
    TarayiciKaydi tarayici;
    // Http addresses go to tarayici instead of a browser for the rest of this row.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &tarayici, "ac");

    TfrmGuncelleme pencere(kurulu, sunucu.adres(QStringLiteral("/ZOvedero.inf")), log_.path());
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Program Güncelleme"));
    pencere.kontrolEt();
    // Only the start of the status label is compared, so text after it may vary.
    QVERIFY(pencere.findChild<QLabel *>(QStringLiteral("durum"))->text().startsWith(mesaj));
    auto *indir = pencere.findChild<QPushButton *>(QStringLiteral("indir"));
    QCOMPARE(indir->isEnabled(), indirilir);
    if (indirilir) {
      QCOMPARE(pencere.findChild<QPlainTextEdit *>(QStringLiteral("notlar"))->toPlainText(),
               QStringLiteral("Yeni rapor\nHata düzeltmeleri"));
      indir->click();
      // The download button opens the file address taken from the control file.
      QCOMPARE(tarayici.acilanlar, QList<QUrl>{QUrl(QStringLiteral("http://indir.example/Kurulum-1.0.0.12.exe"))});
    }
    // The handler is removed before tarayici is destroyed at the end of the row.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  }
};

QTEST_MAIN(GuncellemeTest)
#include "GuncellemeTest.moc"
