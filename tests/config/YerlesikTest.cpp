/*
 * Checks that the values compiled into the build decipher to the plain values in the Degerler
 * section of the input file named by B2B_DEGERLER_GIRDI. It also checks that the email password
 * and the POS key are not held as they were typed.
 */
#include "config/Ayarlar.h"
#include "config/Sifreleme.h"
#include "config/TProperties.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class YerlesikTest : public QObject {
  Q_OBJECT

private slots:
  void derlemeDegerleriGirdiyiVerir() {
    const QFileInfo girdi(QStringLiteral(B2B_DEGERLER_GIRDI));
    // Reads one key of the input file's Degerler section, giving a null QString when the key is
    // absent.
    const auto duz = [&girdi](const char *anahtar) {
      return IniOku(girdi.absolutePath(), girdi.fileName(), QStringLiteral("Degerler"), QLatin1String(anahtar),
                    QString());
    };

    QTemporaryDir klasor;
    // The folder has no settings file, so the constructor writes the second fixed address;
    // HostName is therefore compared with Host2.
    TProperties ayarlar(YerlesikDegerler::Derleme(), klasor.path());
    QCOMPARE(ayarlar.VeritabaniKullanicisi(), duz("VeritabaniKullanici"));
    QCOMPARE(ayarlar.VeritabaniSifresi(), duz("VeritabaniSifresi"));
    QCOMPARE(ayarlar.VeritabaniAdi(), duz("VeritabaniAdi"));
    // FProgramKey is stored in its Kodla form, so KodCoz returns the plain key.
    QCOMPARE(KodCoz(ayarlar.FProgramKey), duz("ProgramAnahtari"));
    QCOMPARE(ayarlar.EpostaSifresi(), duz("EpostaSifresi"));
    QCOMPARE(ayarlar.PosAnahtari(), duz("PosAnahtari"));
    // Like every other secret of the build, neither is in the program as it is typed.
    QVERIFY(ayarlar.FEmailPass != duz("EpostaSifresi") && ayarlar.FEmailPass != Kodla(duz("EpostaSifresi")));
    QVERIFY(ayarlar.FPOSKey != duz("PosAnahtari"));
    QCOMPARE(ayarlar.Motor(), duz("Motor"));
    QCOMPARE(ayarlar.HostName(), duz("Host2"));
    QCOMPARE(ayarlar.Port(), duz("Port").toInt());
  }
};

QTEST_GUILESS_MAIN(YerlesikTest)
#include "YerlesikTest.moc"
