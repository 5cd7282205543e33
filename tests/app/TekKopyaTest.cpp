/*
 * Tests TekKopya, which lets only one copy of the program run per install path. kaydol returns
 * true for the first copy and false for a second, and the refused copy makes the first one emit
 * oneGetirIstendi. A different path registers on its own, a destroyed copy frees its name, and on
 * Unix a socket file left behind with no listener is taken over.
 */
#include "app/TekKopya.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

class TekKopyaTest : public QObject {
  Q_OBJECT

  // Paths unique to this run, so parallel test runs never meet.
  static QString yol(const QString &klasor) {
    return QStringLiteral("/opt/b2b-test-%1/%2/b2b-siparis").arg(QCoreApplication::applicationPid()).arg(klasor);
  }

private slots:
  void ikinciKopyaIlkiniOneGetirir() {
    TekKopya ilk(yol(QStringLiteral("a")));
    QVERIFY(ilk.kaydol());
    QSignalSpy oneGetir(&ilk, &TekKopya::oneGetirIstendi);

    TekKopya ikinci(yol(QStringLiteral("a")));
    QVERIFY(!ikinci.kaydol());
    // The signal may arrive while the second kaydol is still running, so the count is checked
    // before waiting up to two seconds.
    QVERIFY(oneGetir.count() == 1 || oneGetir.wait(2000));

    // The folder part of the path selects the name, so "b" registers even while "a" is held.
    TekKopya baskaKlasor(yol(QStringLiteral("b")));
    QVERIFY(baskaKlasor.kaydol());
    // The 50 ms pause gives any stray signal from "b" time to arrive before the count is checked.
    QTest::qWait(50);
    QCOMPARE(oneGetir.count(), 1);
  }

  void kapananKopyadanSonraYenisiKaydolur() {
    {
      // The inner scope destroys ilk before yeni tries to register.
      TekKopya ilk(yol(QStringLiteral("c")));
      QVERIFY(ilk.kaydol());
    }
    TekKopya yeni(yol(QStringLiteral("c")));
    QVERIFY(yeni.kaydol());
    // A third copy is refused, which shows the freed name is now held by yeni.
    TekKopya sonraki(yol(QStringLiteral("c")));
    QVERIFY(!sonraki.kaydol());
  }

#ifdef Q_OS_UNIX
  // A copy that crashed leaves its socket file behind with nobody listening on it.
  void cokenKopyaninSoketiDevralinir() {
    TekKopya kopya(yol(QStringLiteral("d")));
    QString soketYolu;
    {
      // This server listens only to learn the full socket path for kopya's name.
      QLocalServer yer;
      QVERIFY(yer.listen(kopya.sunucuAdi()));
      soketYolu = yer.fullServerName();
    }
    const QByteArray yolBaytlari = QFile::encodeName(soketYolu);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    // The path must fit in sun_path with room left for the terminating zero, which the zeroed
    // adres supplies.
    QVERIFY(size_t(yolBaytlari.size()) < sizeof(adres.sun_path));
    memcpy(adres.sun_path, yolBaytlari.constData(), size_t(yolBaytlari.size()));
    const int soket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(soket >= 0);
    // The socket is bound and then closed without being unlinked or listened on. This leaves the
    // file on disk with nobody behind it, as a crashed copy would.
    QCOMPARE(::bind(soket, reinterpret_cast<sockaddr *>(&adres), sizeof(adres)), 0);
    ::close(soket);
    QVERIFY(QFileInfo::exists(soketYolu));

    // Despite the leftover file, kopya registers, and the name is then really held, so a second
    // copy is refused.
    QVERIFY(kopya.kaydol());
    TekKopya ikinci(yol(QStringLiteral("d")));
    QVERIFY(!ikinci.kaydol());
  }
#endif
};

QTEST_GUILESS_MAIN(TekKopyaTest)
#include "TekKopyaTest.moc"
