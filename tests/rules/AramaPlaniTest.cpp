/*
 * Tests the search rules case by case from the shared tables: splitting a search text into
 * dictionary-corrected words, whether a part's codes and name hold those words, the stock-state
 * mapping, the index tags, and the whole search plan built from the criteria. Every slot that
 * needs the dictionary rebuilds it from SozlukSatirlari through ornekSozluk. A plan mismatch
 * prints through the toString below.
 */
#include "rules/AramaPlani.h"
#include "rules/KuralVakalari.h"

#include <QTest>

namespace {
// Converts each table pair into a SozlukSatiri in table order. The order matters because a wrong
// word keeps the first right word it was given.
AramaSozlugu ornekSozluk() {
  QList<SozlukSatiri> satirlar;
  for (const auto &[dogru, yanlislar] : SozlukSatirlari)
    satirlar.append({dogru, yanlislar});
  return aramaSozlugu(satirlar);
}
} // namespace

Q_DECLARE_METATYPE(PlanKriterleri)
Q_DECLARE_METATYPE(AramaPlani)

// Found by QCOMPARE through the plan's own namespace, to show a mismatch field by field.
char *toString(const AramaPlani &p) {
  // QTest releases the returned buffer itself, so the text is copied onto the heap with qstrdup.
  // The bool kisa is printed as 1 or 0.
  return qstrdup(qPrintable(QStringLiteral("metin=%1 ifade=%2 kisa=%3 durum=%4")
                                .arg(p.metin, p.ifade, p.kisa ? QStringLiteral("1") : QStringLiteral("0"), p.durum)));
}

class AramaPlaniTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void kelimeler_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("beklenen");
    // The expected words are split with SkipEmptyParts, so the empty case becomes an empty list
    // rather than a list holding one empty string.
    for (const KelimeVakasi &v : KelimeVakalari)
      QTest::newRow(v.vaka) << v.metin << v.beklenen.split(u' ', Qt::SkipEmptyParts);
  }

  void kelimeler() {
    QFETCH(QString, metin);
    QFETCH(QStringList, beklenen);
    QCOMPARE(aramaKelimeleri(metin, ornekSozluk()), beklenen);
  }

  void uyum_data() {
    QTest::addColumn<QStringList>("kelimeler");
    QTest::addColumn<QString>("kodlar");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("beklenen");
    for (const UyumVakasi &v : UyumVakalari)
      QTest::newRow(v.vaka) << v.kelimeler << v.kodlar << v.ad << v.beklenen;
  }

  void uyum() {
    QFETCH(QStringList, kelimeler);
    QFETCH(QString, kodlar);
    QFETCH(QString, ad);
    QFETCH(bool, beklenen);
    QCOMPARE(kelimelerUyar(kelimeler, kodlar, ad), beklenen);
  }

  void stokDurumlari() {
    // These cases are not data-driven. The failing input is passed as the message, and the loop
    // stops at the first mismatch.
    for (const auto &[deger, durum] : StokDurumuVakalari)
      QVERIFY2(stokDurumu(deger) == durum, qPrintable(deger));
  }

  void etiketler_data() {
    QTest::addColumn<QString>("onek");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("beklenen");
    for (const EtiketVakasi &v : EtiketVakalari)
      QTest::newRow(v.vaka) << v.onek << v.deger << v.beklenen;
  }

  void etiketler() {
    QFETCH(QString, onek);
    QFETCH(QString, deger);
    QFETCH(QString, beklenen);
    QCOMPARE(etiket(onek, deger), beklenen);
  }

  void plan_data() {
    QTest::addColumn<PlanKriterleri>("kriterler");
    QTest::addColumn<AramaPlani>("beklenen");
    // The case's flat fields are handed to PlanKriterleri and AramaPlani in aggregate order, so
    // they must follow those structs' member order.
    for (const PlanVakasi &v : PlanVakalari)
      QTest::newRow(v.vaka) << PlanKriterleri{v.metin,     v.marka,     v.anaGrup,  v.altGrup1, v.aracMarka,
                                              v.aracModel, v.stokDurum, v.kampanya, v.yeni}
                            << AramaPlani{v.planMetni, v.ifade, v.kisa, v.durum};
  }

  void plan() {
    QFETCH(PlanKriterleri, kriterler);
    QFETCH(AramaPlani, beklenen);
    // Compared field by field. On a mismatch QCOMPARE prints both plans through toString.
    QCOMPARE(aramaPlani(kriterler, ornekSozluk()), beklenen);
  }
};

QTEST_GUILESS_MAIN(AramaPlaniTest)
#include "AramaPlaniTest.moc"
