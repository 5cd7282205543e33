/*
 * Checks the catalogue helpers against the database and dialog recorder that KatalogOrtami
 * provides. It covers the search in TKatalogArama (its refusals, callback order and log row) and
 * the readers for supplier, vehicle and category lists, column settings, rates by number, stored
 * files per stock code and groups of related stock codes. Each slot builds its own KatalogOrtami,
 * so changes made by one never reach another. TKatalogArama gets the connection, the user, the
 * dialogs and two callables: when the first returns false no search runs, and the second supplies
 * the value stored as AKTIFSURE.
 */
#include "catalogue/DovizKuru.h"
#include "catalogue/KatalogArama.h"
#include "catalogue/KatalogOrtami.h"
#include "catalogue/KolonAyarlari.h"
#include "catalogue/KriterListeleri.h"
#include "catalogue/Tamamlayici.h"
#include "catalogue/UrunResimleri.h"
#include "db/Statement.h"

#include <QTest>

class IslemlerTest : public QObject {
  Q_OBJECT

private:
  // Criteria with only the quick-search text set, which is enough for Bul to run a search.
  static AramaKriterleri Metin(const QString &metin) {
    AramaKriterleri k;
    k.hizliArama = metin;
    return k;
  }

private slots:
  void kriterYoksaAramaYok() {
    KatalogOrtami o;
    const TProgramUser kullanici = KatalogOrtami::musteri();
    TKatalogArama arama(o.db(), kullanici, o.dialogs, {[] { return true; }, [] { return 5; }});
    int kapanan = 0;
    // With empty criteria Bul returns false after one Dikkat message, calls neither callback,
    // makes no list call and writes no log row.
    QVERIFY(!arama.Bul(AramaKriterleri{}, [&] { ++kapanan; }, [](const ResultSet &) { QFAIL("sonuç yok"); }));
    QCOMPARE(o.dialogs.messages.size(), 1);
    QCOMPARE(o.dialogs.messages.first().first, QStringLiteral("En az bir kriter seçmelisiniz..."));
    QCOMPARE(o.dialogs.messages.first().second, int(Dikkat));
    QCOMPARE(kapanan, 0);
    QVERIFY(o.listeCagrilari().isEmpty());
    QCOMPARE(o.aramaKayitSayisi(), 0);
  }

  void baglantiYoksaAramaYok() {
    KatalogOrtami o;
    const TProgramUser kullanici = KatalogOrtami::musteri();
    // When the first callable returns false Bul refuses without a message, a list call or a log
    // row.
    TKatalogArama arama(o.db(), kullanici, o.dialogs, {[] { return false; }, [] { return 5; }});
    QVERIFY(!arama.Bul(Metin(QStringLiteral("A")), [] {}, [](const ResultSet &) {}));
    QVERIFY(o.dialogs.messages.isEmpty());
    QVERIFY(o.listeCagrilari().isEmpty());
    QCOMPARE(o.aramaKayitSayisi(), 0);
  }

  void aramaVeKaydi_data() {
    QTest::addColumn<bool>("plasiyer");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("kullid");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<int>("sonuc");
    // A salesman logs his own code P01 and terminal 1, a customer BAYI01 and terminal 2; a search
    // with no results is logged too, with SONUC 0.
    QTest::newRow("müşteri") << false << "A" << "BAYI01" << 2 << 2;
    QTest::newRow("plasiyer kendi kodunu yazar") << true << "C" << "P01" << 1 << 2;
    QTest::newRow("sonuçsuz arama da yazılır") << false << "ZZ" << "BAYI01" << 2 << 0;
  }
  void aramaVeKaydi() {
    QFETCH(bool, plasiyer);
    QFETCH(QString, metin);
    QFETCH(QString, kullid);
    QFETCH(int, terminal);
    QFETCH(int, sonuc);
    KatalogOrtami o;
    const TProgramUser kullanici = plasiyer ? KatalogOrtami::plasiyer() : KatalogOrtami::musteri();
    // The 75 from the second callable is what AKTIFSURE must hold below.
    TKatalogArama arama(o.db(), kullanici, o.dialogs, {[] { return true; }, [] { return 75; }});
    QStringList adimlar;
    // The close callback runs before the show callback, which receives the result set.
    QVERIFY(arama.Bul(
        Metin(metin), [&] { adimlar << QStringLiteral("kapat"); },
        [&](const ResultSet &r) {
          adimlar << QStringLiteral("goster %1").arg(r.size());
          // The log row is written after the result is shown.
          QCOMPARE(o.aramaKayitSayisi(), 0);
        }));
    QCOMPARE(adimlar, (QStringList{QStringLiteral("kapat"), QStringLiteral("goster %1").arg(sonuc)}));

    const auto cagrilar = o.listeCagrilari();
    QCOMPARE(cagrilar.size(), 1);
    QCOMPARE(cagrilar.first().value("METIN").toString(), metin);
    // The list call uses BAYI01 in every row; only ISPLASIYER tells a salesman's search apart.
    QCOMPARE(cagrilar.first().value("CARIKOD").toString(), QStringLiteral("BAYI01"));
    QCOMPARE(cagrilar.first().value("ISPLASIYER").toInt(), plasiyer ? 1 : 0);

    const Row kayit = Statement(o.db(), QStringLiteral("SELECT * FROM TB_ARAMA")).open().first();
    QCOMPARE(kayit.text("KULLID"), kullid);
    QCOMPARE(kayit.integer("TERMINALNO"), terminal);
    // KISIT1 holds the criterion's label, the text in braces and a trailing space.
    QCOMPARE(kayit.text("KISIT1"), QStringLiteral("[Hızlı Arama]->{%1} ").arg(metin));
    QCOMPARE(kayit.integer("SONUC"), sonuc);
    QCOMPARE(kayit.real("AKTIFSURE"), 75.0);
  }

