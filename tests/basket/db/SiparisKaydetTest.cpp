/*
 * Checks that siparisKaydet turns the ticked basket lines into one tb_siparis header with its
 * tb_siparisdetay lines, and removes only those lines from tb_sepet. Each test slot gets a fresh
 * TestVeritabani in init, with the catalogue filled through the owner connection, and cleanup
 * drops it, so no test sees another's rows. Baskets are built with ekle and read back with
 * satirlar as pipe-joined rows. They are compared with the totals sepetAc reports before the save.
 * The last tests force failures at chosen steps and run two sends at once on separate connections,
 * to check that a save is all or nothing and that no line is ordered twice.
 */
#include "basket/db/SepetFikstur.h"
#include "catalogue/db/KatalogFikstur.h"
#include "core/Hatalar.h"
#include "core/Saat.h"
#include "db/Statement.h"
#include "support/TestVeritabani.h"

#include <QTest>

#include <algorithm>
#include <latch>
#include <memory>
#include <thread>

using namespace SepetFikstur;

namespace {
// Money values are compared within 1e-9 because figures such as 76.95 × 0.9 come from repeated
// double multiplications and need not match exactly.
bool yakin(double a, double b) { return qAbs(a - b) < 1e-9; }

// The table name is pasted into the SQL text, and every call here passes a fixed table name.
int adet(Connection &db, const QString &tablo) {
  return int(Statement(db, "SELECT COUNT(*) AS n FROM " + tablo).open().first().integer("n"));
}

// Every basket column, ordered by inckeyno, so a before/after comparison catches any changed,
// added or removed line.
QStringList sepetIcerigi(Connection &db) { return satirlar(db, "SELECT * FROM tb_sepet ORDER BY inckeyno"); }
} // namespace

class SiparisKaydetTest : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TestVeritabani> v;
  // Same customer and kind as a default Kimlik, which the expectations show as BAYI01 on terminal
  // 1, but on terminal 2.
  const Kimlik terminal2{"BAYI01", "H", "", 2};

  // BAYI01's terminal 1 has two ticked lines (the first with a pocket discount on top of
  // the brand's fourth discount) and an unticked one; terminal 2 has one ticked line.
  void sepet() {
    // The third value, 10, reaches tb_siparisdetay as cep_isk, the pocket discount named in the
    // comment above.
    ekle(v->db(), Kimlik{}, {"KVB-100", 2, 10, "Çift olsun"});
    ekle(v->db(), Kimlik{}, {"O'NEIL-1", 1});
    // Its last value, 0, leaves the line unticked, so it must still be in the basket after any
    // save.
    ekle(v->db(), Kimlik{}, {"ANK-200", 1, 0, "", false, 0});
    ekle(v->db(), terminal2, {"KVB-1001", 3});
  }

