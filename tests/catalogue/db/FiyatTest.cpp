/*
 * Tests prices and catalogue objects against the small fixture from KatalogFikstur::doldur,
 * rebuilt in a new TestVeritabani before each test function and dropped after it. Most checks run
 * ap_Liste for one dealer through ara and pick rows by stock code. The discount tests also
 * recompute the same prices from VW_SATIS with inline SQL and require both paths to agree. The
 * remaining tests call the loader procedures and read or write the tables other catalogue
 * statements use, comparing against values the fixture inserted.
 */
#include "catalogue/db/KatalogFikstur.h"
#include "db/Statement.h"
#include "support/TestVeritabani.h"

#include <QTest>
#include <memory>

using KatalogFikstur::ara;
using KatalogFikstur::Kriter;

namespace {
// Linear search by stok_kodu; a code missing from the result throws std::runtime_error rather than
// returning an empty Row.
Row satir(const ResultSet &sonuc, const QString &kod) {
  for (int i = 0; i < sonuc.size(); ++i)
    if (sonuc.row(i).text("stok_kodu") == kod)
      return sonuc.row(i);
  throw std::runtime_error(qPrintable("no row for " + kod));
}

// Uses value().toString() on the first column and keeps row order, so a procedure result can be
// compared to a literal list.
QStringList ilkKolon(const ResultSet &sonuc) {
  QStringList liste;
  for (int i = 0; i < sonuc.size(); ++i)
    liste.append(sonuc.row(i).value(sonuc.columns().first()).toString());
  return liste;
}

// Absolute tolerance of 1e-9, enough for prices built from a few multiplications, e.g.
// 100*0.9*0.9*0.95 = 76.95.
bool yakin(double a, double b) { return qAbs(a - b) < 1e-9; }
} // namespace

class FiyatTest : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TestVeritabani> v;

  // Searches all parts for one dealer with stokDurum a single space and plasiyer true; every other
  // Kriter field keeps its default.
  ResultSet hepsi(const QString &cari = "BAYI01") {
    Kriter k;
    k.cariKod = cari;
    k.stokDurum = " ";
    k.plasiyer = true;
    return ara(v->db(), k);
  }

