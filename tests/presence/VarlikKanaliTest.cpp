#include "core/Hatalar.h"
#include "presence/TVarlikKanali.h"
#include "session/TProgramUser.h"
#include "support/TestKullanicisi.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

namespace {

const QString Yerel = QStringLiteral("127.0.0.1");
const QByteArray Versiyon = QByteArrayLiteral(B2B_VERSIYON);

// The service's side of one workstation's connection.
struct Servis {
  Servis() { QVERIFY(dinleyici.listen(QHostAddress::LocalHost)); }

  // The connection the channel made since the last call, or nullptr when it made none.
  QTcpSocket *yeniBaglanti(int bekleMs = 2000) {
    if (!dinleyici.hasPendingConnections() && !dinleyici.waitForNewConnection(bekleMs))
      return nullptr;
    baglanti.reset(dinleyici.nextPendingConnection());
    baglanti->setParent(nullptr);
    return baglanti.get();
  }
  QByteArray satirOku() {
    while (!baglanti->canReadLine())
      if (!baglanti->waitForReadyRead(2000))
        return {};
    return baglanti->readLine();
  }
  quint16 port() const { return dinleyici.serverPort(); }

  QTcpServer dinleyici;
  std::unique_ptr<QTcpSocket> baglanti;
};

TProgramUser Musteri(const QString &kod, int terminal) { return TestKullanicisi::Musteri(kod).terminal(terminal); }

} // namespace

class VarlikKanaliTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void merhabaSatiri_data() {
    QTest::addColumn<int>("tipi");
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QString>("plasiyer");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QByteArray>("beklenen");
    QTest::newRow("müşteri") << 0 << "H" << "C0042" << "" << 2 << "C0042.t2.v" + Versiyon + "\r\n";
    QTest::newRow("plasiyer kendi koduyla") << 1 << "E" << "BAYI07" << "PLS01" << 1 << "PLS01.t1.v" + Versiyon + "\r\n";
    QTest::newRow("merkez kullanıcısı") << 2 << "E" << "BAYI07" << "MERKEZ" << 1 << "MERKEZ.t1.v" + Versiyon + "\r\n";
    QTest::newRow("girişten önce kullanıcı boş") << 0 << "" << "" << "" << 3 << ".t3.v" + Versiyon + "\r\n";
  }
  // The exact bytes the service receives right after the connect.
  void merhabaSatiri() {
    QFETCH(int, tipi);
    QFETCH(QString, plasiyermi);
    QFETCH(QString, cari);
    QFETCH(QString, plasiyer);
    QFETCH(int, terminal);
    QFETCH(QByteArray, beklenen);
    TProgramUser k;
    k.KullaniciTipi = tipi;
    k.Plasiyermi = plasiyermi;
    k.CariKodu = cari;
    k.PlasiyerKodu = plasiyer;
    k.TerninalNo = terminal;
    Servis servis;
    TVarlikKanali kanal(k, [] { return Yerel; }, servis.port());
    kanal.AppUserKontrol();
    QVERIFY(servis.yeniBaglanti());
    QCOMPARE(servis.satirOku(), beklenen);
  }

  void bagliykenPingGider() {
    const TProgramUser k = Musteri(QStringLiteral("BAYI01"), 1);
    Servis servis;
    TVarlikKanali kanal(k, [] { return Yerel; }, servis.port());
    kanal.CanliTut();
    QVERIFY(servis.yeniBaglanti());
    QCOMPARE(servis.satirOku(), "BAYI01.t1.v" + Versiyon + "\r\n");
    for (int i = 0; i < 3; ++i) {
      kanal.CanliTut();
      QCOMPARE(servis.satirOku(), QByteArray("PNG\r\n"));
    }
    // A second AppUserKontrol (the connection re-check) keeps the open channel.
    kanal.AppUserKontrol();
    QVERIFY(!servis.yeniBaglanti(200));
  }

  // After a customer change the open connection stays; only a reconnect announces the
  // new customer.
  void musteriDegisinceBaglantiKalir() {
    TProgramUser k = Musteri(QStringLiteral("BAYI01"), 2);
    Servis servis;
    TVarlikKanali kanal(k, [] { return Yerel; }, servis.port());
    kanal.AppUserKontrol();
    QVERIFY(servis.yeniBaglanti());
    QCOMPARE(servis.satirOku(), "BAYI01.t2.v" + Versiyon + "\r\n");

    k.CariKodu = QStringLiteral("BAYI02");
    kanal.CanliTut();
    QCOMPARE(servis.satirOku(), QByteArray("PNG\r\n"));
    QVERIFY(!servis.yeniBaglanti(200));

    // The service drops the connection: the channel notices it on a tick (at the latest
    // when the keep-alive after it cannot be delivered) and reconnects on the next one.
    servis.baglanti->disconnectFromHost();
    QTcpSocket *yeni = nullptr;
    for (int tik = 0; tik < 2 && !yeni; ++tik) {
      kanal.CanliTut();
      yeni = servis.yeniBaglanti(200);
    }
    QVERIFY(yeni);
    QCOMPARE(servis.satirOku(), "BAYI02.t2.v" + Versiyon + "\r\n");
  }

  // With the service down every tick makes one connect attempt and fails silently; once
  // the service is back the next tick connects.
  void servisYokkenHerTikDener() {
    const TProgramUser k = Musteri(QStringLiteral("BAYI01"), 1);
    Servis servis;
    const quint16 port = servis.port();
    servis.dinleyici.close();
    TVarlikKanali kanal(k, [] { return Yerel; }, port);
    auto *soket = kanal.findChild<QTcpSocket *>();
    QVERIFY(soket);
    int deneme = 0;
    connect(soket, &QAbstractSocket::stateChanged, this, [&deneme](QAbstractSocket::SocketState durum) {
      if (durum == QAbstractSocket::ConnectingState)
        ++deneme;
    });
    for (int dakika = 0; dakika < 10; ++dakika)
      kanal.CanliTut();
    QCOMPARE(deneme, 10);
    QCOMPARE(soket->state(), QAbstractSocket::UnconnectedState);

    QVERIFY(servis.dinleyici.listen(QHostAddress::LocalHost, port));
    kanal.CanliTut();
    QCOMPARE(deneme, 11);
    QVERIFY(servis.yeniBaglanti());
    QCOMPARE(servis.satirOku(), "BAYI01.t1.v" + Versiyon + "\r\n");
  }

  // An unreadable settings file or an unknown host leaves the channel closed, unnoticed.
  void hostHatasiYutulur() {
    const TProgramUser k = Musteri(QStringLiteral("BAYI01"), 1);
    TVarlikKanali bozukAyar(k, []() -> QString { throw AyarHatasi(QStringLiteral("Invalid file format")); });
    bozukAyar.CanliTut();
    bozukAyar.AppUserKontrol();
    TVarlikKanali bosHost(k, [] { return QString(); });
    bosHost.CanliTut();
    QCOMPARE(bosHost.findChild<QTcpSocket *>()->state(), QAbstractSocket::UnconnectedState);
  }

  void kapatinceBaglantiKapanir() {
    const TProgramUser k = Musteri(QStringLiteral("BAYI01"), 1);
    Servis servis;
    TVarlikKanali kanal(k, [] { return Yerel; }, servis.port());
    kanal.AppUserKontrol();
    QVERIFY(servis.yeniBaglanti());
    QCOMPARE(servis.satirOku(), "BAYI01.t1.v" + Versiyon + "\r\n");
    kanal.Kapat();
    QCOMPARE(kanal.findChild<QTcpSocket *>()->state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(servis.baglanti->state(), QAbstractSocket::UnconnectedState);
  }
};

QTEST_GUILESS_MAIN(VarlikKanaliTest)
#include "VarlikKanaliTest.moc"
