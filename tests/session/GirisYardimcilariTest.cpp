/*
 * Tests three login helpers: SifreMD5's uppercase hex digest, VersiyonAl reading the version
 * stamped into an executable, and UrlKontrol probing an address over HTTP. UrlKontrol runs against
 * HttpSunucu, a local server that replies with a chosen status, so each result depends only on
 * that status and on how the address is written.
 */
#include "session/GirisYardimcilari.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>

namespace {

// Answers every request with a fixed status and no body, and keeps what it was sent.
class HttpSunucu : public QTcpServer {
public:
  // Bytes are gathered until the blank line that ends the headers. Then one reply goes out with
  // the given status, a Location header and an empty body, and the socket is closed. gelen keeps
  // every byte received across all connections.
  explicit HttpSunucu(int durum) {
    connect(this, &QTcpServer::newConnection, this, [this, durum] {
      while (QTcpSocket *baglanti = nextPendingConnection()) {
        connect(baglanti, &QTcpSocket::readyRead, baglanti, [this, baglanti, durum] {
          gelen += baglanti->readAll();
          if (!gelen.contains("\r\n\r\n"))
            return;
          ++istekSayisi;
          baglanti->write("HTTP/1.1 " + QByteArray::number(durum) +
                          " X\r\nLocation: /baska\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
          baglanti->disconnectFromHost();
        });
      }
    });
    // Listening without a port lets the system pick a free loopback port, which the test reads
    // back with serverPort.
    listen(QHostAddress::LocalHost);
  }
  QByteArray gelen;
  int istekSayisi = 0;
};

} // namespace

class GirisYardimcilariTest : public QObject {
  Q_OBJECT

private slots:
  void sifreMD5_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("ozet");
    QTest::newRow("boş metin de özetlenir") << QString() << "D41D8CD98F00B204E9800998ECF8427E";
    QTest::newRow("ilk şifre") << "zqv" << "C88DD8EC904C4DF5A72E0CC3050357E1";
    // Digest of the Windows-1254 bytes DE 69 66 72 65 20 FD F0 FC FE F6 E7 DD D0; the
    // UTF-8 bytes would give 4F4273C1...
    QTest::newRow("Türkçe harfler tek bayt") << QStringLiteral("Şifre ığüşöçİĞ") << "3B522E00181871F9D864D101B8D89B5C";
  }
  void sifreMD5() {
    QFETCH(QString, metin);
    QFETCH(QString, ozet);
    const QString sonuc = SifreMD5(metin);
    QCOMPARE(sonuc, ozet);
    // Besides matching the expected value, every digest must be exactly 32 uppercase hex digits.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(sonuc).hasMatch());
  }

  void versiyonAl() {
    QCOMPARE(VersiyonAl(QCoreApplication::applicationFilePath()), QStringLiteral(B2B_VERSIYON));
    QTemporaryFile baska;
    QVERIFY(baska.open());
    // A file without a version stamp and a path that does not exist both give an empty string.
    QCOMPARE(VersiyonAl(baska.fileName()), QString());
    QCOMPARE(VersiyonAl(QStringLiteral("/olmayan/dosya.exe")), QString());
  }

  void urlKontrol_data() {
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("adresKalibi");
    QTest::addColumn<bool>("beklenen");
    QTest::newRow("200") << 200 << "http://127.0.0.1:%1/nuv/giris.jpg" << true;
    // 302 counts as reachable without the redirect being followed, as the single request shows;
    // 301 and 404 count as failure.
    QTest::newRow("302 izlenmeden kabul") << 302 << "http://127.0.0.1:%1/" << true;
    QTest::newRow("301") << 301 << "http://127.0.0.1:%1/" << false;
    QTest::newRow("404") << 404 << "http://127.0.0.1:%1/" << false;
    QTest::newRow("şemasız adrese http eklenir") << 200 << "127.0.0.1:%1/nuv/giris.jpg" << true;
    QTest::newRow("büyük harfli şema") << 200 << "HTTP://127.0.0.1:%1/" << true;
  }
  void urlKontrol() {
    QFETCH(int, durum);
    QFETCH(QString, adresKalibi);
    QFETCH(bool, beklenen);
    HttpSunucu sunucu(durum);
    QVERIFY(sunucu.isListening());
    QCOMPARE(UrlKontrol(adresKalibi.arg(sunucu.serverPort())), beklenen);
    QCOMPARE(sunucu.istekSayisi, 1);
    QVERIFY(sunucu.gelen.contains("User-Agent: InetURL:/1.0\r\n"));
  }

  void urlKontrolKapaliPort() {
    QTcpServer gecici;
    QVERIFY(gecici.listen(QHostAddress::LocalHost));
    // The port comes from a server that is then closed, so a connection to it is refused. An empty
    // address also gives false.
    const quint16 port = gecici.serverPort();
    gecici.close();
    QVERIFY(!UrlKontrol(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    QVERIFY(!UrlKontrol(QString()));
  }
};

QTEST_GUILESS_MAIN(GirisYardimcilariTest)
#include "GirisYardimcilariTest.moc"
