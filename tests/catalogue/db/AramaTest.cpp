/*
 * Checks the catalogue search procedure through KatalogFikstur's ara and kodlar helpers. It covers
 * text matching with Turkish letter folding, dropped separators and the spelling dictionary,
 * result order, paged windows, each filter criterion, index upkeep after edits, and the
 * af_AramaNormal function itself. The read-only tests share one catalogue filled once in
 * initTestCase. The two tests that change rows each build and fill their own TestVeritabani, so
 * the shared one stays as filled. Rows are written through the sahip() connection and searched
 * through db().
 */
#include "catalogue/db/KatalogFikstur.h"
#include "db/Statement.h"
#include "support/TestVeritabani.h"

#include <QTest>
#include <memory>

using KatalogFikstur::ara;
using KatalogFikstur::kodlar;
using KatalogFikstur::Kriter;

namespace {
// Takes the list by value and returns it sorted, for comparisons where order does not matter.
QStringList sirali(QStringList liste) {
  liste.sort();
  return liste;
}

// Builds criteria with only the search text set; every other field keeps its default.
Kriter metinle(const QString &metin) {
  Kriter k;
  k.metin = metin;
  return k;
}
} // namespace

class AramaTest : public QObject {
  Q_OBJECT

private:
  // The searches only read, so they share one catalogue.
  std::unique_ptr<TestVeritabani> v;

private Q_SLOTS:
  // Runs once before the first slot; the fixture is written through the owner connection.
  void initTestCase() {
    v = std::make_unique<TestVeritabani>();
    KatalogFikstur::doldur(v->sahip());
  }
  void cleanupTestCase() { v.reset(); }

