/*
 * Tests the demo catalogue generator. DemoUretici::doldur fills a TestVeritabani with a requested
 * number of parts, and the tests read the result back through plain SQL, KatalogFikstur::ara and a
 * SHA-256 digest of the catalogue tables. Two fills of the same size must give identical digests.
 * One fill must cover the listed stock states, campaign types, currencies and image formats. A
 * second fill on a populated database must leave the digest unchanged.
 */
#include "catalogue/db/KatalogFikstur.h"
#include "db/Statement.h"
#include "demo/DemoUretici.h"
#include "support/TestVeritabani.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTest>

namespace {
// Part count used by every test here; the tests expect exactly this many rows in tb_stoksabit and
// in VW_SATIS for BAYI01.
constexpr int Parca = 400;

// Only parcaSayisi is set and every other Boyut field keeps its default, so the tests vary nothing
// but the part count.
DemoUretici::Boyut boyut(int parca) {
  DemoUretici::Boyut b;
  b.parcaSayisi = parca;
  return b;
}

// A digest of everything the catalogue steps write.
QByteArray ozet(Connection &db) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  // Every query has an ORDER BY, so the row order, and with it the digest, does not depend on how
  // the database returns rows.
  const char *sorgular[] = {
      "SELECT * FROM tb_stoksabit ORDER BY stok_id",
      "SELECT * FROM TB_STOKARAC ORDER BY STOK_KODU, ARAC_ID",
      "SELECT * FROM TB_KAMPANYA ORDER BY STOK_KODU",
      "SELECT KOD, DOSYAADI, BILGI FROM TBLEVRAK ORDER BY INCKEYNO",
      "SELECT * FROM TBLSTOKBIL ORDER BY STOK_KODU",
      "SELECT u.aciklama, d.stok_kodu FROM tb_muadil_urundetay d JOIN tb_muadil_urun u USING (muadil_id) "
      "ORDER BY d.inckeyno",
      "SELECT u.ACIKLAMA, d.stok_kodu FROM tb_tamamlayici_urundetay d "
      "JOIN TB_TAMAMLAYICI_URUN u ON u.TAMAMLAYICI_ID = d.tamamlayici_id ORDER BY d.inckeyno",
      "SELECT * FROM TB_CARIISKONTO ORDER BY CARI_KOD, MARKA",
  };
  for (const char *sql : sorgular) {
    const ResultSet r = Statement(db, QString::fromLatin1(sql)).open();
    for (int i = 0; i < r.size(); ++i)
      for (const QString &kolon : r.columns()) {
        const QVariant deger = r.row(i).value(kolon);
        // Each value is followed by the 0x1F separator, so the values "ab","c" and "a","bc" hash
        // differently; byte-array columns go in as hex and everything else as its text form.
        h.addData(
            (deger.typeId() == QMetaType::QByteArray ? deger.toByteArray().toHex() : r.row(i).text(kolon).toUtf8()) +
            '\x1f');
      }
  }
  return h.result();
}

// Returns the text of the first column of each row, in result order; an empty result gives an
// empty list.
QStringList degerler(Connection &db, const QString &sql) {
  const ResultSet r = Statement(db, sql).open();
  QStringList liste;
  for (int i = 0; i < r.size(); ++i)
    liste.append(r.row(i).text(r.columns().first()));
  return liste;
}
} // namespace

class DemoKatalogTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void ayniBoyutAyniKatalog() {
    // Two separate databases filled with the same size must hash alike, which holds only if the
    // output depends on nothing but the Boyut.
    TestVeritabani a, b;
    DemoUretici::doldur(a.sahip(), boyut(Parca));
    DemoUretici::doldur(b.sahip(), boyut(Parca));
    QCOMPARE(degerler(a.db(), "SELECT COUNT(*) FROM tb_stoksabit"), QStringList{QString::number(Parca)});
    QCOMPARE(ozet(a.db()), ozet(b.db()));
  }

  void katalogunIcerigi() {
    TestVeritabani v;
    Connection &db = v.db();
    DemoUretici::doldur(v.sahip(), boyut(Parca));

    QCOMPARE(degerler(db, "SELECT DISTINCT stok_durum FROM tb_stoksabit ORDER BY 1"),
             (QStringList{"1VAR", "2KRT", "3ARA", "3YOL", "4SU", "5YOK"}));
    QVERIFY(degerler(db, "SELECT MARKA FROM VW_LISTE GROUP BY MARKA").contains("KVB"));
    QCOMPARE(degerler(db, "SELECT DISTINCT KAMPANYA_TIPI FROM TB_KAMPANYA ORDER BY 1"), (QStringList{"1", "2"}));
    QVERIFY(!degerler(db, "SELECT stok_kodu FROM tb_stoksabit WHERE yeni_urun = 'E'").isEmpty());
    QVERIFY(!degerler(db, "SELECT stok_kodu FROM tb_stoksabit WHERE doviz_tipi > 0 AND dov_fiat > 0").isEmpty());
    QVERIFY(!degerler(db, "SELECT muadil_id FROM tb_muadil_urun").isEmpty());
    QVERIFY(!degerler(db, "SELECT TAMAMLAYICI_ID FROM TB_TAMAMLAYICI_URUN").isEmpty());
    QVERIFY(!degerler(db, "SELECT STOK_KODU FROM TBLSTOKBIL").isEmpty());
    QCOMPARE(degerler(db, "SELECT DOVIZ_ID FROM TB_DOVIZ ORDER BY 1"), (QStringList{"1", "2"}));

    // Every picture is a picture of the kind its file name says.
    const ResultSet resimler = Statement(db, "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI, BILGI FROM TBLEVRAK").open();
    QSet<QString> turler;
    for (int i = 0; i < resimler.size(); ++i) {
      // The uppercased last three characters of the file name serve as the format hint for
      // QImage::fromData, so a blob stored under the wrong extension fails here.
      const QString uzanti = resimler.row(i).text("UZANTI");
      turler.insert(uzanti);
      QVERIFY2(!QImage::fromData(resimler.row(i).value("BILGI").toByteArray(), qPrintable(uzanti)).isNull(),
               qPrintable(uzanti));
    }
    QCOMPARE(turler, (QSet<QString>{"JPG", "PNG", "BMP"}));

    // The dictionary is in use, and every dealer has his prices.
    KatalogFikstur::Kriter balate;
    balate.metin = "BALATE";
    QVERIFY(KatalogFikstur::ara(db, balate).size() > 0);
    // One VW_SATIS row per part for BAYI01: 400 parts give the count 400.
    QCOMPARE(degerler(db, "SELECT COUNT(*) FROM VW_SATIS WHERE CARI_KOD = 'BAYI01'"),
             QStringList{QString::number(Parca)});
  }

  // An existing demo database gets only what it lacks: a second run adds no parts.
  void yalnizcaBosTablolarDolar() {
    TestVeritabani v;
    DemoUretici::doldur(v.sahip(), boyut(Parca));
    const QByteArray once = ozet(v.db());
    // Twice the part count on the same database; an equal digest means no table the digest covers
    // gained or changed rows.
    DemoUretici::doldur(v.sahip(), boyut(2 * Parca));
    QCOMPARE(ozet(v.db()), once);
  }
};

QTEST_MAIN(DemoKatalogTest)
#include "DemoKatalogTest.moc"