private Q_SLOTS:
  void init() {
    v = std::make_unique<TestVeritabani>();
    KatalogFikstur::doldur(v->sahip());
  }
  void cleanup() { v.reset(); }

  void kopyalarVeSiler() {
    Connection &db = v->db();
    sepet();
    // Totals are read before saving because the save removes the lines they come from; false keeps
    // the save to this terminal's lines, which is why terminal 2's line survives below.
    const ResultSet once = sepetAc(db, Kimlik{}, false);
    const double brut = once.outputs.value("BRUTTUTAR").toDouble();
    const double iskonto = once.outputs.value("TOPLAMISK").toDouble();
    const double kdv = once.outputs.value("KDV").toDouble();

    const qint64 no = siparisKaydet(db, Kimlik{}, false);
    QVERIFY(no > 0);
    // Neither a commit nor a rollback may leave a transaction open on the caller's connection.
    QVERIFY(!db.inTransaction());

    const Row baslik = Statement(db, "SELECT * FROM tb_siparis").open().first();
    QCOMPARE(baslik.integer("siparis_no"), no);
    QCOMPARE(baslik.text("cari_kodu"), QString("BAYI01"));
    QCOMPARE(baslik.text("kayit_carikodu"), QString("BAYI01"));
    QCOMPARE(baslik.text("plasiyermi"), QString("H"));
    QCOMPARE(baslik.text("plasiyer_kodu"), QString());
    QCOMPARE(baslik.text("GONDERENID"), QString("BAYI01"));
    QCOMPARE(baslik.text("siparis_not"), QString("Öğleden önce teslim"));
    QCOMPARE(baslik.text("ODEMESEKLI"), QString("CARİ HESAP"));
    QCOMPARE(baslik.text("SEVKFIRMA"), QString("ARAS KARGO"));
    QCOMPARE(baslik.text("EKSIPNO"), QString("TK-42"));
    QCOMPARE(baslik.text("SEVKTIPI"), QString("N"));
    for (const char *durum : {"onaylanmis", "muhasebe_onay", "kilitli"})
      QCOMPARE(baslik.text(durum), QString("H"));
    QCOMPARE(baslik.dateTime("tarih").date(), Saat::bugun());
    QVERIFY(baslik.dateTime("kayit_tarih").isValid());
    QVERIFY(yakin(baslik.real("brut_toplam"), brut));
    QVERIFY(yakin(baslik.real("iskonto"), iskonto));
    QVERIFY(yakin(baslik.real("kdv"), kdv));
    QVERIFY(yakin(baslik.real("genel_toplam"), brut - iskonto + kdv));
    // Worked figure: 2 × 100 for KVB-100 plus 1 × 100 for O'NEIL-1 gives 300; the unticked ANK-200
    // and terminal 2's line are not counted.
    QVERIFY(yakin(brut, 300));

    // On the first line isk4 14.5 is the brand's fourth discount and the pocket discount as one
    // rate: 1 − 0.95 × 0.9 = 0.145; cep_isk still records the 10 on its own.
    QCOMPARE(satirlar(db, "SELECT siparis_no, stok_kodu, miktar, brutfiyat, kdv_orani, isk1, isk2, isk3, isk4, isk5, "
                          "isk6, cep_isk, sp_not, ACILSEVK, kayit_id, gonderen_id, terminal_no, cari_kodu "
                          "FROM tb_siparisdetay ORDER BY inckeyno"),
             (QStringList{QString::number(no) +
                              "|KVB-100|2|100|20|10|10|0|14.5|0|0|10|Çift olsun|0|BAYI01|BAYI01|1|BAYI01",
                          QString::number(no) + "|O'NEIL-1|1|100|20|10|10|0|0|0|0|0||0|BAYI01|BAYI01|1|BAYI01"}));
    const ResultSet satir = Statement(db, "SELECT netfiyat FROM tb_siparisdetay ORDER BY inckeyno").open();
    // KVB-100: 100 less 10% and 10% is 81, the 5% fourth discount makes 76.95 and the 10% pocket
    // discount 69.255; O'NEIL-1 stops at 81.
    QVERIFY(yakin(satir.row(0).real("netfiyat"), 76.95 * 0.9));
    QVERIFY(yakin(satir.row(1).real("netfiyat"), 81));

    // The order window prices the order again from its six line discounts alone (the money
    // rule, line by line): the pocket discount must be among them for the totals to stay as
    // they were placed.
    const Row yeniden =
        Statement(db, QStringList{"SELECT sum(dbo.af_SatirTutari(miktar,brutfiyat,0,0,0,0,0,0,0,0,0)) as Bruttutar,",
                                  "sum(dbo.af_SatirTutari(miktar,brutfiyat,isk1,isk2,isk3,isk4,isk5,isk6,0,0,0)) "
                                  "as net,",
                                  "sum(dbo.af_KdvTutari(dbo.af_SatirTutari(miktar,brutfiyat,isk1,isk2,isk3,isk4,isk5,"
                                  "isk6,0,0,0),kdv_orani)) as kdv",
                                  " from tb_siparisdetay", "WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no"})
            .text("cari_kodu", "BAYI01")
            .integer("siparis_no", no)
            .open()
            .first();
    // Because isk4 already holds the pocket discount, repricing from isk1 to isk6 alone gives back
    // the placed gross, discount and KDV.
    QVERIFY(yakin(yeniden.real("Bruttutar"), brut));
    QVERIFY(yakin(yeniden.real("Bruttutar") - yeniden.real("net"), iskonto));
    QVERIFY(yakin(yeniden.real("kdv"), kdv));

    // Only the ordered lines leave the basket.
    QCOMPARE(satirlar(db, "SELECT terminal_no, stok_kodu FROM tb_sepet ORDER BY inckeyno"),
             (QStringList{"1|ANK-200", "2|KVB-1001"}));
  }

  // A salesman ordering the whole basket takes every ticked line of the customer, whoever
  // wrote it; each line keeps its writer and terminal.
  void tumSepet() {
    Connection &db = v->db();
    sepet();
    ekle(db, Kimlik{"BAYI02", "H", "", 1}, {"DLF-401"});
    // true takes the customer's whole basket; the header carries the salesman's code and terminal
    // 3, while each line keeps its writer in kayit_id and its own terminal_no.
    const qint64 no = siparisKaydet(db, plasiyer("PLS01", 3), true);
    QCOMPARE(satirlar(db, "SELECT plasiyermi, plasiyer_kodu, GONDERENID, terminal_no FROM tb_siparis"),
             QStringList{"E|PLS01|PLS01|3"});
    QCOMPARE(satirlar(db, "SELECT stok_kodu, kayit_id, gonderen_id, terminal_no FROM tb_siparisdetay "
                          "WHERE siparis_no = " +
                              QString::number(no) + " ORDER BY inckeyno"),
             (QStringList{"KVB-100|BAYI01|PLS01|1", "O'NEIL-1|BAYI01|PLS01|1", "KVB-1001|BAYI01|PLS01|2"}));
    // Left behind are the unticked ANK-200 and BAYI02's line, which belongs to another customer.
    QCOMPARE(satirlar(db, "SELECT cari_kodu, stok_kodu FROM tb_sepet ORDER BY inckeyno"),
             (QStringList{"BAYI01|ANK-200", "BAYI02|DLF-401"}));
  }

  void acilSevk_data() {
    // A ticked urgent line makes the header's SEVKTIPI A; left unticked, that line is not ordered
    // and the header stays N.
    QTest::addColumn<int>("acilOnay");
    QTest::addColumn<QString>("sevkTipi");
    QTest::newRow("işaretli acil satır") << 1 << "A";
    QTest::newRow("acil satır işaretsiz") << 0 << "N";
  }

  void acilSevk() {
    QFETCH(int, acilOnay);
    QFETCH(QString, sevkTipi);
    // A plain ticked line, so an order is saved in both rows even when the urgent line is not
    // ordered.
    ekle(v->db(), Kimlik{}, {"KVB-100"});
    ekle(v->db(), Kimlik{}, {"DLF-401", 1, 0, "", true, acilOnay});
    siparisKaydet(v->db(), Kimlik{}, false);
    QCOMPARE(satirlar(v->db(), "SELECT SEVKTIPI FROM tb_siparis"), QStringList{sevkTipi});
  }

  void isaretliSatirYok() {
    Connection &db = v->db();
    // An empty basket gives 0 and does not throw.
    QCOMPARE(siparisKaydet(db, Kimlik{}, true), qint64(0));
    ekle(db, Kimlik{}, {"KVB-100", 1, 0, "", false, 0});
    const QStringList sepetOnce = sepetIcerigi(db);
    // A basket with only unticked lines also gives 0, writes nothing and leaves every basket row
    // as it was.
    QCOMPARE(siparisKaydet(db, Kimlik{}, true), qint64(0));
    QCOMPARE(adet(db, "tb_siparis"), 0);
    QCOMPARE(adet(db, "tb_siparisdetay"), 0);
    QCOMPARE(sepetIcerigi(db), sepetOnce);
  }

  void perakendeMusteri() {
    Connection &db = v->db();
    // Customer M is added through the owner connection with condition code P1, which the header
    // copies into kosul_kodu.
    Statement(v->sahip(), "INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu) VALUES ('M', 'PERAKENDE', 'P1')")
        .execute();
    const Kimlik m = plasiyer("PLS01");
    Kimlik perakende = m;
    perakende.cari = "M";
    ekle(db, perakende, {"O'NEIL-1", 2});
    SiparisBilgisi b;
    b.isim = "Ali Veli";
    b.adres = "";
    b.ilceIl = "Çankaya / ANKARA";
    b.vergiDaire = "Maltepe 1234567890";
    // The SiparisBilgisi fields land in CARIISIM, ADRES, ILCEIL and VERGIDANO; 240 matches two at
    // 100 with 20% KDV added and nothing taken off.
    siparisKaydet(db, perakende, false, b);
    QCOMPARE(satirlar(db,
                      "SELECT cari_kodu, CARIISIM, ADRES, ILCEIL, VERGIDANO, kosul_kodu, genel_toplam FROM tb_siparis"),
             QStringList{"M|Ali Veli||Çankaya / ANKARA|Maltepe 1234567890|P1|240"});
  }

  // A failure at any step leaves neither the order nor a change to the basket, and the
  // same basket can be sent again once the cause is gone.
  void hataYarimBirakmaz_data() {
    QTest::addColumn<QString>("olay");
    QTest::addColumn<QString>("kosul");
    // Each row gives hataEkle a trigger event and an optional condition; the second fails only on
    // O'NEIL-1 (quote doubled for SQL), so KVB-100's detail row may already have been written when
    // it fails.
    QTest::newRow("başlık") << "BEFORE INSERT ON tb_siparis" << "";
    QTest::newRow("ikinci satır") << "BEFORE INSERT ON tb_siparisdetay" << "new.stok_kodu = 'O''NEIL-1'";
    QTest::newRow("sepetten silme") << "BEFORE DELETE ON tb_sepet" << "";
  }

  void hataYarimBirakmaz() {
    QFETCH(QString, olay);
    QFETCH(QString, kosul);
    Connection &db = v->db();
    sepet();
    const QStringList sepetOnce = sepetIcerigi(db);
    v->hataEkle(olay, kosul);

    // The failure must surface as VeritabaniHatasi, and the checks below show everything was
    // rolled back on the same connection.
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, siparisKaydet(db, Kimlik{}, false));
    QVERIFY(!db.inTransaction());
    QCOMPARE(adet(db, "tb_siparis"), 0);
    QCOMPARE(adet(db, "tb_siparisdetay"), 0);
    QCOMPARE(sepetIcerigi(db), sepetOnce);

    // After the trigger is removed the same basket saves normally, and the two detail rows are the
    // two ticked terminal-1 lines.
    v->hataKaldir(olay);
    QVERIFY(siparisKaydet(db, Kimlik{}, false) > 0);
    QCOMPARE(adet(db, "tb_siparisdetay"), 2);
  }

  // Two workstations send the same basket at the same moment: one order with each line
  // once; the other send finds nothing left and says so.
  void esZamanliGonderim() {
    // Five rounds give an interleaving that only sometimes duplicates or loses lines more chances
    // to show.
    constexpr int Tur = 5;
    for (int tur = 0; tur < Tur; ++tur) {
      ekle(v->db(), Kimlik{}, {"KVB-100"});
      ekle(v->db(), terminal2, {"KVB-1001"});
      // Three ticked lines by three writers for one customer; each send asks for the whole basket,
      // so the winning send must carry all three.
      ekle(v->db(), plasiyer("PLS01"), {"O'NEIL-1"});

      std::latch baslangic(2);
      qint64 sonuc[2] = {-1, -1};
      QString hata[2];
      auto gonder = [&](int i) {
        try {
          // Each thread opens its own connection, named by round and thread so names never clash,
          // and binds it with oturumaBagla before waiting.
          Connection db(QStringLiteral("eszamanli%1_%2").arg(tur).arg(i));
          db.configure(v->settings());
          db.open();
          v->oturumaBagla(db);
          // The latch lets both threads go only once both have connected, so the two saves start
          // together.
          baslangic.arrive_and_wait();
          sonuc[i] = siparisKaydet(db, i == 0 ? Kimlik{} : terminal2, true);
        } catch (const ProgramHatasi &e) {
          hata[i] = e.mesaj();
        }
      };
      std::thread a(gonder, 0), b(gonder, 1);
      a.join();
      b.join();
      QVERIFY2(hata[0].isEmpty() && hata[1].isEmpty(), qPrintable(hata[0] + hata[1]));
      // One send must find nothing left and return 0, so the larger result is the real order
      // number.
      QCOMPARE(std::min(sonuc[0], sonuc[1]), qint64(0));
      const qint64 no = std::max(sonuc[0], sonuc[1]);
      QCOMPARE(satirlar(v->db(), "SELECT stok_kodu FROM tb_siparisdetay WHERE siparis_no = " + QString::number(no) +
                                     " ORDER BY inckeyno"),
               (QStringList{"KVB-100", "KVB-1001", "O'NEIL-1"}));
    }
    // Over all rounds there is one header per round, three lines per header and an empty basket,
    // so no line was ordered twice or dropped.
    QCOMPARE(adet(v->db(), "tb_siparis"), Tur);
    QCOMPARE(adet(v->db(), "tb_siparisdetay"), 3 * Tur);
    QCOMPARE(adet(v->db(), "tb_sepet"), 0);
  }
};

QTEST_GUILESS_MAIN(SiparisKaydetTest)
#include "SiparisKaydetTest.moc"
