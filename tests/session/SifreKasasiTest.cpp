#include "session/SifreKasasi.h"

#include <QTest>

// The credential store belongs to the desktop session; a build machine often has none.
class SifreKasasiTest : public QObject {
  Q_OBJECT

private slots:
  void saklaOkuSil() {
    const QString kod = QStringLiteral("b2b-test-kullanicisi");
    const QString sifre = QStringLiteral("deneme-ğüş-%1").arg(QCoreApplication::applicationPid());

    if (!SifreyiSakla(kod, sifre)) {
      // Without a store nothing is remembered, and nothing is made up either.
      QCOMPARE(SifreyiOku(kod), std::optional<QString>());
      QSKIP("No credential store answers on this machine (no secret service on the session bus), "
            "so saving and reading a password back cannot be checked here.");
    }
    QCOMPARE(SifreyiOku(kod), std::optional<QString>(sifre));
    SifreyiSil(kod);
    QCOMPARE(SifreyiOku(kod), std::optional<QString>());
  }
};

QTEST_GUILESS_MAIN(SifreKasasiTest)
#include "SifreKasasiTest.moc"
