/*
 * Checks the demo data generator against the basket database: filling is repeatable and a second
 * fill adds nothing, and the filled data serves the basket, shipping types, overdue warning, open
 * orders, watch-list offers and order placement. ozet hashes every row the basket step writes, so
 * two databases can be compared through one value. acikSiparisler and gelenAdedi run the page's
 * own open-order and watch-list queries for one customer.
 */
#include "basket/db/SepetFikstur.h"
#include "db/Statement.h"
#include "demo/DemoUretici.h"
#include "support/TestVeritabani.h"

#include <QCryptographicHash>
#include <QTest>

using namespace SepetFikstur;

namespace {
// Both databases must be filled with the same size for their hashes to match.
DemoUretici::Boyut boyut() {
  DemoUretici::Boyut b;
  b.parcaSayisi = 400;
  return b;
}

// Everything the basket step writes, without the times the database stamps.
QByteArray ozet(Connection &db) {
  // Each row is hashed as its "|"-joined text plus a newline, tables in a fixed order and each
  // query sorted by key, so equal data gives equal hashes.
  QCryptographicHash h(QCryptographicHash::Sha256);
  for (const char *sql :
       {"SELECT inckeyno, cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
        "cep_isk, kayit_id, sp_not, ACILSEVK, sp_onay FROM tb_sepet ORDER BY inckeyno",
        "SELECT * FROM TB_SEVKTIPLERI ORDER BY SIRA", "SELECT * FROM TBLSIPAMAS ORDER BY INCKEYNO",
        "SELECT * FROM TBLSIPATRA ORDER BY INCKEYNO", "SELECT * FROM TBLCAHAR ORDER BY INC_KEY_NUMBER",
        "SELECT INCKEYNO, CARI_KODU, STOK_KODU, MIKTAR FROM tb_stoktakiplistesi ORDER BY INCKEYNO"})
    for (const QString &satir : satirlar(db, QString::fromLatin1(sql)))
      h.addData(satir.toUtf8() + '\n');
  return h.result();
}

QStringList acikSiparisler(Connection &db, const QString &cari) {
  QStringList kodlar;
  // For each part that has any order line, the open-order query runs with the same customer bound
  // to both :CARI1 and :CARI2.
  for (const QString &stok : satirlar(db, "SELECT DISTINCT STOK_KODU FROM TBLSIPATRA ORDER BY 1")) {
    const ResultSet r =
        Statement(db,
                  QStringList{"SELECT (STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK FROM TBLSIPAMAS,TBLSIPATRA WHERE "
                              "(TBLSIPATRA.SUBE_KODU = 0) AND (STHAR_HTUR = 'H') AND "
                              "(ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')  AND (TBLSIPAMAS.CARI_KODU IN (",
                              ":CARI1",
                              ")) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND "
                              "(TBLSIPATRA.STOK_KODU = :STOK_KODU)",
                              " AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
                              "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR",
                              " (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND"
                              "(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO)",
                              " AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = "
                              "TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P')",
                              " AND (STHAR_CARIKOD IN (", ":CARI2", "))"})
            .text("CARI1", cari)
            .text("CARI2", cari)
            .text("STOK_KODU", stok)
            .open();
    // Only the first row is read; a part counts when its KALANMIK is above zero, and an empty
    // result means no open order for it.
    if (!r.isEmpty() && r.first().real("KALANMIK") > 0)
      kodlar.append(stok);
  }
  return kodlar;
}

int gelenAdedi(Connection &db, const QString &cari) {
  // Counts the customer's watch-list rows joined to vw_liste whose stock state is not one of the
  // three excluded states.
  return Statement(db, QStringList{"select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay from "
                                   "tb_stoktakiplistesi,vw_liste where "
                                   "tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu ",
                                   "  and cari_kodu=:cari_kodu and stok_durum NOT IN ('5YOK','3YOL','3SU')"})
      .text("cari_kodu", cari)
      .open()
      .size();
}
} // namespace

class DemoSepetTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void ayniBoyutAyniVeri() {
    // Two separate databases filled with the same size must produce the same hash.
    TestVeritabani a, b;
    DemoUretici::doldur(a.sahip(), boyut());
    DemoUretici::doldur(b.sahip(), boyut());
    QCOMPARE(ozet(a.db()), ozet(b.db()));
    // A second run on a filled database adds nothing.
    DemoUretici::doldur(a.sahip(), boyut());
    // Comparing with b again shows the refill left a unchanged.
    QCOMPARE(ozet(a.db()), ozet(b.db()));
  }

  void demoninIcerigi() {
    TestVeritabani v;
    Connection &db = v.db();
    DemoUretici::doldur(v.sahip(), boyut());

    // BAYI01's basket is shared by two of its workstations and its salesman.
    const ResultSet sepet = sepetAc(db, Kimlik{}, true);
    // BAYI01's whole basket holds five lines.
    QCOMPARE(sepet.size(), 5);
    QStringList yazanlar;
    for (int i = 0; i < sepet.size(); ++i)
      yazanlar.append(sepet.row(i).text("plasiyermi") + sepet.row(i).text("plasiyer_kodu") +
                      sepet.row(i).text("terminal_no"));
    // Writer keys are kind, salesman and terminal joined; after dropping duplicates two customer
    // terminals and PLS01 on terminal 1 remain, in first-seen order.
    yazanlar.removeDuplicates();
    QCOMPARE(yazanlar, (QStringList{"H1", "H2", "EPLS011"}));
    QVERIFY(sepet.outputs.value("BRUTTUTAR").toDouble() > 0);
    QCOMPARE(sepetAc(db, Kimlik{"BAYI02", "H", "", 1}, true).size(), 2);
    QCOMPARE(sepetAc(db, Kimlik{"BAYI04", "H", "", 1}, true).size(), 3);

    // Seven shipping types, with the first row being SEÇİNİZ.
    const ResultSet sevk = Statement(db, "EXEC ap_SevkTipleri").open();
    QCOMPARE(sevk.size(), 7);
    QCOMPARE(sevk.first().text("SEVKTIPI"), QString("SEÇİNİZ"));

    // Only BAYI05 has more overdue debt than the warning's limit.
    const Row ayar = Statement(db, "SELECT VADE_GECMISGUN, VADE_ALTLIMIT FROM tb_ayarlar").open().first();
    QStringList uyarilacaklar;
    for (const QString &cari : satirlar(db, "SELECT CARI_KOD FROM VW_CARIBAKIYE ORDER BY CARI_KOD")) {
      const ResultSet r = Statement(db, "SELECT CARI_KOD,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,360) AS S1 "
                                        "FROM VW_CARIBAKIYE where BAKIYE>1 and CARI_KOD=:CARIKOD")
                              .text("CARIKOD", cari)
                              .integer("VADE", ayar.integer("VADE_GECMISGUN"))
                              .open();
      // A customer is warned when its aged sum exceeds the limit; for the one warned customer the
      // demo makes that sum 9720.50.
      if (!r.isEmpty() && r.first().real("S1") > ayar.real("VADE_ALTLIMIT")) {
        uyarilacaklar.append(cari);
        QCOMPARE(r.first().real("S1"), 9720.50);
      }
    }
    QCOMPARE(uyarilacaklar, QStringList{"BAYI05"});

    // BAYI01 has two parts on open order and BAYI02 one; the watch list offers one entry each to
    // BAYI01 and BAYI02 and none to BAYI04.
    QCOMPARE(acikSiparisler(db, "BAYI01").size(), 2);
    QCOMPARE(acikSiparisler(db, "BAYI02").size(), 1);
    QCOMPARE(gelenAdedi(db, "BAYI01"), 1);
    QCOMPARE(gelenAdedi(db, "BAYI02"), 1);
    QCOMPARE(gelenAdedi(db, "BAYI04"), 0);
    // The generator also creates customer M.
    QCOMPARE(satirlar(db, "SELECT cari_kod FROM tb_carisabit WHERE cari_kod = 'M'"), QStringList{"M"});

    // The demo basket can be ordered as it stands: its ticked lines become the order.
    const qint64 no = siparisKaydet(db, Kimlik{}, true);
    QVERIFY(no > 0);
    const QString bu = QStringLiteral(" WHERE siparis_no = %1").arg(no);
    // The new order has four detail lines from the five basket lines, and it takes shipping type
    // A.
    QCOMPARE(satirlar(db, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay") + bu), QStringList{"4"});
    QCOMPARE(satirlar(db, QStringLiteral("SELECT SEVKTIPI FROM tb_siparis") + bu), QStringList{"A"});
  }
};

QTEST_GUILESS_MAIN(DemoSepetTest)
#include "DemoSepetTest.moc"
