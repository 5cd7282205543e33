/*
 * Tests two small windows: TfrmPreloader, the frameless always-on-top wait box, and TfrmTransfer,
 * which probes a service port and an SQL port when it is built and shows an on or off picture for
 * each. PortlariDene, the probe underneath, is checked on its own with one listening and one
 * closed loopback port.
 */
#include "session/TfrmPreloader.h"
#include "session/TfrmTransfer.h"

#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

namespace {

// A local port number nobody listens on.
quint16 KapaliPort() {
  // Listening without a port lets the system choose a free one. gecici closes when the function
  // returns, so nothing accepts on the returned number afterwards.
  QTcpServer gecici;
  gecici.listen(QHostAddress::LocalHost);
  return gecici.serverPort();
}

bool Gorunur(const QWidget &pencere, const char *ad) {
  const auto *resim = pencere.findChild<QLabel *>(QLatin1String(ad));
  // A picture counts as shown only if the named label exists, is not hidden and holds a pixmap.
  return resim && !resim->isHidden() && !resim->pixmap().isNull();
}

} // namespace

class PencerelerTest : public QObject {
  Q_OBJECT

private slots:
  void bekleyinPenceresi() {
    TfrmPreloader pencere;
    QVERIFY(pencere.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(pencere.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(pencere.size(), QSize(179, 42));
    const auto *metin = pencere.findChild<QLabel *>();
    QVERIFY(metin);
    QCOMPARE(metin->text(), QStringLiteral("Lütfen Bekleyin..."));
    pencere.Goster();
    QVERIFY(pencere.isVisible());
    pencere.Gizle();
    QVERIFY(!pencere.isVisible());
  }

  void portlariDene() {
    QTcpServer acik;
    QVERIFY(acik.listen(QHostAddress::LocalHost));
    const int kapali = KapaliPort();
    // The service port comes first and the SQL port second, so swapping the open and closed ports
    // swaps the servis and sql results.
    const PortDurumu birinci = PortlariDene(QStringLiteral("127.0.0.1"), acik.serverPort(), kapali);
    QVERIFY(birinci.servis);
    QVERIFY(!birinci.sql);
    const PortDurumu ikinci = PortlariDene(QStringLiteral("127.0.0.1"), kapali, acik.serverPort());
    QVERIFY(!ikinci.servis);
    QVERIFY(ikinci.sql);
  }

  void portKontrolPenceresi_data() {
    QTest::addColumn<bool>("sqlAcik");
    QTest::newRow("açık") << true;
    QTest::newRow("kapalı") << false;
  }
  void portKontrolPenceresi() {
    QFETCH(bool, sqlAcik);
    QTcpServer sunucu;
    QVERIFY(sunucu.listen(QHostAddress::LocalHost));
    const int port = sqlAcik ? sunucu.serverPort() : KapaliPort();
    // The probe runs in the constructor, so the pictures can be checked before show is called.
    TfrmTransfer pencere(QStringLiteral("127.0.0.1"), port);
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Port Kontrol"));
    QCOMPARE(Gorunur(pencere, "imgSQLON"), sqlAcik);
    QCOMPARE(Gorunur(pencere, "imgSQLOFF"), !sqlAcik);
    // The service port of this machine may or may not answer; exactly one picture shows.
    QVERIFY(Gorunur(pencere, "imgNUVON") != Gorunur(pencere, "imgNUVOFF"));

    pencere.show();
    const auto dugmeler = pencere.findChildren<QPushButton *>();
    QCOMPARE(dugmeler.size(), 1);
    QCOMPARE(dugmeler.first()->text(), QStringLiteral("Tamam"));
    QTest::mouseClick(dugmeler.first(), Qt::LeftButton);
    QVERIFY(!pencere.isVisible());
  }
};

QTEST_MAIN(PencerelerTest)
#include "PencerelerTest.moc"
