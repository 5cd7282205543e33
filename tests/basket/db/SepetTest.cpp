/*
 * Tests the basket stored procedures and the basket page's own statements on the catalogue
 * fixture: which lines each identity sees, who is shown as writer, how lines and totals are
 * priced, the empty basket's shape, deletion by scope, and the dialog's find, update, log and
 * delete steps. init builds a new database and catalogue before every slot and cleanup drops it,
 * so no slot sees another slot's lines. ortakSepet seeds the shared basket that several slots
 * start from.
 */
#include "basket/db/SepetFikstur.h"
#include "catalogue/db/KatalogFikstur.h"
#include "db/Statement.h"
#include "support/TestVeritabani.h"

#include <QTest>
#include <memory>

using namespace SepetFikstur;

// Lets Kimlik be used as a QTest data column.
Q_DECLARE_METATYPE(SepetFikstur::Kimlik)

namespace {
// Tolerance for comparing computed prices and totals.
bool yakin(double a, double b) { return qAbs(a - b) < 1e-9; }

// Returns the first line with the given stock code and throws if there is none, so a missing line
// fails the test instead of reading an empty row.
Row satir(const ResultSet &sonuc, const QString &kod) {
  for (int i = 0; i < sonuc.size(); ++i)
    if (sonuc.row(i).text("stok_kodu") == kod)
      return sonuc.row(i);
  throw std::runtime_error(qPrintable("no line for " + kod));
}
} // namespace

class SepetTest : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TestVeritabani> v;

  // BAYI01's basket written from two of its workstations and by its salesman, and a line
  // of another customer that no scope of BAYI01 may touch.
  void ortakSepet() {
    // In order: BAYI01 terminal 1, BAYI01 terminal 2, salesman PLS01 on terminal 1, and BAYI02.
    ekle(v->db(), Kimlik{}, {"KVB-100"});
    ekle(v->db(), Kimlik{"BAYI01", "H", "", 2}, {"KVB-1001"});
    ekle(v->db(), plasiyer("PLS01"), {"O'NEIL-1"});
    ekle(v->db(), Kimlik{"BAYI02", "H", "", 1}, {"DLF-401"});
  }