private Q_SLOTS:
  // QtTest calls init before and cleanup after each test function and each data row, so every case
  // starts from the same fixture.
  void init() {
    v = std::make_unique<TestVeritabani>();
    KatalogFikstur::doldur(v->sahip());
  }
  void cleanup() { v.reset(); }

  // The six discounts compound: 10 and 10 on 100 give 81, not 80; VAT is added on the net,
  // and the dealer's own price is that times his multiplier.
  void indirimZinciri_data() {
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("sizin");
    // O'NEIL-1 is an ANKORA part, so only BAYI01's brand-less row applies: 100*0.9*0.9 = 81, then
    // 81*1.2*1.5 = 145.8 with the dealer's kl_carpan of 1.5.
    QTest::newRow("genel iskontolar") << "BAYI01" << "O'NEIL-1" << 81.0 << 81.0 * 1.2 * 1.5;
    // KVB has its own row with a fourth discount of 5: 100*0.9*0.9*0.95 = 76.95.
    QTest::newRow("markanın kendi satırı") << "BAYI01" << "KVB-100" << 76.95 << 76.95 * 1.2 * 1.5;
    // BAYI02 has no discount rows and kl_carpan 0; the expected 120 is 100*1.2 alone, so a zero
    // multiplier must leave the price unchanged.
    QTest::newRow("iskontosuz, çarpansız cari") << "BAYI02" << "O'NEIL-1" << 100.0 << 120.0;
    // A type 1 campaign sets the net to 500, whatever the 4000 list price.
    QTest::newRow("net fiyat kampanyası") << "BAYI01" << "TRX-300" << 500.0 << 500.0 * 1.2 * 1.5;
    // A type 2 campaign adds its 15 as the sixth discount after the dealer's two:
    // 1200*0.9*0.9*0.85 = 826.2.
    QTest::newRow("yüzde kampanyası altıncı iskonto")
        << "BAYI01" << "ANK-200" << 1200 * 0.9 * 0.9 * 0.85 << 1200 * 0.9 * 0.9 * 0.85 * 1.2 * 1.5;
  }

  void indirimZinciri() {
    QFETCH(QString, cari);
    QFETCH(QString, kod);
    QFETCH(double, net);
    QFETCH(double, sizin);
    // The test expects KDVNETMALIYET to be the net times 1.2, and sizin_fiat to be that times the
    // dealer's multiplier.
    const Row r = satir(hepsi(cari), kod);
    QVERIFY2(yakin(r.real("netmaliyet"), net), qPrintable(QString::number(r.real("netmaliyet"), 'f', 10)));
    QVERIFY(yakin(r.real("KDVNETMALIYET"), net * 1.2));
    QVERIFY(yakin(r.real("sizin_fiat"), sizin));

    // The stock object reads the same prices from the sales view, word for word.
    const ResultSet satis =
        Statement(
            v->db(),
            QStringList{"SELECT *,dbo.af_IskontoKisiti(STOK_KODU) as KISIT,",
                        "((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * (1 - ORAN5 / "
                        "100) * (1 - ORAN6 / 100)) * LISTE_FIAT AS NETMALIYET,",
                        "((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * (1 - ORAN5 / "
                        "100) * (1 - ORAN6 / 100)) * LISTE_FIAT * (1  +KDV_ORANI/100) AS KDVNETMALIYET",
                        "FROM VW_SATIS WHERE STOK_KODU=:STOK_KODU AND CARI_KOD=:CARIKOD"})
            .text("STOK_KODU", kod)
            .text("CARIKOD", cari)
            .open();
    // The inline query recomputes the net from VW_SATIS as the product of (1 - ORANn/100) times
    // LISTE_FIAT; exactly one row must match the part and dealer.
    QCOMPARE(satis.size(), 1);
    QVERIFY(yakin(satis.first().real("NETMALIYET"), net));
    QVERIFY(yakin(satis.first().real("KDVNETMALIYET"), net * 1.2));
    // The fixture inserts every part with cep_iskonto_kisit 5, and af_IskontoKisiti must return
    // that value.
    QCOMPARE(satis.first().integer("KISIT"), 5);
    // Rates, list price and campaign flag must match ap_Liste column for column, so the two price
    // paths cannot drift apart.
    for (const char *kolon : {"ORAN1", "ORAN2", "ORAN3", "ORAN4", "ORAN5", "ORAN6", "LISTE_FIAT", "KAMPANYA"})
      QCOMPARE(satis.first().real(kolon), r.real(kolon));
  }

  void kampanyaSatirlari() {
    const ResultSet sonuc = hepsi();
    const Row net = satir(sonuc, "TRX-300");
    // Net-price campaign: liste_fiat shows the campaign's 500 and all six rates are zero.
    QCOMPARE(net.integer("KAMPANYA"), 1);
    QCOMPARE(net.real("liste_fiat"), 500.0);
    for (const char *oran : {"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6"})
      QCOMPARE(net.real(oran), 0.0);
    const Row yuzde = satir(sonuc, "ANK-200");
    // Percentage campaign: its 15 sits in ORAN6 while the list price stays 1200; KVB-100 has no
    // campaign and reports 0.
    QCOMPARE(yuzde.integer("KAMPANYA"), 2);
    QCOMPARE(yuzde.real("ORAN6"), 15.0);
    QCOMPARE(yuzde.real("liste_fiat"), 1200.0);
    QCOMPARE(satir(sonuc, "KVB-100").integer("KAMPANYA"), 0);
  }

  void bilinmeyenParca() {
    QVERIFY(
        Statement(v->db(), "SELECT * FROM VW_SATIS WHERE STOK_KODU = 'YOK-1' AND CARI_KOD = 'BAYI01'").open().isEmpty());
    // For an unknown part the view gives no rows and af_IskontoKisiti gives 0.
    QCOMPARE(Statement(v->db(), "SELECT dbo.af_IskontoKisiti('YOK-1') AS k").open().first().integer("k"), 0);
  }

  void sonucKolonlari() {
    const ResultSet sonuc = hepsi();
    QCOMPARE(sonuc.columns(),
             (QStringList{"stok_kodu",     "stok_adi",       "uretici_kodu", "Marka",        "arac_marka",
                          "IMG",           "muadil",         "muadil_kod",   "tamamlayici",  "KDV_ORANI",
                          "olcu_br1",      "br1_payda",      "BR2_PAYDA",    "stok_durum",   "stok_durum1",
                          "stok_durum2",   "stok_bakiye",    "stok_bakiye1", "stok_bakiye2", "KAMPANYA",
                          "DOV_FIAT",      "DOVIZ_ACIKLAMA", "liste_fiat",   "oran1",        "oran2",
                          "oran3",         "oran4",          "ORAN5",        "ORAN6",        "netmaliyet",
                          "KDVNETMALIYET", "sizin_fiat",     "raf_kodu",     "SATIS_FIAT2",  "toplam_satir"}));
    const Row balata = satir(sonuc, "KVB-100");
    // KVB-100 has two TBLEVRAK rows yet IMG is 1; it is in tamamlayici group 3 but in no muadil
    // group, so muadil_kod is empty.
    QCOMPARE(balata.integer("IMG"), 1);
    QCOMPARE(balata.integer("tamamlayici"), 1);
    QCOMPARE(balata.integer("muadil"), 0);
    QCOMPARE(balata.text("muadil_kod"), QString());
    // The vehicle brand comes through TB_STOKARAC: KVB-100 links to ARAC_ID 1 (FORD) and ANK-200
    // to 3 (RENAULT).
    QCOMPARE(balata.text("arac_marka"), QString("FORD"));
    QCOMPARE(balata.text("DOVIZ_ACIKLAMA"), QString());
    const Row saft = satir(sonuc, "ANK-200");
    QCOMPARE(saft.integer("muadil"), 1);
    // muadil_kod is the muadil_id of the part's group, 7 in the fixture.
    QCOMPARE(saft.text("muadil_kod"), QString("7"));
    QCOMPARE(saft.integer("IMG"), 0);
    QCOMPARE(saft.text("arac_marka"), QString("RENAULT"));
    const Row filtre = satir(sonuc, "DLF-401");
    // DLF-401 has doviz 2, the EURO row of TB_DOVIZ, and a DOV_FIAT of 180/40 = 4.5.
    QCOMPARE(filtre.text("DOVIZ_ACIKLAMA"), QString("EURO"));
    QCOMPARE(filtre.real("DOV_FIAT"), 4.5);
  }

  void yukleyiciler() {
    Connection &db = v->db();
    // Brands come back sorted although the fixture inserts them as FORD, RENAULT, FIAT; models are
    // filtered by brand, and an unknown brand gives an empty result.
    QCOMPARE(ilkKolon(Statement(db, "EXEC ap_AracMarka").open()), (QStringList{"FIAT", "FORD", "RENAULT"}));
    QCOMPARE(ilkKolon(Statement(db, "EXEC ap_AracModel :MARKA").text("MARKA", "FORD").open()),
             (QStringList{"FIESTA", "FOCUS"}));
    QVERIFY(Statement(db, "EXEC ap_AracModel :MARKA").text("MARKA", "TESLA").open().isEmpty());
    const ResultSet ana = Statement(db, "EXEC ap_AnaKategori").open();
    // Main groups come back in order of name, not code: 08 AKTARMA ORGANLARI is first, with its
    // name in the second column.
    QCOMPARE(ilkKolon(ana), (QStringList{"08", "02", "03", "01", "04"}));
    QCOMPARE(ana.first().value(ana.columns().at(1)).toString(), QString("AKTARMA ORGANLARI"));
    // The trailing % in '01%' yields the two sub-groups under 01.
    QCOMPARE(ilkKolon(Statement(db, "EXEC ap_AltKategori :KOD").text("KOD", "01%").open()),
             (QStringList{"0101", "0103"}));
    QCOMPARE(ilkKolon(
                 Statement(db, "SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'')<>'' GROUP BY MARKA order by MARKA")
                     .open()),
             (QStringList{"ANKORA", "DELFA", "KVB", "TREXA"}));
  }

  // The other statements of the catalogue read and write these objects as they stand.
  void katalogNesneleri() {
    Connection &db = v->db();
    const Row liste = Statement(db, "SELECT stok_kodu, stok_adi, grup_kodu, kod_1, kod_2, MUADIL_GRUP FROM vw_liste "
                                    "WHERE stok_kodu = 'ANK-201'")
                          .open()
                          .first();
    // ANK-201 gets its MUADIL_GRUP from muadil group 7, and its kod_1 is the sub-group the fixture
    // binds from the alt field.
    QCOMPARE(liste.text("MUADIL_GRUP"), QString("ŞAFT KAFASI"));
    QCOMPARE(liste.text("kod_1"), QString("0801"));

    const ResultSet resimler =
        Statement(db, "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD")
            .text("KOD", "KVB-100")
            .open();
    // Images come back in insert order, and the blob is returned byte for byte.
    QCOMPARE(ilkKolon(resimler), (QStringList{"JPG", "PNG"}));
    QCOMPARE(resimler.first().value("BILGI").toByteArray(), QByteArray("\xFF\xD8"));

    QCOMPARE(Statement(db, "select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOK_KODU")
                 .text("STOK_KODU", "KVB-100")
                 .open()
                 .first()
                 .text("BILGI"),
             QString("Çift olarak değiştiriniz."));
    QCOMPARE(Statement(db, "SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID")
                 .integer("DOVIZ_ID", 2)
                 .open()
                 .first()
                 .real("DOVIZ_DEGER"),
             44.25);

    const Row grup = Statement(db, "select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu")
                         .text("stok_kodu", "KVB-1001")
                         .open()
                         .first();
    // KVB-1001 belongs to tamamlayici group 3, which holds two parts.
    QCOMPARE(grup.integer("tamamlayici_id"), 3);
    QCOMPARE(grup.text("aciklama"), QString("FREN SETİ"));
    QCOMPARE(Statement(db, "select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id")
                 .integer("id", 3)
                 .open()
                 .size(),
             2);

    // The search log must store KISIT1 unchanged, including its trailing space and non-ASCII
    // letters.
    Statement(db, QStringList{"INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)", "",
                              "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)"})
        .text("KULLID", "BAYI01")
        .integer("TERMINALNO", 1)
        .text("KISIT1", "[Hızlı Arama]->{balata} ")
        .integer("SONUC", 2)
        .real("AKTIFSURE", 12)
        .execute();
    QCOMPARE(Statement(db, "SELECT KISIT1 FROM TB_ARAMA").open().first().text("KISIT1"),
             QString("[Hızlı Arama]->{balata} "));

    // Dealers do not see stock balances nor the campaign-price column unless switched on.
    const Row cari = Statement(db, "SELECT kl_baslik, kl_carpan, kl_resim, kl_bakiye, kl_kampanya_fiyati "
                                   "FROM tb_carisabit WHERE cari_kod = 'BAYI02'")
                         .open()
                         .first();
    // The fixture sets only cari_kod, cari_isim and kl_carpan, so these kl_ values are not set by
    // the fixture.
    QCOMPARE(cari.text("kl_baslik"), QString("SATIŞ FİYATINIZ"));
    QCOMPARE(cari.integer("kl_resim"), 1);
    QCOMPARE(cari.integer("kl_bakiye"), 2);
    QCOMPARE(cari.integer("kl_kampanya_fiyati"), 2);
    // The plasiyer row is inserted with only plasiyer_giris_kodu and sifre, so the kl_ values
    // checked below are the ones the table supplies.
    Statement(v->sahip(), "INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre) VALUES ('PLS01', 'x')").execute();
    const Row plasiyer =
        Statement(db, "SELECT kl_bakiye, kl_isk6 FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'PLS01'").open().first();
    QCOMPARE(plasiyer.integer("kl_bakiye"), 1);
    QCOMPARE(plasiyer.integer("kl_isk6"), 1);
  }
};

QTEST_GUILESS_MAIN(FiyatTest)
#include "FiyatTest.moc"
