/*
 * Exercises the catalogue layer against a test database: each slot builds its own Ortam, which
 * inserts the fixture rows and sets up a customer user. Each slot then checks part lookup, list
 * queries, equivalent and complementary searches, criteria lists or column settings against values
 * that follow from those rows. Ortam::ara runs a full search through TKatalogArama::Bul and
 * gathers the stock codes its result callback receives, so tests can compare plain code lists.
 * Rows that a slot writes, such as search log entries or saved column settings, live in that
 * slot's own Ortam.
 */
#include "catalogue/KatalogArama.h"
#include "catalogue/KolonAyarlari.h"
#include "catalogue/KriterListeleri.h"
#include "catalogue/TStok.h"
#include "catalogue/Tamamlayici.h"
#include "catalogue/UrunResimleri.h"
#include "db/Statement.h"
#include "session/TProgramUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QTest>

// The catalogue operations against the program's own schema and search procedure, on a
// small fixture: C1 has 10 % + 10 % on every brand; P1 (KVB, 100 TL, minimum 6, pocket
// discount up to 12) and P2 (BREMSA) form equivalent group 7; complementary group 3 holds
// P1, P3 and P4.
class SemaTest : public QObject {
  Q_OBJECT

private:
  // Holds what one test needs together: the database, the signed-in user and scripted dialogs, so
  // that ara can build a search on them.
  struct Ortam {
    Ortam() {
      // P1's br1_payda 6 and cep_iskonto_kisit 12 come back from BilgiGetir as MinSiparis and
      // IskontoKisit, and the stok_durum texts 1VAR, 2KRT and 5YOK are what the stock-status
      // criterion is matched against below.
      for (const char *satir : {
               "INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('C1', 'Deneme')",
               "INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre) VALUES ('PLS9', 'x')",
               "INSERT INTO TB_ANAGRUP VALUES ('01', 'FREN'), ('02', 'MOTOR')",
               "INSERT INTO TB_ALTGRUP VALUES ('0101', '01', 'BALATA'), ('0102', '01', 'DİSK')",
               "INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, kod_1, satis_fiat1, kdv_orani,"
               " br1_payda, cep_iskonto_kisit, stok_durum, olcu_br1) VALUES"
               " ('P1', 'ÖN BALATA', 'KVB', '01', '0101', 100, 20, 6, 12, '1VAR', 'TAKIM'),"
               " ('P2', 'ÖN BALATA', 'BREMSA', '01', '0101', 120, 20, 1, 0, '2KRT', 'ADET'),"
               " ('P3', 'BALATA FİŞİ', 'KVB', '01', '0101', 10, 20, 1, 0, '1VAR', 'ADET'),"
               " ('P4', 'BALATA YAYI', 'FILTRON', '01', '0102', 5, 20, 1, 0, '5YOK', 'ADET')",
               "INSERT INTO TB_CARIISKONTO (CARI_KOD, MARKA, ORAN1, ORAN2) VALUES ('C1', '', 10, 10)",
               "INSERT INTO tb_muadil_urun (muadil_id, aciklama) VALUES (7, 'Ön balata')",
               "INSERT INTO tb_muadil_urundetay (muadil_id, stok_kodu) VALUES (7, 'P1'), (7, 'P2')",
               "INSERT INTO TB_TAMAMLAYICI_URUN VALUES (3, 'Montaj')",
               "INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (3, 'P1'), (3, 'P3'), (3, 'P4')",
               "INSERT INTO TB_ARAC (ARAC_ID, MARKA, MODEL) VALUES (1, 'FORD', 'FOCUS'), (2, 'FORD', 'FIESTA'),"
               " (3, 'FIAT', 'DOBLO')",
               "INSERT INTO TBLSTOKBIL VALUES ('P1', 'Takım halinde satılır.')",
               "INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES ('P1', 'on.jpeg', x'00'), ('P1', 'yan.Png', x'00')",
           })
        Statement(vt.db(), QString::fromUtf8(satir)).execute();
      // The user is the fixture customer C1 and not a salesperson ("H"); listeler copies it and
      // flips only this flag to compare the two supplier lists.
      kullanici.CariKodu = QStringLiteral("C1");
      kullanici.Plasiyermi = QStringLiteral("H");
      kullanici.TerninalNo = 1;
    }
    // Runs one search and returns the stock codes in the order the result set holds them; the two
    // callbacks given to the search answer true and 0, and Bul's first callback does nothing.
    QStringList ara(const AramaKriterleri &kriterler) {
      TKatalogArama arama(vt.db(), kullanici, dialogs, {[] { return true; }, [] { return 0; }});
      QStringList kodlar;
      arama.Bul(
          kriterler, [] {},
          [&kodlar](const ResultSet &sonuc) {
            // Every row of the result is read, so the list has one entry per row returned.
            for (int i = 0; i < sonuc.size(); ++i)
              kodlar.append(sonuc.row(i).text(QStringLiteral("stok_kodu")));
          });
      return kodlar;
    }
    TestVeritabani vt;
    TProgramUser kullanici;
    ScriptedDialogs dialogs;
  };

private slots:
  // Looks up P1 for customer C1 and checks each field that follows from the fixture row and the
  // customer's discount row.
  void bilgiGetir() {
    Ortam o;
    TStok stok;
    stok.StokKodu = QStringLiteral("P1");
    stok.BilgiGetir(o.vt.db(), QStringLiteral("C1"));
    QCOMPARE(stok.StokAdi, QStringLiteral("ÖN BALATA"));
    QCOMPARE(stok.ListeFiat, 100.0);
    // The discounts compound: 10 and 10 on 100 give 81, not 80.
    QVERIFY(qFuzzyCompare(stok.NetFiat, 81.0));
    // The net price 81 with P1's 20 % VAT gives 81 × 1.2 = 97.2.
    QVERIFY(qFuzzyCompare(stok.KdvliNetFiyat, 97.2));
    QCOMPARE(stok.StokDurum, QStringLiteral("1VAR"));
    QCOMPARE(stok.MinSiparis, 6);
    // The case quantity is expected to equal the minimum order, both 6 from br1_payda.
    QCOMPARE(stok.KoliAdedi, stok.MinSiparis);
    QCOMPARE(stok.Birim, QStringLiteral("TAKIM"));
    QCOMPARE(stok.IskontoKisit, 12);
    // P1 has two document rows in TBLEVRAK, and Image is expected to be 1 for it.
    QCOMPARE(stok.Image, 1);

    // A part the customer has no sales row for leaves the object describing no part.
    stok.StokKodu = QStringLiteral("YOK");
    // The same object is reused, so these checks also show that P1's earlier values are cleared
    // and not left behind.
    stok.BilgiGetir(o.vt.db(), QStringLiteral("C1"));
    QCOMPARE(stok.ListeFiat, 0.0);
    QVERIFY(stok.StokAdi.isEmpty());
    QCOMPARE(stok.MinSiparis, 0);
    QCOMPARE(stok.IskontoKisit, 0);
  }

