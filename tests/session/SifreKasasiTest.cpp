#include "SifreKasasi.h"

#include <QTest>

// Whether this machine has a credential store is not known in advance: the store may
// refuse everything, but it must never hand back a password that was not saved.
class SifreKasasiTest : public QObject {
  Q_OBJECT

private slots:
  void saklaOkuSil() {
    const QString kod = QStringLiteral("b2b-test-kullanicisi");
    const QString sifre = QStringLiteral("deneme-ğüş-%1").arg(QCoreApplication::applicationPid());

    const bool saklandi = SifreyiSakla(kod, sifre);
    const std::optional<QString> okunan = SifreyiOku(kod);
    QVERIFY(!okunan || *okunan == sifre);
    if (saklandi)
      QCOMPARE(okunan, std::optional<QString>(sifre));

    SifreyiSil(kod);
    QCOMPARE(SifreyiOku(kod), std::optional<QString>());
  }
};

QTEST_GUILESS_MAIN(SifreKasasiTest)
#include "SifreKasasiTest.moc"