  void stokNotu() {
    KatalogOrtami o;
    const TProgramUser kullanici = KatalogOrtami::musteri();
    TKatalogArama arama(o.db(), kullanici, o.dialogs, {});
    QCOMPARE(arama.StokNotu(QStringLiteral("A100")), QStringLiteral("Takım halinde satılır."));
    // A stock code with no note gives an empty string.
    QCOMPARE(arama.StokNotu(QStringLiteral("B100")), QString());
  }

  void tedarikciListesi_data() {
    QTest::addColumn<int>("kullaniciTuru");
    QTest::addColumn<bool>("katalogBos");
    QTest::addColumn<QStringList>("girdiler");
    // Every row starts with an empty entry; a customer sees only KVB, a salesman every supplier,
    // and an empty VW_LISTE leaves just the empty entry.
    QTest::newRow("müşteri yalnız KVB görür") << 0 << false << QStringList{QString(), QStringLiteral("KVB")};
    QTest::newRow("plasiyer hepsini görür")
        << 1 << false
        << QStringList{QString(), QStringLiteral("BREMSA"), QStringLiteral("FILTRON"), QStringLiteral("KVB")};
    QTest::newRow("boş katalogda yalnız boş girdi") << 0 << true << QStringList{QString()};
  }
  void tedarikciListesi() {
    QFETCH(int, kullaniciTuru);
    QFETCH(bool, katalogBos);
    QFETCH(QStringList, girdiler);
    KatalogOrtami o;
    if (katalogBos)
      Statement(o.db(), QStringLiteral("DELETE FROM VW_LISTE")).execute();
    const TProgramUser kullanici = kullaniciTuru == 0 ? KatalogOrtami::musteri() : KatalogOrtami::plasiyer();
    QCOMPARE(KriterListeleri::Tedarikciler(o.db(), kullanici), girdiler);
    // TumTedarikciler takes no user and returns every supplier without the empty entry.
    if (!katalogBos)
      QCOMPARE(KriterListeleri::TumTedarikciler(o.db()),
               (QStringList{QStringLiteral("BREMSA"), QStringLiteral("FILTRON"), QStringLiteral("KVB")}));
  }

  void aracVeGrupListeleri() {
    KatalogOrtami o;
    QCOMPARE(KriterListeleri::AracMarkalari(o.db()),
             (QStringList{QString(), QStringLiteral("FIAT"), QStringLiteral("FORD")}));
    QCOMPARE(KriterListeleri::AracModelleri(o.db(), QStringLiteral("FORD")),
             (QStringList{QStringLiteral("FIESTA"), QStringLiteral("FOCUS")}));
    // An empty brand gives no models and no empty entry, unlike AracMarkalari.
    QVERIFY(KriterListeleri::AracModelleri(o.db(), QString()).isEmpty());
    QCOMPARE(KriterListeleri::AnaKategoriler(o.db()).size(), 2);
    const ResultSet alt = KriterListeleri::AltKategoriler(o.db(), QStringLiteral("01"));
    QCOMPARE(alt.size(), 2);
    QCOMPARE(alt.row(1).text("ad"), QStringLiteral("DISK"));
  }