  // Each row gives a search text and the full set of stock codes it must find, compared without
  // regard to order.
  void metinEslesmesi_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("küçük harf, adın bir parçası") << "balata" << QStringList{"KVB-100", "KVB-1001"};
    QTest::newRow("Türkçe harf katlanır") << "ŞAFT" << QStringList{"ANK-200", "ANK-201"};
    QTest::newRow("küçük Türkçe harfle") << "şaft kafası iç" << QStringList{"ANK-201"};
    QTest::newRow("sözcük sırası önemsiz") << "ön balata" << QStringList{"KVB-100"};
    QTest::newRow("boşluklar yok sayılır") << "havafiltresi" << QStringList{"DLF-401"};
    QTest::newRow("üretici no ayraçsız") << "4513208771" << QStringList{"KVB-100"};
    // Both sides drop their separators: "4513-208.77" folds to 451320877, a prefix of the part's
    // number 4513208771, as the folding rows at the end show for the same number.
    QTest::newRow("üretici no başka ayraçla") << "4513-208.77" << QStringList{"KVB-100"};
    QTest::newRow("üretici no ortası") << "1320" << QStringList{"KVB-100"};
    QTest::newRow("OEM no parçası") << "3x7-615" << QStringList{"KVB-100"};
    QTest::newRow("ikinci OEM no") << "8812208" << QStringList{"KVB-100"};
    QTest::newRow("kodların ortası") << "b-10" << QStringList{"KVB-100", "KVB-1001", "DLF-401", "O'NEIL-1"};
    // This text is expected to find nothing, even though 8812 appears in one of KVB-100's OEM
    // numbers.
    QTest::newRow("kodlar birbirine karışmaz") << "AA8812" << QStringList{};
    // Misspellings are corrected through the dictionary table; tasinanIzlenir shows its rows
    // mapping BALATE to BALATA.
    QTest::newRow("sözlük düzeltir") << "BALATE" << QStringList{"KVB-100", "KVB-1001"};
    QTest::newRow("sözlük, noktalı virgülle ayrılmış") << "amortizor" << QStringList{"O'NEIL-1"};
    QTest::newRow("sözlük başka sözcükle") << "blata arka" << QStringList{"KVB-1001"};
    QTest::newRow("kısa sözcük de aranır") << "kafası iç" << QStringList{"ANK-201"};
    // A two-letter text is matched only against the start of stock codes: "an" finds the ANK
    // codes, and "ar" finds nothing even though it occurs in part names.
    QTest::newRow("kısa metin kodun başıdır") << "an" << QStringList{"ANK-200", "ANK-201"};
    QTest::newRow("kısa metin addan bulmaz") << "ar" << QStringList{};
    QTest::newRow("tırnaklı kod") << "o'neil" << QStringList{"O'NEIL-1"};
    QTest::newRow("bulunmayan") << "XQZW" << QStringList{};
    // Signs alone fold to nothing: they are looked for as typed, never as wildcards.
    QTest::newRow("yüzde işareti joker değil") << "%" << QStringList{};
    QTest::newRow("alt çizgi joker değil") << "_" << QStringList{};
    QTest::newRow("yalnız işaret, olduğu gibi aranır") << "'" << QStringList{"O'NEIL-1"};
    // The percent signs around the text are dropped, so this finds what "balata" finds.
    QTest::newRow("metindeki yüzde yok sayılır") << "%balata%" << QStringList{"KVB-100", "KVB-1001"};
  }

  void metinEslesmesi() {
    QFETCH(QString, metin);
    QFETCH(QStringList, beklenen);
    // Compares sorted code lists.
    QCOMPARE(sirali(kodlar(ara(v->db(), metinle(metin)))), sirali(beklenen));
  }

  // Exact stock code, exact manufacturer's number, codes beginning with the text, then the
  // rest by name.
  void siralama() {
    QCOMPARE(kodlar(ara(v->db(), metinle("kvb 100"))), (QStringList{"KVB-100", "O'NEIL-1", "KVB-1001", "DLF-401"}));
    Kriter plasiyer = metinle("filtre");
    plasiyer.plasiyer = true;
    // With the salesperson flag, DLF-400 is found as well; the dealer search for "filtre" does not
    // return it.
    QCOMPARE(kodlar(ara(v->db(), plasiyer)), (QStringList{"DLF-401", "DLF-400"}));
  }

  // The windows of a list put together are the whole list, in its order, and each tells
  // the whole list's length.
  void pencereler_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("plasiyer");
    QTest::newRow("sıralı metin") << "kvb 100" << false;
    // A text that is a single sign, searched by a salesperson, gives a list ordered by name only.
    QTest::newRow("yalnız işaret, adla sıralı") << "-" << true;
  }

  void pencereler() {
    QFETCH(QString, metin);
    QFETCH(bool, plasiyer);
    Kriter k = metinle(metin);
    k.plasiyer = plasiyer;
    const ResultSet hepsi = ara(v->db(), k);
    // At least four rows make windows of 1 and 3 split the list into several pieces, and size 3
    // can leave a short last window.
    QVERIFY(hepsi.size() >= 4);
    for (const int boy : {1, 3}) {
      QStringList birlesik;
      // The start moves forward by the window size, and the loop stops only at the first empty
      // window.
      for (k.ilk = 0;; k.ilk += boy) {
        k.adet = boy;
        const ResultSet pencere = ara(v->db(), k);
        if (pencere.isEmpty())
          break;
        QVERIFY(pencere.size() <= boy);
        // The first row of every window carries the length of the whole unwindowed list.
        QCOMPARE(pencere.first().integer("toplam_satir"), hepsi.size());
        birlesik += kodlar(pencere);
      }
      QCOMPARE(birlesik, kodlar(hepsi));
    }
  }

  // alan names the criterion to set; a "+plasiyer" suffix also turns on the salesperson flag, and
  // a "+marka" suffix also sets the supplier to ANKORA.
  void kriterler_data() {
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("tedarikçi") << "marka" << "KVB" << "" << QStringList{"KVB-100", "KVB-1001"};
    QTest::newRow("tedarikçi ve metin") << "marka" << "ANKORA" << "kafası" << QStringList{"ANK-200", "ANK-201"};
    QTest::newRow("tedarikçi metni daraltır") << "marka" << "KVB" << "filtre" << QStringList{};
    QTest::newRow("ana grup %") << "anaGrup" << "01%" << "" << QStringList{"KVB-100", "KVB-1001"};
    QTest::newRow("ana grup ve kısa metin") << "anaGrup" << "08%" << "an" << QStringList{"ANK-200", "ANK-201"};
    QTest::newRow("alt grup") << "altGrup1" << "0302" << "" << QStringList{"DLF-401"};
    QTest::newRow("alt grup 2") << "altGrup2" << "X1" << "" << QStringList{"DLF-401"};
    QTest::newRow("araç markası") << "aracMarka" << "FORD" << "" << QStringList{"KVB-100", "KVB-1001"};
    QTest::newRow("araç markası ve metin") << "aracMarka" << "RENAULT" << "kafası iç" << QStringList{"ANK-201"};
    QTest::newRow("araç modeli") << "aracModel" << "FORD|FIESTA" << "" << QStringList{"KVB-1001"};
    QTest::newRow("araçsız marka") << "aracMarka" << "FIAT" << "" << QStringList{};
    QTest::newRow("S1 var") << "stokDurum" << "S1" << "" << QStringList{"KVB-100", "DLF-401", "O'NEIL-1"};
    QTest::newRow("S2 kritik") << "stokDurum" << "S2" << "" << QStringList{"KVB-1001"};
    QTest::newRow("S3 tedarikte") << "stokDurum" << "S3" << "" << QStringList{"ANK-200"};
    QTest::newRow("S4 siparişle") << "stokDurum" << "S4" << "" << QStringList{"ANK-201"};
    QTest::newRow("S5 yok") << "stokDurum" << "S5" << "" << QStringList{"TRX-300"};
    QTest::newRow("S6 arayınız, plasiyere") << "stokDurum+plasiyer" << "S6" << "" << QStringList{"DLF-400"};
    QTest::newRow("stok durumu ve metin") << "stokDurum" << "S1" << "filtre" << QStringList{"DLF-401"};
    // A single space filters nothing: seven of the eight fixture parts come back, all but DLF-400,
    // which only the salesperson search finds.
    QTest::newRow("tek boşluk süzmez") << "stokDurum" << " " << ""
                                       << QStringList{"KVB-100", "KVB-1001", "ANK-200", "ANK-201",
                                                      "TRX-300", "DLF-401",  "O'NEIL-1"};
    QTest::newRow("plasiyer bayiye kapalı parçayı görür")
        << "plasiyer" << "" << "filtre" << QStringList{"DLF-400", "DLF-401"};
    QTest::newRow("kampanya") << "kampanya" << "" << "" << QStringList{"ANK-200", "TRX-300"};
    QTest::newRow("kampanya ve metin") << "kampanya" << "" << "şaft" << QStringList{"ANK-200"};
    QTest::newRow("yeni ürün") << "yeni" << "" << "" << QStringList{"ANK-201"};
    QTest::newRow("muadil grubu") << "muadil" << "7" << "" << QStringList{"ANK-200", "ANK-201"};
    QTest::newRow("muadil grubu ve metin") << "muadil" << "7" << "dış" << QStringList{"ANK-200"};
    // The complementary criterion is a parenthesised list of quoted codes, given here as text.
    QTest::newRow("tamamlayıcı listesi") << "tamamlayici" << " ('KVB-100','KVB-1001')" << ""
                                         << QStringList{"KVB-100", "KVB-1001"};
    QTest::newRow("tamamlayıcı ve tedarikçi dışı")
        << "tamamlayici+marka" << " ('KVB-100','ANK-200')" << "" << QStringList{"ANK-200"};
    QTest::newRow("tamamlayıcıda tırnak iki kez") << "tamamlayici" << " ('O''NEIL-1')" << "" << QStringList{"O'NEIL-1"};
    // The statement inside the text is looked for as part of a code: only KVB-100 is found, and
    // the row count checked at the end of the slot proves no part was deleted.
    QTest::newRow("tamamlayıcıdan SQL çalışmaz")
        << "tamamlayici" << " ('KVB-100'); DELETE FROM tb_stoksabit; --')" << "" << QStringList{"KVB-100"};
    // The quoted condition is part of the code looked for, so no part matches.
    QTest::newRow("tamamlayıcıda koşul kodun parçası")
        << "tamamlayici" << " ('X'' OR ''1''=''1')" << "" << QStringList{};
  }

  void kriterler() {
    QFETCH(QString, alan);
    QFETCH(QString, deger);
    QFETCH(QString, metin);
    QFETCH(QStringList, beklenen);
    Kriter k = metinle(metin);
    if (alan == "marka")
      k.marka = deger;
    else if (alan == "anaGrup")
      k.anaGrup = deger;
    else if (alan == "altGrup1")
      k.altGrup1 = deger;
    else if (alan == "altGrup2")
      k.altGrup2 = deger;
    else if (alan == "aracMarka")
      k.aracMarka = deger;
    else if (alan == "aracModel")
      std::tie(k.aracMarka, k.aracModel) = std::pair(deger.section('|', 0, 0), deger.section('|', 1));
    else if (alan.startsWith("stokDurum"))
      k.stokDurum = deger;
    else if (alan == "kampanya")
      k.kampanya = true;
    else if (alan == "yeni")
      k.yeni = true;
    else if (alan == "muadil")
      k.muadil = deger;
    else if (alan.startsWith("tamamlayici"))
      k.tamamlayici = deger;
    // The salesperson flag is set only for alan values ending in "plasiyer", namely
    // "stokDurum+plasiyer" and "plasiyer".
    k.plasiyer = alan.endsWith("plasiyer");
    if (alan.endsWith("+marka"))
      k.marka = "ANKORA";
    QCOMPARE(sirali(kodlar(ara(v->db(), k))), sirali(beklenen));
    // After every row the fixture must still hold its eight parts.
    QCOMPARE(Statement(v->db(), "SELECT COUNT(*) AS n FROM tb_stoksabit").open().first().integer("n"), 8);
  }

  // The index follows the parts, their vehicles and campaigns as they change.
  void indeksDegisikligiIzler() {
    // A separate database, because this test changes rows that the shared catalogue must keep.
    TestVeritabani degisen;
    KatalogFikstur::doldur(degisen.sahip());
    Connection &db = degisen.db();
    Statement(degisen.sahip(), "UPDATE tb_stoksabit SET stok_adi = 'DEBRİYAJ BASKISI' WHERE stok_kodu = 'TRX-300'")
        .execute();
    // After the rename the new word finds TRX-300, and "seti" no longer finds any part.
    QCOMPARE(kodlar(ara(db, metinle("baskı"))), QStringList{"TRX-300"});
    QVERIFY(kodlar(ara(db, metinle("seti"))).isEmpty());

    // The new vehicle link makes TRX-300 show up for FIAT DOBLO, with the vehicle brand filled in
    // its row.
    Statement(degisen.sahip(), "INSERT INTO TB_STOKARAC VALUES ('TRX-300', 5)").execute();
    Kriter doblo;
    doblo.aracMarka = "FIAT";
    doblo.aracModel = "DOBLO";
    QCOMPARE(kodlar(ara(db, doblo)), QStringList{"TRX-300"});
    QCOMPARE(ara(db, doblo).first().text("arac_marka"), QString("FIAT"));

    // With ANK-200's campaign row gone, only TRX-300 is left under the campaign criterion.
    Statement(degisen.sahip(), "DELETE FROM TB_KAMPANYA WHERE STOK_KODU = 'ANK-200'").execute();
    Kriter kampanya;
    kampanya.kampanya = true;
    QCOMPARE(kodlar(ara(db, kampanya)), QStringList{"TRX-300"});

    // A deleted part drops out of the text search at once.
    Statement(degisen.sahip(), "DELETE FROM tb_stoksabit WHERE stok_kodu = 'KVB-1001'").execute();
    QCOMPARE(kodlar(ara(db, metinle("balata"))), QStringList{"KVB-100"});
  }

  // A vehicle or a campaign moved to another part, and a dictionary row changed, are
  // followed at once: the search finds the new part, and no longer the old one.
  void tasinanIzlenir() {
    TestVeritabani degisen;
    KatalogFikstur::doldur(degisen.sahip());
    Connection &db = degisen.db();
    // Moving FIESTA's link from KVB-1001 to DLF-401 makes the model search return only the new
    // part.
    Statement(degisen.sahip(), "UPDATE TB_STOKARAC SET STOK_KODU = 'DLF-401' WHERE STOK_KODU = 'KVB-1001'").execute();
    Kriter fiesta;
    fiesta.aracMarka = "FORD";
    fiesta.aracModel = "FIESTA";
    QCOMPARE(kodlar(ara(db, fiesta)), QStringList{"DLF-401"});
    QCOMPARE(ara(db, fiesta).first().text("arac_marka"), QString("FORD"));

    Statement(degisen.sahip(), "UPDATE TB_KAMPANYA SET STOK_KODU = 'KVB-100' WHERE STOK_KODU = 'TRX-300'").execute();
    Kriter kampanya;
    kampanya.kampanya = true;
    QCOMPARE(sirali(kodlar(ara(db, kampanya))), (QStringList{"ANK-200", "KVB-100"}));

    // BALATA's dictionary row now lists BALATE and BALATTA, so "balatta" finds both brake pads,
    // and "blata", which found KVB-1001 through the dictionary before, no longer finds any part.
    Statement(degisen.sahip(), "UPDATE tb_robot SET y_kelime = 'BALATE, BALATTA' WHERE d_kelime = 'BALATA'").execute();
    QCOMPARE(sirali(kodlar(ara(db, metinle("balatta")))), (QStringList{"KVB-100", "KVB-1001"}));
    QVERIFY(kodlar(ara(db, metinle("blata"))).isEmpty());
  }

  // Pairs of raw text and the form af_AramaNormal must produce: upper case, Turkish and other
  // accented letters reduced to plain letters, separators removed.
  void katlama_data() {
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("normal");
    QTest::newRow("Türkçe harfler") << "şŞıİğĞüÜöÖçÇ" << "SSIIGGUUOOCC";
    QTest::newRow("ayraçlar düşer") << "4 513-208.771/A_b" << "4513208771AB";
    QTest::newRow("başka aksanlar") << "Citroën Škoda" << "CITROENSKODA";
    QTest::newRow("kod sayfası harfleri") << "ÞÝÐ" << "SIG";
  }

  void katlama() {
    QFETCH(QString, girdi);
    QFETCH(QString, normal);
    // Calls the folding function directly in a query, with the input bound as the parameter t.
    QCOMPARE(Statement(v->db(), "SELECT af_AramaNormal(:t) AS n").text("t", girdi).open().first().text("n"), normal);
  }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(AramaTest)
#include "AramaTest.moc"