  // Calls ListeSorgusu directly, without Bul, and expects P1's row to flag both groups it belongs
  // to and to carry the same discounted cost of 81.
  void muadilVeTamamlayiciAramasi() {
    Ortam o;
    AramaKriterleri metin;
    metin.hizliArama = QStringLiteral("P1");
    TKatalogArama arama(o.vt.db(), o.kullanici, o.dialogs, {});
    const ResultSet sonuc = arama.ListeSorgusu(metin).open();
    QCOMPARE(sonuc.first().text("stok_kodu"), QStringLiteral("P1"));
    QCOMPARE(sonuc.first().integer("muadil"), 1);
    QCOMPARE(sonuc.first().integer("tamamlayici"), 1);
    QVERIFY(qFuzzyCompare(sonuc.first().real("netmaliyet"), 81.0));

    AramaKriterleri muadil;
    // The muadil_kod of P1's row is fed back as the equivalent criterion, which must bring both
    // members of group 7 in this order.
    muadil.muadil = sonuc.first().text("muadil_kod");
    QCOMPARE(o.ara(muadil), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));

    // Only group 3 holds P1 among the complementary groups, so exactly one row comes back.
    const ResultSet gruplar = Tamamlayici::Gruplar(o.vt.db(), QStringLiteral("P1"));
    QCOMPARE(gruplar.size(), 1);
    QCOMPARE(gruplar.first().text("aciklama"), QStringLiteral("Montaj"));
    AramaKriterleri tamamlayici;
    // The members of group 3 become the complementary criterion; the result is sorted because only
    // the set of codes is checked.
    tamamlayici.tamamlayici =
        Tamamlayici::KodListesi(Tamamlayici::Uyeler(o.vt.db(), gruplar.first().integer("tamamlayici_id")));
    QStringList bulunan = o.ara(tamamlayici);
    bulunan.sort();
    QCOMPARE(bulunan, (QStringList{QStringLiteral("P1"), QStringLiteral("P3"), QStringLiteral("P4")}));