private Q_SLOTS:
  void init() {
    v = std::make_unique<TestVeritabani>();
    KatalogFikstur::doldur(v->sahip());
  }
  void cleanup() { v.reset(); }

  // Without tumu a customer sees only its own terminal's lines, and a salesman sees only the lines
  // he wrote on the same terminal; with tumu any identity, even another salesman, sees all of
  // BAYI01's lines and never BAYI02's.
  void kapsam_data() {
    QTest::addColumn<Kimlik>("kimlik");
    QTest::addColumn<bool>("tumu");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("müşteri, terminal 1") << Kimlik{} << false << QStringList{"KVB-100"};
    QTest::newRow("müşteri, terminal 2") << Kimlik{"BAYI01", "H", "", 2} << false << QStringList{"KVB-1001"};
    QTest::newRow("plasiyer") << plasiyer("PLS01") << false << QStringList{"O'NEIL-1"};
    QTest::newRow("plasiyer başka terminalde") << plasiyer("PLS01", 2) << false << QStringList{};
    QTest::newRow("tüm sepet") << Kimlik{} << true << QStringList{"KVB-100", "KVB-1001", "O'NEIL-1"};
    QTest::newRow("tüm sepet, plasiyerden")
        << plasiyer("PLS02") << true << QStringList{"KVB-100", "KVB-1001", "O'NEIL-1"};
  }

  void kapsam() {
    QFETCH(Kimlik, kimlik);
    QFETCH(bool, tumu);
    QFETCH(QStringList, beklenen);
    ortakSepet();
    const ResultSet sonuc = sepetAc(v->db(), kimlik, tumu);
    QCOMPARE(kodlar(sonuc), beklenen);
    // Every line is ticked, so the totals follow the scope.
    double brut = 0;
    // The gross total is list price times quantity, summed over the returned lines.
    for (int i = 0; i < sonuc.size(); ++i)
      brut += sonuc.row(i).real("Liste_fiat") * sonuc.row(i).real("miktar");
    QVERIFY(yakin(sonuc.outputs.value("BRUTTUTAR").toDouble(), brut));
  }

  void kimEklemis() {
    ortakSepet();
    const ResultSet sonuc = sepetAc(v->db(), Kimlik{}, true);
    // sepet_kayit shows the writer: the customer for its own line and the salesman code for his.
    QCOMPARE(satir(sonuc, "KVB-100").text("sepet_kayit"), QString("BAYI01"));
    QCOMPARE(satir(sonuc, "O'NEIL-1").text("sepet_kayit"), QString("PLS01"));
    // A line moved in from the watch list carries no writer: it shows whose basket it is in.
    Statement(v->sahip(), "UPDATE tb_sepet SET kayit_id = '' WHERE cari_kodu = 'BAYI01'").execute();
    // After kayit_id is blanked the same writers still show, so the column falls back on the
    // line's salesman code or customer.
    const ResultSet sonra = sepetAc(v->db(), Kimlik{}, true);
    QCOMPARE(satir(sonra, "KVB-100").text("sepet_kayit"), QString("BAYI01"));
    QCOMPARE(satir(sonra, "O'NEIL-1").text("sepet_kayit"), QString("PLS01"));
  }

  // Lines are priced with the customer's six discounts and then the pocket discount; the
  // four totals cover the ticked lines only.
  void tutarlar() {
    Connection &db = v->db();
    // Four lines: KVB-100 twice, O'NEIL-1 with a 10 % pocket discount, ANK-200 unticked, and
    // YOK-1, a part not in the catalogue.
    ekle(db, Kimlik{}, {"KVB-100", 2});
    ekle(db, Kimlik{}, {"O'NEIL-1", 1, 10});
    ekle(db, Kimlik{}, {"ANK-200", 1, 0, "", false, 0});
    ekle(db, Kimlik{}, {"YOK-1", 3});
    const ResultSet sonuc = sepetAc(db, Kimlik{}, false);
    QCOMPARE(kodlar(sonuc), (QStringList{"KVB-100", "O'NEIL-1", "ANK-200", "YOK-1"}));

    const Row balata = satir(sonuc, "KVB-100");
    QCOMPARE(balata.real("Liste_fiat"), 100.0);
    QCOMPARE(balata.real("ORAN4"), 5.0);
    // List price 100 through KVB's 10, 10 and 5 gives 100 * 0.9 * 0.9 * 0.95 = 76.95; VAT adds 20
    // %, and two pieces make 153.9.
    QVERIFY(yakin(balata.real("NETMALIYET"), 76.95));
    QVERIFY(yakin(balata.real("KDVNETMALIYET"), 76.95 * 1.2));
    QVERIFY(yakin(balata.real("NETTOPLAM"), 153.9));
    QVERIFY(yakin(balata.real("KDVLINETTOPLAM"), 153.9 * 1.2));
    // The part's own columns come from the catalogue as it stands.
    const Row katalog = Statement(db, "SELECT stok_adi, MARKA, stok_durum, uretici_kodu, olcu_br1, stok_bakiye "
                                      "FROM VW_LISTE WHERE stok_kodu = 'KVB-100'")
                            .open()
                            .first();
    for (const char *kolon : {"stok_adi", "MARKA", "stok_durum", "uretici_kodu", "olcu_br1", "stok_bakiye"})
      QCOMPARE(balata.text(kolon), katalog.text(kolon));
    QVERIFY(balata.dateTime("kayit_zamani").isValid());

    const Row cepli = satir(sonuc, "O'NEIL-1");
    QCOMPARE(cepli.real("cep_isk"), 10.0);
    // The same 10 and 10 followed by the 10 pocket discount: 100 * 0.9 * 0.9 * 0.9 = 72.9.
    QVERIFY(yakin(cepli.real("NETMALIYET"), 72.9));
    // ANK-200 at 1200 gets 10, 10 and a 15 % step, and it is priced even though it is unticked.
    QVERIFY(yakin(satir(sonuc, "ANK-200").real("NETMALIYET"), 1200 * 0.9 * 0.9 * 0.85));
    QCOMPARE(satir(sonuc, "ANK-200").integer("sp_onay"), 0);
    // A part no longer in the catalogue still shows, at no price.
    QCOMPARE(satir(sonuc, "YOK-1").real("NETTOPLAM"), 0.0);

    // Only ticked lines count: gross 300 is KVB-100's 200 plus O'NEIL-1's 100, with YOK-1 at no
    // price and ANK-200 unticked; net is 153.9 + 72.9 = 226.8, the discounts are the difference,
    // and VAT is 20 % of the net.
    QVERIFY(yakin(sonuc.outputs.value("BRUTTUTAR").toDouble(), 300));
    QVERIFY(yakin(sonuc.outputs.value("SATIRISK").toDouble(), 300 - 226.8));
    QVERIFY(yakin(sonuc.outputs.value("TOPLAMISK").toDouble(), 300 - 226.8));
    QVERIFY(yakin(sonuc.outputs.value("KDV").toDouble(), 226.8 * 0.2));

    // "Tümünü Seç" unticked: the lines stay, every total is 0.
    Statement(db, "update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu")
        .integer("onay", 0)
        .text("cari_kodu", "BAYI01")
        .execute();
    const ResultSet bos = sepetAc(db, Kimlik{}, false);
    QCOMPARE(bos.size(), 4);
    for (const char *toplam : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
      QCOMPARE(bos.outputs.value(toplam).toDouble(), 0.0);
  }

  void bosSepet() {
    const ResultSet sonuc = sepetAc(v->db(), Kimlik{}, true);
    QVERIFY(sonuc.isEmpty());
    // Even with no lines the result carries every column the page uses, compared without regard to
    // case.
    for (const char *kolon :
         {"inckeyno",      "stok_kodu", "STOK_ADI",       "sp_onay",    "sp_not",   "sepet_kayit", "uretici_kodu",
          "kayit_zamani",  "marka",     "miktar",         "stok_durum", "olcu_br1", "Liste_fiat",  "ORAN1",
          "ORAN2",         "ORAN3",     "ORAN4",          "ORAN5",      "ORAN6",    "cep_isk",     "NETMALIYET",
          "KDVNETMALIYET", "NETTOPLAM", "KDVLINETTOPLAM", "STOK_BAKIYE"})
      QVERIFY2(sonuc.columns().contains(kolon, Qt::CaseInsensitive), qPrintable(kolon));
    // The outputs are exactly these four totals, and each of them is 0.
    QCOMPARE(sonuc.outputs.keys(), (QStringList{"BRUTTUTAR", "KDV", "SATIRISK", "TOPLAMISK"}));
    for (const QVariant &toplam : sonuc.outputs)
      QCOMPARE(toplam.toDouble(), 0.0);
  }

  void sepetSil_data() {
    QTest::addColumn<bool>("tumu");
    QTest::addColumn<QStringList>("kalan");
    // Without TUMU only the line of BAYI01 terminal 1 is deleted; with it every BAYI01 line goes,
    // and BAYI02's line stays in both cases.
    QTest::newRow("kullanıcı sepeti") << false << QStringList{"BAYI01|KVB-1001", "BAYI01|O'NEIL-1", "BAYI02|DLF-401"};
    QTest::newRow("tüm sepet") << true << QStringList{"BAYI02|DLF-401"};
  }

  void sepetSil() {
    QFETCH(bool, tumu);
    QFETCH(QStringList, kalan);
    ortakSepet();
    Statement(v->db(), "EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU")
        .text("CARIKOD", "BAYI01")
        .text("PLASIYERMI", "H")
        .text("PLASIYERKODU", "")
        .integer("TERMINALNO", 1)
        .boolean("TUMU", tumu)
        .execute();
    QCOMPARE(satirlar(v->db(), "SELECT cari_kodu, stok_kodu FROM tb_sepet ORDER BY inckeyno"), kalan);
  }

  // The basket page's and the add-to-basket dialog's own statements, as they are written,
  // on these tables.
  void sayfaninKomutlari() {
    Connection &db = v->db();
    ortakSepet();

    // The dialog finds the customer's line of a part whoever wrote it...
    const Row bulunan =
        Statement(db, QStringList{"SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,ACILSEVK from tb_sepet where "
                                  "stok_kodu=:stok_kodu",
                                  "and cari_kodu=:cari_kodu"})
            .text("stok_kodu", "O'NEIL-1")
            .text("cari_kodu", "BAYI01")
            .open()
            .first();
    // ekle recorded the salesman code as kayit_id for this line.
    QCOMPARE(bulunan.text("kayit_id"), QString("PLS01"));
    QCOMPARE(bulunan.boolean("ACILSEVK"), false);

    // ...and updating it moves it into the updater's own basket.
    Statement(db, QStringList{"update tb_sepet set", "     miktar=:miktar,", "     cep_isk=:cep_isk,",
                              "     plasiyermi=:plasiyermi,", "     plasiyer_kodu=:plasiyer_kodu,",
                              "     terminal_no=:terminal_no,", "     kayit_id=:kayit_id,", "     sp_not =:sp_not,",
                              "    ACILSEVK =:ACILSEVK", "where ", "    inckeyno =:inckeyno"})
        .real("miktar", 4)
        .real("cep_isk", 0)
        .text("plasiyermi", "H")
        .text("plasiyer_kodu", "")
        .integer("terminal_no", 1)
        .text("kayit_id", "BAYI01")
        .text("sp_not", "Dört adet")
        .boolean("ACILSEVK", true)
        .integer("inckeyno", bulunan.integer("inckeyno"))
        .execute();
    // After the update the customer's terminal-1 view holds KVB-100 and O'NEIL-1, and PLS01's own
    // view is empty, because the scope follows plasiyermi, plasiyer_kodu and terminal_no.
    QCOMPARE(kodlar(sepetAc(db, Kimlik{}, false)), (QStringList{"KVB-100", "O'NEIL-1"}));
    QVERIFY(sepetAc(db, plasiyer("PLS01"), false).isEmpty());

    // "Tümünü Seç" on the user basket leaves the other users' lines as they are.
    Statement(db,
              QStringList{"update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu",
                          "and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no"})
        .integer("onay", 0)
        .text("cari_kodu", "BAYI01")
        .text("plasiyermi", "H")
        .text("plasiyer_kodu", "")
        .integer("terminal_no", 1)
        .execute();
    // Only the terminal-1 rows, KVB-100 and the moved O'NEIL-1, drop to 0; terminal 2's line and
    // BAYI02's keep 1.
    QCOMPARE(satirlar(db, "SELECT stok_kodu, sp_onay FROM tb_sepet ORDER BY inckeyno"),
             (QStringList{"KVB-100|0", "KVB-1001|1", "O'NEIL-1|0", "DLF-401|1"}));

    // "Satır Sil" logs the line, then deletes it by its key.
    const ResultSet sepet = sepetAc(db, Kimlik{}, false);
    // The first line of the user basket is KVB-100, the one deleted below.
    const Row silinen = sepet.first();
    // The log row takes the net price and stock balance from the opened basket, so it is written
    // before the line is deleted.
    Statement(db, QStringList{"INSERT INTO TB_SEPETLOG (STOK_KODU,MIKTAR,SEPET_KULLID,NET_FIAT,BAKIYE,CARIKOD,"
                              "TERMINAL_NO) VALUES (:STOK_KODU",
                              ",:MIKTAR,:SEPET_KULLID,:NET_FIAT,:BAKIYE,:CARIKOD,:TERMINAL_NO)"})
        .text("STOK_KODU", silinen.text("STOK_KODU"))
        .real("MIKTAR", silinen.real("MIKTAR"))
        .text("SEPET_KULLID", "BAYI01")
        .real("NET_FIAT", silinen.real("NETMALIYET"))
        .real("BAKIYE", silinen.real("STOK_BAKIYE"))
        .text("CARIKOD", "BAYI01")
        .integer("TERMINAL_NO", 1)
        .execute();
    Statement(db, "DELETE FROM tb_sepet where INCKEYNO=:KEY").integer("KEY", silinen.integer("INCKEYNO")).execute();
    // The log row holds KVB-100's quantity, user, customer and terminal as bound above.
    QCOMPARE(satirlar(v->sahip(), "SELECT STOK_KODU, MIKTAR, SEPET_KULLID, CARIKOD, TERMINAL_NO FROM TB_SEPETLOG"),
             QStringList{"KVB-100|1|BAYI01|BAYI01|1"});
    const Row log = Statement(v->sahip(), "SELECT NET_FIAT, KAYIT_ZAMANI FROM TB_SEPETLOG").open().first();
    // NET_FIAT is KVB-100's net 76.95, and KAYIT_ZAMANI is filled although the insert never binds
    // it.
    QVERIFY(yakin(log.real("NET_FIAT"), 76.95));
    QVERIFY(log.dateTime("KAYIT_ZAMANI").isValid());
    // Only the moved O'NEIL-1 remains in the user basket.
    QCOMPARE(kodlar(sepetAc(db, Kimlik{}, false)), QStringList{"O'NEIL-1"});
  }
};

QTEST_GUILESS_MAIN(SepetTest)
#include "SepetTest.moc"
