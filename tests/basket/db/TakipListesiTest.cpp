/*
 * Checks the watch list of parts a customer waits for, kept in tb_stoktakiplistesi. It covers the
 * periodic check, the per-customer list from ap_TakipListesi with deleting by key, and the
 * all-customers list from ap_TakipListesiTum with its salesman filter. init builds a fresh
 * database with the catalogue, makes BAYI01 watch every catalogue part and BAYI02 one, and sets
 * DLF-401 to 3SU. Part states are changed through the owner connection, while the queries run on
 * the user connection.
 */
#include "basket/db/SepetFikstur.h"
#include "catalogue/db/KatalogFikstur.h"
#include "db/Statement.h"
#include "support/TestVeritabani.h"

#include <QTest>
#include <memory>

using namespace SepetFikstur;

namespace {
// Values are bound, so a code with a quote such as O'NEIL-1 needs no escaping.
void izle(Connection &db, const QString &cari, const QString &stok, double miktar) {
  Statement(db, QStringList{"INSERT INTO tb_stoktakiplistesi", "(CARI_KODU,STOK_KODU,MIKTAR)", "VALUES",
                            "(:CARI_KODU,:STOK_KODU,:MIKTAR)"})
      .text("CARI_KODU", cari)
      .text("STOK_KODU", stok)
      .real("MIKTAR", miktar)
      .execute();
}

// The periodic check's statement as the program runs it; the parts it offers, sorted.
QStringList gelenler(Connection &db) {
  QStringList liste =
      kodlar(Statement(db, QStringList{"select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay from "
                                       "tb_stoktakiplistesi,vw_liste where "
                                       "tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu ",
                                       "  and cari_kodu=:cari_kodu and stok_durum NOT IN ('5YOK','3YOL','3SU')"})
                 .text("cari_kodu", "BAYI01")
                 .open());
  // The statement has no ORDER BY, so the codes are sorted to make the comparison independent of
  // row order.
  liste.sort();
  return liste;
}
} // namespace

class TakipListesiTest : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TestVeritabani> v;

private Q_SLOTS:
  void init() {
    v = std::make_unique<TestVeritabani>();
    KatalogFikstur::doldur(v->sahip());
    // BAYI01 waits for every part of the catalogue; DLF-401 is now "3SU".
    for (const char *kod : {"KVB-100", "KVB-1001", "ANK-200", "ANK-201", "TRX-300", "DLF-400", "DLF-401", "O'NEIL-1"})
      izle(v->db(), "BAYI01", kod, 5);
    // Another customer's row, which BAYI01's check must never offer.
    izle(v->db(), "BAYI02", "TRX-300", 2);
    Statement(v->sahip(), "UPDATE tb_stoksabit SET stok_durum = '3SU' WHERE stok_kodu = 'DLF-401'").execute();
  }
  void cleanup() { v.reset(); }

  // Parts still to come ("5YOK", "3YOL", "3SU") are not offered; once a part's state
  // changes it is offered at the next check, and other customers' items never are.
  void musaitOlanlar() {
    Connection &db = v->db();
    // Of the eight watched parts, ANK-200, TRX-300 and DLF-401 are left out: TRX-300 is 5YOK, as
    // musterininListesi shows, and DLF-401 is 3SU from init.
    QCOMPARE(gelenler(db), (QStringList{"ANK-201", "DLF-400", "KVB-100", "KVB-1001", "O'NEIL-1"}));
    Statement(v->sahip(), "UPDATE tb_stoksabit SET stok_durum = '2KRT' WHERE stok_kodu IN ('TRX-300', 'DLF-401')")
        .execute();
    Statement(v->sahip(), "UPDATE tb_stoksabit SET stok_durum = '5YOK' WHERE stok_kodu = 'KVB-100'").execute();
    // TRX-300 and DLF-401 now appear and KVB-100 drops out as 5YOK, with no change to the watch
    // list itself.
    QCOMPARE(gelenler(db), (QStringList{"ANK-201", "DLF-400", "DLF-401", "KVB-1001", "O'NEIL-1", "TRX-300"}));
  }

  void musterininListesi() {
    Connection &db = v->db();
    // Unlike the periodic check, the procedure lists items whatever their state: TRX-300 comes
    // back as 5YOK, and BAYI01 gets all eight.
    const ResultSet liste = Statement(db, "EXEC ap_TakipListesi :CARIKOD").text("CARIKOD", "BAYI02").open();
    QCOMPARE(satirlar(db, "SELECT INCKEYNO FROM tb_stoktakiplistesi WHERE CARI_KODU = 'BAYI02'"),
             QStringList{liste.first().text("inckeyno")});
    QCOMPARE(liste.size(), 1);
    const Row r = liste.first();
    QCOMPARE(r.text("stok_kodu"), QString("TRX-300"));
    QCOMPARE(r.text("stok_Adi"), QString("DEBRİYAJ SETİ"));
    QCOMPARE(r.real("miktar"), 2.0);
    QCOMPARE(r.text("stok_durum"), QString("5YOK"));
    QCOMPARE(Statement(db, "EXEC ap_TakipListesi :CARIKOD").text("CARIKOD", "BAYI01").open().size(), 8);

    // "Satır Sil" removes one item by its key.
    Statement(db, "DELETE FROM tb_stoktakiplistesi where INCKEYNO=:KEY").integer("KEY", r.integer("inckeyno")).execute();
    QVERIFY(Statement(db, "EXEC ap_TakipListesi :CARIKOD").text("CARIKOD", "BAYI02").open().isEmpty());
  }

  void tumMusteriler() {
    Statement(v->sahip(), "INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('BAYI00', 'Ege Oto')").execute();
    izle(v->db(), "BAYI00", "KVB-100", 4);
    // A null salesman code returns every customer's items: BAYI01's eight, BAYI02's one and
    // BAYI00's one make 10, with BAYI00 first.
    const ResultSet liste =
        Statement(v->db(), "EXEC ap_TakipListesiTum :PLASIYERKODU").null("PLASIYERKODU", QMetaType::QString).open();
    QCOMPARE(liste.size(), 10);
    const Row ilk = liste.first();
    QCOMPARE(ilk.text("cari_kod"), QString("BAYI00"));
    QCOMPARE(ilk.text("cari_isim"), QString("Ege Oto"));
    QCOMPARE(ilk.text("stok_kodu"), QString("KVB-100"));
    QCOMPARE(ilk.text("stok_adi"), QString("FREN BALATASI ÖN"));
    QCOMPARE(ilk.text("marka"), QString("KVB"));
    QCOMPARE(ilk.real("LISTE_FIAT"), 100.0);
    QCOMPARE(ilk.real("miktar"), 4.0);
    for (const char *kolon : {"KAYIT_ZAMANI", "STOK_BAKIYE"})
      QVERIFY(ilk.has(kolon));
    QVERIFY(ilk.dateTime("KAYIT_ZAMANI").isValid());

    // A restricted salesman's list holds his customers' items only.
    Statement(v->sahip(), "UPDATE tb_carisabit SET plasiyer_kodu = 'P01' WHERE cari_kod = 'BAYI00'").execute();
    const ResultSet kisitli =
        Statement(v->db(), "EXEC ap_TakipListesiTum :PLASIYERKODU").text("PLASIYERKODU", "P01").open();
    QCOMPARE(kisitli.size(), 1);
    QCOMPARE(kisitli.first().text("cari_kod"), QString("BAYI00"));
  }
};

QTEST_GUILESS_MAIN(TakipListesiTest)
#include "TakipListesiTest.moc"