    // Both searches were logged, the complementary one without a summary.
    const ResultSet kayitlar =
        Statement(o.vt.db(), QStringLiteral("SELECT KULLID, KISIT1, SONUC FROM TB_ARAMA ORDER BY ID")).open();
    // Only the two searches run through Bul add a log row; the ListeSorgusu query above adds none.
    QCOMPARE(kayitlar.size(), 2);
    QCOMPARE(kayitlar.row(0).text("KISIT1"), QStringLiteral("[Muadil]->{%1} ").arg(muadil.muadil));
    QCOMPARE(kayitlar.row(1).text("KISIT1"), QString());
    // SONUC records the number of parts found, 3, and KULLID records the customer code C1.
    QCOMPARE(kayitlar.row(1).integer("SONUC"), 3);
    QCOMPARE(kayitlar.row(1).text("KULLID"), QStringLiteral("C1"));
  }

  void grupVeStokDurumuKriterleri() {
    Ortam o;
    AramaKriterleri grup;
    // Main group 01 with subgroup 0102 leaves P4 alone, the only part whose kod_1 is 0102.
    grup.anaGrup = {true, QStringLiteral("01"), QStringLiteral("FREN")};
    grup.altGrup1 = {true, QStringLiteral("0102"), QStringLiteral("DİSK")};
    QCOMPARE(o.ara(grup), QStringList{QStringLiteral("P4")});

    AramaKriterleri durum;
    durum.stokDurumu = {true, QStringLiteral("S2"), QStringLiteral("Kritik")};
    // S2 matches P2, the only part whose stok_durum is 2KRT.
    QCOMPARE(o.ara(durum), QStringList{QStringLiteral("P2")});
    // The blank entry is a search for every part.
    durum.stokDurumu = {true, QStringLiteral(" "), QString()};
    // Four is every part in the fixture.
    QCOMPARE(o.ara(durum).size(), 4);
  }

  void listeler() {
    Ortam o;
    // The customer gets an empty first entry and KVB only; with the salesperson flag "E" every
    // brand in the fixture comes back sorted, after the same empty entry.
    QCOMPARE(KriterListeleri::Tedarikciler(o.vt.db(), o.kullanici), (QStringList{QString(), QStringLiteral("KVB")}));
    TProgramUser plasiyer = o.kullanici;
    plasiyer.Plasiyermi = QStringLiteral("E");
    QCOMPARE(KriterListeleri::Tedarikciler(o.vt.db(), plasiyer),
             (QStringList{QString(), QStringLiteral("BREMSA"), QStringLiteral("FILTRON"), QStringLiteral("KVB")}));
    // Only FORD's models come back, sorted, so FIAT's DOBLO is left out.
    QCOMPARE(KriterListeleri::AracModelleri(o.vt.db(), QStringLiteral("FORD")),
             (QStringList{QStringLiteral("FIESTA"), QStringLiteral("FOCUS")}));
    const ResultSet ana = KriterListeleri::AnaKategoriler(o.vt.db());
    QCOMPARE(ana.size(), 2);
    QCOMPARE(ana.columns().size(), 2);
    // Subgroups are read for main group 01, which holds both fixture subgroups.
    QCOMPARE(KriterListeleri::AltKategoriler(o.vt.db(), QStringLiteral("01")).size(), 2);
    TKatalogArama arama(o.vt.db(), o.kullanici, o.dialogs, {});
    QCOMPARE(arama.StokNotu(QStringLiteral("P1")), QStringLiteral("Takım halinde satılır."));
    const QVector<UrunResmi> resimler = UrunResimleriOku(o.vt.db(), QStringLiteral("P1"));
    QCOMPARE(resimler.size(), 2);
    // The extension is expected as the last three characters upper-cased, so "on.jpeg" gives "PEG"
    // and "yan.Png" gives "PNG".
    QCOMPARE(resimler.at(0).uzanti, QStringLiteral("PEG"));
    QCOMPARE(resimler.at(1).uzanti, QStringLiteral("PNG"));
  }

  void kolonAyarlari() {
    Ortam o;
    // The customer already has a stored settings row, read with its caption and per-column
    // switches.
    const TKolonAyarlari musteri = GridDegerleriOku(o.vt.db(), o.kullanici);
    QVERIFY(musteri.kayitVar);
    QCOMPARE(musteri.kl_baslik, QStringLiteral("SATIŞ FİYATINIZ"));
    // Dealers see no balances until the distributor switches them on.
    QCOMPARE(musteri.anahtar("kl_bakiye"), 2);
    // With the switch for kl_bakiye at 2, the balance column is reported as hidden.
    QVERIFY(!KolonGorunurlukleri(musteri, 3).value("grdAramaViewBakiye"));

    // An emptied caption is stored as an empty text.
    TKolonAyarlari yeni = KolonAyarlariYukle(o.vt.db(), o.kullanici);
    yeni.kl_baslik = QString();
    yeni.anahtarlar[QStringLiteral("kl_resim")] = 0;
    KolonAyarlariKaydet(o.vt.db(), o.kullanici, yeni);
    const TKolonAyarlari geri = GridDegerleriOku(o.vt.db(), o.kullanici);
    QVERIFY(geri.kl_baslik.isEmpty());
    QCOMPARE(geri.anahtar("kl_resim"), 0);
    QCOMPARE(geri.anahtar("kl_bakiye"), 2);
  }
};

QTEST_MAIN(SemaTest)
#include "SemaTest.moc"