  void kolonAyarlari_data() {
    QTest::addColumn<bool>("plasiyer");
    QTest::newRow("müşteri kendi kartında") << false;
    QTest::newRow("plasiyer kendi satırında") << true;
  }
  void kolonAyarlari() {
    QFETCH(bool, plasiyer);
    KatalogOrtami o;
    TProgramUser kullanici = plasiyer ? KatalogOrtami::plasiyer() : KatalogOrtami::musteri();
    // The two rows get different values so the read shows which one was used: kl_resim 2 for the
    // customer against 0, and kl_rafkodu 2 for the salesman against the customer's untouched 1.
    Statement(o.db(), QStringLiteral("UPDATE tb_carisabit SET kl_resim = 2, kl_marka = 0")).execute();
    Statement(o.db(), QStringLiteral("UPDATE tb_plasiyer SET kl_resim = 0, kl_rafkodu = 2")).execute();

    const TKolonAyarlari okunan = GridDegerleriOku(o.db(), kullanici);
    QVERIFY(okunan.kayitVar);
    QCOMPARE(okunan.kl_baslik, plasiyer ? QStringLiteral("FİYATIM") : QStringLiteral("SATIŞ FİYATINIZ"));
    QCOMPARE(okunan.anahtar("kl_resim"), plasiyer ? 0 : 2);
    QCOMPARE(okunan.anahtar("kl_rafkodu"), plasiyer ? 2 : 1);

    // Loaded, changed, saved and read back: the title, the multiplier and every key must survive
    // the round trip.
    TKolonAyarlari yeni = KolonAyarlariYukle(o.db(), kullanici);
    yeni.kl_baslik = QStringLiteral("NET");
    yeni.kl_carpan = 1.25;
    yeni.anahtarlar[QStringLiteral("kl_stok_adi")] = 0;
    KolonAyarlariKaydet(o.db(), kullanici, yeni);

    const TKolonAyarlari geri = GridDegerleriOku(o.db(), kullanici);
    QCOMPARE(geri.kl_baslik, QStringLiteral("NET"));
    QCOMPARE(geri.kl_carpan, 1.25);
    QCOMPARE(geri.anahtar("kl_stok_adi"), 0);
    QCOMPARE(geri.anahtarlar, yeni.anahtarlar);
    // The other kind's row is not touched: a salesman working for the customer saves his
    // own settings.
    const TProgramUser oteki = plasiyer ? KatalogOrtami::musteri() : KatalogOrtami::plasiyer();
    // The other kind's kl_stok_adi is still 1, so saving touched only the caller's own row.
    QCOMPARE(GridDegerleriOku(o.db(), oteki).anahtar("kl_stok_adi"), 1);
  }

  void kolonAyarlariKayitsizVeTirnakli() {
    KatalogOrtami o;
    TProgramUser kullanici = KatalogOrtami::musteri();
    kullanici.CariKodu = QStringLiteral("YOK'01");
    // A customer code with no row gives kayitVar false, an empty title and 0 for keys.
    const TKolonAyarlari yok = GridDegerleriOku(o.db(), kullanici);
    QVERIFY(!yok.kayitVar);
    QVERIFY(yok.kl_baslik.isEmpty());
    QCOMPARE(yok.anahtar("kl_stok_kodu"), 0);
    // Saving for a missing row adds none; the table still holds only the fixture's one customer.
    KolonAyarlariKaydet(o.db(), kullanici, yok);
    QCOMPARE(Statement(o.db(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_carisabit")).open().first().integer("n"),
             1);

    // A code with a quote is a value like any other.
    Statement(o.db(), QStringLiteral("INSERT INTO tb_carisabit (cari_kod, kl_baslik) VALUES ('YOK''01', 'X')"))
        .execute();
    // Once a row with the quoted code exists it is found, so the quote is matched as part of the
    // value.
    QCOMPARE(GridDegerleriOku(o.db(), kullanici).kl_baslik, QStringLiteral("X"));
  }

  void dovizKuru() {
    KatalogOrtami o;
    // A number with no rate gives 0.0.
    QCOMPARE(DovizKuruGetir(o.db(), 2), 35.25);
    QCOMPARE(DovizKuruGetir(o.db(), 1), 32.5);
    QCOMPARE(DovizKuruGetir(o.db(), 3), 0.0);
  }

  void urunResimleri() {
    KatalogOrtami o;
    Statement(o.db(), QStringLiteral("INSERT INTO TBLEVRAK VALUES ('A100', 'on.jpg', x'FFD8'), "
                                     "('A100', 'YAN.Png', x'89504E47'), ('A100', 'arka.jpeg', x'00'), "
                                     "('B100', 'b.bmp', x'424D')"))
        .execute();
    const QVector<UrunResmi> resimler = UrunResimleriOku(o.db(), QStringLiteral("A100"));
    QCOMPARE(resimler.size(), 3);
    // uzanti is the file name's last three characters in upper case: on.jpg gives JPG, YAN.Png
    // gives PNG and arka.jpeg gives PEG; rows come back in the order written here, and B100's row
    // is left out.
    QCOMPARE(resimler.at(0).uzanti, QStringLiteral("JPG"));
    QCOMPARE(resimler.at(0).bilgi, QByteArray("\xFF\xD8", 2));
    QCOMPARE(resimler.at(1).uzanti, QStringLiteral("PNG"));
    QCOMPARE(resimler.at(2).uzanti, QStringLiteral("PEG"));
    QVERIFY(UrunResimleriOku(o.db(), QStringLiteral("C100")).isEmpty());
  }

  void tamamlayiciGruplari() {
    KatalogOrtami o;
    const ResultSet gruplar = Tamamlayici::Gruplar(o.db(), QStringLiteral("A100"));
    QCOMPARE(gruplar.size(), 2);
    QCOMPARE(gruplar.row(0).text("aciklama"), QStringLiteral("Montaj Seti"));
    // Group 1 holds C100 and C200; group 2 has no members and gives an empty list.
    QCOMPARE(Tamamlayici::Uyeler(o.db(), 1), (QStringList{QStringLiteral("C100"), QStringLiteral("C200")}));
    QVERIFY(Tamamlayici::Uyeler(o.db(), 2).isEmpty());
  }
};

QTEST_MAIN(IslemlerTest)
#include "IslemlerTest.moc"
