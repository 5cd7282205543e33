/*
 * Qt Test cases for the user-interface helpers: amount-to-words conversion with its output modes
 * and the inputs it rejects, the Turkish letter mapping, in-place character replacement, and
 * filling a combo box from a two-column result set. Each data-driven pair relies on Qt calling the
 * _data slot first and then running the test slot once for every row it added.
 */
#include "core/Hatalar.h"
#include "core/ResultSet.h"
#include "ui/HarfCevir.h"
#include "ui/KodTanimDoldur.h"
#include "ui/TutarYazi.h"

#include <QComboBox>
#include <QTest>

#include <limits>

class YardimcilarTest : public QObject {
  Q_OBJECT

private slots:
  void tutarYazi_data() {
    QTest::addColumn<double>("tutar");
    QTest::addColumn<int>("mod");
    QTest::addColumn<QString>("yazi");
    // Mode 0 writes the lira words, then " / ", then the kuruş words. Each part ends in .TL or .KR
    // and the whole string ends in a space. Zero lira or zero kuruş leaves nothing before its
    // unit, as the rows for 0.07 and 0.0 expect.
    QTest::newRow("lira ve kuruş") << 1234.5 << 0 << "BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR ";
    QTest::newRow("iki milyon bin") << 2001000.0 << 1 << "İKİMİLYONBİN.TL ";
    QTest::newRow("lirası yok") << 0.07 << 0 << ".TL / YEDİ.KR ";
    QTest::newRow("sıfır") << 0.0 << 0 << ".TL / .KR ";
    QTest::newRow("yüz") << 100.0 << 1 << "YÜZ.TL ";
    QTest::newRow("bin") << 1000.0 << 1 << "BİN.TL ";
    QTest::newRow("bin yüz") << 1100.0 << 1 << "BİNYÜZ.TL ";
    QTest::newRow("bin bir") << 1001.0 << 1 << "BİNBİR.TL ";
    QTest::newRow("on bir") << 11.0 << 1 << "ONBİR.TL ";
    QTest::newRow("yirmi bir bin") << 21000.0 << 1 << "YİRMİBİRBİN.TL ";
    QTest::newRow("yüz bir bin") << 101000.0 << 1 << "YÜZBİRBİN.TL ";
    // BİR is kept before MİLYON and MİLYAR, while the rows for 1000, 1001 and 21000 expect BİN
    // with no BİR in front of it.
    QTest::newRow("bir milyon BİR'ini korur") << 1000000.0 << 1 << "BİRMİLYON.TL ";
    QTest::newRow("bir milyar bin") << 1000001000.0 << 1 << "BİRMİLYARBİN.TL ";
    QTest::newRow("bir trilyon") << 1e12 << 1 << "BİRTRİLYON.TL ";
    // The largest amount accepted is 10^15 − 1; the error rows begin at 10^15.
    QTest::newRow("en büyük tutar") << 999999999999999.0 << 1
                                    << "DOKUZYÜZDOKSANDOKUZTRİLYONDOKUZYÜZDOKSANDOKUZMİLYARDOKUZYÜZDOKSANDOKUZMİLYON"
                                       "DOKUZYÜZDOKSANDOKUZBİNDOKUZYÜZDOKSANDOKUZ.TL ";
    QTest::newRow("yarım lira kuruşu") << 0.5 << 2 << "ELLİ.KR ";
    // Kuruş comes from the first two decimals only, so 12.345 gives 34 and not 35.
    QTest::newRow("üçüncü ondalık yuvarlanmaz") << 12.345 << 2 << "OTUZDÖRT.KR ";
    // As a double, 0.1 + 0.2 is slightly above 0.3, and it must still come out as thirty kuruş.
    QTest::newRow("kayan nokta artığı") << 0.1 + 0.2 << 2 << "OTUZ.KR ";
    QTest::newRow("çok küçük tutar") << 1e-7 << 0 << ".TL / .KR ";
    QTest::newRow("kuruş modunda lira yazılmaz") << 205.05 << 2 << "BEŞ.KR ";
    // A mode other than 0, 1 or 2 gives an empty string rather than an error.
    QTest::newRow("bilinmeyen mod") << 5.0 << 3 << "";
  }
  void tutarYazi() {
    QFETCH(double, tutar);
    QFETCH(int, mod);
    QFETCH(QString, yazi);
    QCOMPARE(TutarYazi(tutar, mod), yazi);
  }

  void tutarYaziHatalari_data() {
    QTest::addColumn<double>("tutar");
    QTest::newRow("eksi") << -0.01;
    QTest::newRow("10^15") << 1e15;
    // This value is below 10^15 yet is expected to fail, because rounded to 15 significant digits
    // it becomes 10^15.
    QTest::newRow("15 basamakta 10^15'e yuvarlanan") << 999999999999999.9;
    QTest::newRow("sonsuz") << std::numeric_limits<double>::infinity();
    QTest::newRow("sayı değil") << std::numeric_limits<double>::quiet_NaN();
  }
  void tutarYaziHatalari() {
    QFETCH(double, tutar);
    // The test passes only when a ProgramHatasi is thrown whose message starts with the
    // conversion-error prefix; returning without a throw reaches QFAIL.
    try {
      TutarYazi(tutar, 0);
      QFAIL("no conversion error");
    } catch (const ProgramHatasi &hata) {
      QVERIFY2(hata.mesaj().startsWith(QStringLiteral("Dönüştürme hatası")), qPrintable(hata.mesaj()));
    }
  }

  void trHarfCevir() {
    QCOMPARE(TrHarfCevir(QStringLiteral("Şş İı Ğğ")), QStringLiteral("þÞ Ýý Ðð"));
    // Only those six change: the plain I and i and the other Turkish letters stay.
    QCOMPARE(TrHarfCevir(QStringLiteral("Ii ÇçÖöÜü O'NEIL")), QStringLiteral("Ii ÇçÖöÜü O'NEIL"));
  }

  void harfDegistir() {
    QString metin = QStringLiteral("12.345.678");
    HarfDegistir(metin, u'.', u',');
    QCOMPARE(metin, QStringLiteral("12,345,678"));
  }

  void kodTanimDoldur() {
    QComboBox secici;
    secici.addItem(QStringLiteral("eski"), QStringLiteral("X"));
    // The old item must be cleared, leaving two items and not three. Columns are taken by
    // position: the first becomes item data and the second item text. The second row shows a
    // numeric code turned into the string "2" and a null name turned into empty text.
    KodTanimDoldur(secici, ResultSet({QStringLiteral("PLASIYER_KODU"), QStringLiteral("PLASIYER_ADI")},
                                     {{QStringLiteral("P01"), QStringLiteral("Ahmet Yılmaz")}, {2, QVariant()}}));
    QCOMPARE(secici.count(), 2);
    QCOMPARE(secici.itemText(0), QStringLiteral("Ahmet Yılmaz"));
    QCOMPARE(secici.itemData(0).toString(), QStringLiteral("P01"));
    QCOMPARE(secici.itemText(1), QString());
    QCOMPARE(secici.itemData(1).toString(), QStringLiteral("2"));

    // A result set with only one column is rejected with ProgramHatasi.
    QVERIFY_THROWS_EXCEPTION(ProgramHatasi,
                             KodTanimDoldur(secici, ResultSet({QStringLiteral("KOD")}, {{QStringLiteral("A")}})));
  }
};

QTEST_MAIN(YardimcilarTest)
#include "YardimcilarTest.moc"
