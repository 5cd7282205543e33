#include "TProperties.h"
#include "Ayarlar.h"
#include "Hatalar.h"
#include "TestDegerleri.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QString Oku(const QTemporaryDir &klasor, const QString &anahtar) {
  return IniOku(klasor.path(), AyarDosyasi, QStringLiteral("Connect"), anahtar, QStringLiteral("<yok>"));
}

void Yaz(const QTemporaryDir &klasor, const QString &anahtar, const QString &deger) {
  QVERIFY(IniYaz(klasor.path(), AyarDosyasi, QStringLiteral("Connect"), anahtar, deger));
}

} // namespace

class TPropertiesTest : public QObject {
  Q_OBJECT

private slots:
  void hostZorlanir_data() {
    const YerlesikDegerler d = TestYerlesikDegerleri();
    QTest::addColumn<QString>("onceki");
    QTest::addColumn<QString>("sonraki");
    QTest::newRow("yok") << QString() << d.HostSabit2;
    QTest::newRow("ilk sabit kalır") << d.HostSabit1 << d.HostSabit1;
    QTest::newRow("başka adres") << AyarKodla(QStringLiteral("127.0.0.9"), TestAnahtarMetni()) << d.HostSabit2;
    QTest::newRow("bozuk") << QStringLiteral("bozuk") << d.HostSabit2;
  }
  void hostZorlanir() {
    QFETCH(QString, onceki);
    QFETCH(QString, sonraki);
    QTemporaryDir klasor;
    if (!onceki.isNull())
      Yaz(klasor, QStringLiteral("Host"), onceki);
    const TProperties ayarlar(TestYerlesikDegerleri(), klasor.path());
    QCOMPARE(Oku(klasor, QStringLiteral("Host")), sonraki);
  }

  void yerelBaglantiAdresiDegistirir() {
    QTemporaryDir klasor;
    const YerlesikDegerler d = TestYerlesikDegerleri();
    Yaz(klasor, QStringLiteral("Host"), d.HostSabit1);
    Yaz(klasor, QStringLiteral("Host_Local"), AyarKodla(QStringLiteral("127.0.0.5"), TestAnahtarMetni()));
    TProperties ayarlar(d, klasor.path());
    QCOMPARE(ayarlar.HostName(), QStringLiteral("127.0.0.1"));
    ayarlar.setLocalConnection(true);
    QVERIFY(ayarlar.LocalConnection());
    QCOMPARE(ayarlar.HostName(), QStringLiteral("127.0.0.5"));
    QCOMPARE(ayarlar.ServisHost(), QStringLiteral("127.0.0.5"));
  }

  void cozulemeyenAdresHemenGorunur() {
    QTemporaryDir klasor;
    Yaz(klasor, QStringLiteral("Host_Local"), QStringLiteral("bozuk"));
    TProperties ayarlar(TestYerlesikDegerleri(), klasor.path());
    QVERIFY_THROWS_EXCEPTION(AyarHatasi, ayarlar.setLocalConnection(true));
  }

  void eksikYerelAdresBos() {
    QTemporaryDir klasor;
    TProperties ayarlar(TestYerlesikDegerleri(), klasor.path());
    ayarlar.setLocalConnection(true);
    QCOMPARE(ayarlar.HostName(), QString());
  }

  void port_data() {
    QTest::addColumn<QString>("kayitli");
    QTest::addColumn<int>("port");
    QTest::newRow("yok: yerleşik varsayılan") << QString() << 1433;
    QTest::newRow("kayıtlı") << AyarKodla(QStringLiteral("2544"), TestAnahtarMetni()) << 2544;
  }
  void port() {
    QFETCH(QString, kayitli);
    QFETCH(int, port);
    QTemporaryDir klasor;
    if (!kayitli.isNull())
      Yaz(klasor, QStringLiteral("Port"), kayitli);
    QCOMPARE(TProperties(TestYerlesikDegerleri(), klasor.path()).Port(), port);
  }

  void portSayiDegil_data() {
    QTest::addColumn<QString>("kayitli");
    QTest::newRow("sayı değil") << AyarKodla(QStringLiteral("14x3"), TestAnahtarMetni());
    QTest::newRow("boş") << QString(QLatin1String(""));
  }
  void portSayiDegil() {
    QFETCH(QString, kayitli);
    QTemporaryDir klasor;
    Yaz(klasor, QStringLiteral("Port"), kayitli);
    const TProperties ayarlar(TestYerlesikDegerleri(), klasor.path());
    QVERIFY_THROWS_EXCEPTION(AyarHatasi, ayarlar.Port());
  }

  void yerlesikDegerlerCozulur() {
    QTemporaryDir klasor;
    const TProperties ayarlar(TestYerlesikDegerleri(), klasor.path());
    QCOMPARE(ayarlar.AnahtarMetni(), TestAnahtarMetni());
    QCOMPARE(ayarlar.VeritabaniKullanicisi(), QStringLiteral("kullanici"));
    QCOMPARE(ayarlar.VeritabaniSifresi(), QStringLiteral("gizli-parola"));
    QCOMPARE(ayarlar.VeritabaniAdi(), QStringLiteral("SIRKET2024"));
    QCOMPARE(ayarlar.EpostaSifresi(), QStringLiteral("eposta-sifre"));
    QCOMPARE(ayarlar.PosAnahtari(), QStringLiteral("PosKey1"));
    QCOMPARE(ayarlar.FCompanyWeb, QStringLiteral("https://www.example.com/"));
    QCOMPARE(ayarlar.Motor(), QStringLiteral("mssql"));
  }
};

QTEST_GUILESS_MAIN(TPropertiesTest)
#include "TPropertiesTest.moc"
