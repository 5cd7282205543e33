/*
 * Checks the program's money rule directly. It covers line amounts for each ParaVakalari case,
 * document totals and their general discount and per-rate VAT parts for BelgeVakalari, and the
 * double-to-decimal boundary Ondalik::dbden. It also covers refusals of NaN and oversized values,
 * and birimFiyatBasamagi. Expected doubles become Kurus through k, and both sides are compared as
 * two-decimal text.
 */
#include "rules/Para.h"
#include "core/Hatalar.h"
#include "rules/KuralVakalari.h"

#include <QTest>

namespace {
// Rounds the TL amount times 100 to the nearest whole kuruş, e.g. 0.13 → 13.
Kurus k(double tl) { return Kurus::ham(qRound64(tl * 100)); }

QString metin(Kurus t) { return QString::number(double(t.kurus()) / 100, 'f', 2); }

TutarSatiri satir(const ParaVakasi &v) { return {v.miktar, v.fiyat, v.iskonto, v.kdvOrani}; }
} // namespace

class ParaTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void satirTutari_data() {
    QTest::addColumn<int>("vaka");
    for (int i = 0; i < ParaVakalari.size(); ++i)
      QTest::newRow(ParaVakalari.at(i).vaka) << i;
  }
  void satirTutari() {
    QFETCH(int, vaka);
    const ParaVakasi &v = ParaVakalari.at(vaka);
    // This call passes the case's three general discounts, so net includes them.
    const SatirTutari t = ::satirTutari(satir(v), v.genel);
    QCOMPARE(metin(t.brut), metin(k(v.brut)));
    QCOMPARE(metin(t.satirNet), metin(k(v.satirNet)));
    QCOMPARE(metin(t.net), metin(k(v.net)));
    QCOMPARE(metin(t.kdv), metin(k(v.kdv)));
  }

  void belgeToplami_data() {
    QTest::addColumn<int>("vaka");
    for (int i = 0; i < BelgeVakalari.size(); ++i)
      QTest::newRow(BelgeVakalari.at(i).vaka) << i;
  }
  void belgeToplami() {
    QFETCH(int, vaka);
    const BelgeVakasi &v = BelgeVakalari.at(vaka);
    QVector<TutarSatiri> satirlar;
    // Document cases have no line discounts, so each line gets an empty discount array.
    for (const auto &[miktar, fiyat, oran] : v.satirlar)
      satirlar.append({miktar, fiyat, {}, oran});
    const BelgeToplami t = ::belgeToplami(satirlar, v.genel);
    QCOMPARE(metin(t.brut), metin(k(v.brut)));
    QCOMPARE(metin(t.genelIskonto), metin(k(v.genelIskonto)));
    QCOMPARE(metin(t.net), metin(k(v.net)));
    QCOMPARE(metin(t.kdv), metin(k(v.kdv)));
    for (int i = 0; i < 3; ++i)
      QCOMPARE(metin(t.genelIskontolar[size_t(i)]), metin(k(v.genelParcalari[size_t(i)])));
    QCOMPARE(t.kdvOranlari.size(), size_t(v.kdvOranlari.size()));
    for (const auto &[oran, kdv] : v.kdvOranlari)
      QCOMPARE(metin(t.kdvOranlari.at(Ondalik::dbden(oran).olcekli())), metin(k(kdv)));
    // Every part adds up to the totals as the rule promises.
    QCOMPARE(t.brut - t.iskonto(), t.net);
    // The three general parts must sum exactly to the whole, e.g. 0.32 + 0.13 + 0 = 0.45.
    QCOMPARE(t.genelIskontolar[0] + t.genelIskontolar[1] + t.genelIskontolar[2], t.genelIskonto);
  }

  // The boundary where a real column's value becomes a decimal.
  void dbden_data() {
    QTest::addColumn<double>("deger");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("kuruşlu fiyat") << 139.57 << "139.57000000";
    QTest::newRow("ikilikte kesir") << 0.1 + 0.2 << "0.30000000";
    QTest::newRow("ilk iskontonun yüz binde biri") << 12.5 / 100000 * 100000 << "12.50000000";
    QTest::newRow("üslü küçük sayı") << 1e-5 << "0.00001000";
    // A 5 in the ninth place rounds up at eight places.
    QTest::newRow("dokuzuncu basamak yarım") << 0.000000005 << "0.00000001";
    QTest::newRow("eksi") << -2.5 << "-2.50000000";
    QTest::newRow("büyük tutar") << 12345678901.25 << "12345678901.25000000";
  }
  void dbden() {
    QFETCH(double, deger);
    QFETCH(QString, beklenen);
    QCOMPARE(Ondalik::dbden(deger).metin(), beklenen);
    // Converting the decimal back to a double and in again must give the same decimal.
    QCOMPARE(Ondalik::dbden(Ondalik::dbden(deger).toDouble()), Ondalik::dbden(deger));
  }

  void sayiOlmayanReddedilir() {
    // Both NaN and 1e300 must throw ProgramHatasi instead of producing a decimal.
    QVERIFY_THROWS_EXCEPTION(ProgramHatasi, Ondalik::dbden(qQNaN()));
    QVERIFY_THROWS_EXCEPTION(ProgramHatasi, Ondalik::dbden(1e300));
    // Past what a line can hold: refused rather than wrapped around.
    QVERIFY_THROWS_EXCEPTION(ProgramHatasi, ::satirTutari({1e9, 1e9, {}, 20}));
  }

  void birimFiyatBasamagi_data() {
    QTest::addColumn<double>("birim");
    QTest::addColumn<double>("miktar");
    QTest::addColumn<double>("tutar");
    QTest::addColumn<int>("basamak");
    // Rows pair a unit price and quantity with an amount and the expected places. For example,
    // 139.57 × 5 = 697.85 misses 697.83, while 139.566 × 5 gives it, so the row expects 3.
    QTest::newRow("kuruşlu fiyat") << 100.0 << 3.0 << 300.0 << 2;
    QTest::newRow("iki basamak yetmez") << 139.566 << 5.0 << 697.83 << 3;
    QTest::newRow("üçte bir") << 1.0 / 3 << 3.0 << 1.00 << 3;
    QTest::newRow("çok miktar daha çok basamak ister") << 0.123456 << 10000.0 << 1234.56 << 6;
  }
  void birimFiyatBasamagi() {
    QFETCH(double, birim);
    QFETCH(double, miktar);
    QFETCH(double, tutar);
    QFETCH(int, basamak);
    QCOMPARE(::birimFiyatBasamagi(Ondalik::dbden(birim), miktar, k(tutar)), basamak);
  }
};

QTEST_GUILESS_MAIN(ParaTest)
#include "ParaTest.moc"
