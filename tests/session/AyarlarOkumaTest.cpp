/*
 * Tests AyarlariOku, which reads a tb_ayarlar row into a TAyar and a TProperties and returns an
 * AyarGorunumu saying which visible parts were found. Each test builds its own installation and
 * database. The four cases are a copied demo row, flag parsing, an empty table and a missing
 * column.
 */
#include "config/TProperties.h"
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "session/TAyar.h"
#include "support/TestKurulumu.h"
#include "support/TestVeritabani.h"

#include <QTest>

class AyarlarOkumaTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void demoSatiriOkunur() {
    TestKurulumu kurulum;
    TProperties ozellikler(kurulum.yerlesik(), kurulum.klasor());
    B2B_YALNIZ_GOMULU("copies the row from the embedded demo database's file");
    TestVeritabani bos;
    Connection &db = bos.db();
    // The demo file is attached under the schema name demo so that one INSERT ... SELECT * can
    // copy its row across; this needs both tables to have the same columns in the same order.
    Statement(db, QStringLiteral("ATTACH DATABASE :dosya AS demo"))
        .text(QStringLiteral("dosya"), kurulum.veritabani())
        .execute();
    Statement(db, QStringLiteral("INSERT INTO main.tb_ayarlar SELECT * FROM demo.tb_ayarlar")).execute();

    TAyar ayar;
    const AyarGorunumu gorunum = AyarlariOku(db, ayar, ozellikler);
    QVERIFY(gorunum.satirVar && gorunum.musteriIsmi && gorunum.yuruyenYazi && gorunum.altBanner &&
            gorunum.fiyatSekmesi && gorunum.ustBanner);
    QCOMPARE(ayar.Versiyon, QStringLiteral(B2B_VERSIYON));
    QCOMPARE(ayar.MessageTime, 5);
    QVERIFY(ayar.SeriOtomatik && ayar.MuhasebeOnay && ayar.Yaslandirma && ayar.SiparisUyarisi && ayar.FooterIsActive);
    QCOMPARE(ozellikler.IskKolon6, QStringLiteral("Kmp.İsk"));
    QVERIFY(ozellikler.SanalPos && ozellikler.DovizVisible && ozellikler.FaturaKilit && ozellikler.Vade_UyariSistemi);
    QCOMPARE(ozellikler.Vade_GecmisGun, 30);
  }

  // Flags count as on only when they are exactly "E".
  void bayraklarYalnizcaBuyukE_data() {
    QTest::addColumn<QString>("deger");
    QTest::addColumn<bool>("acik");
    QTest::newRow("E") << "E" << true;
    QTest::newRow("e") << "e" << false;
    QTest::newRow("Evet") << "Evet" << false;
    QTest::newRow("H") << "H" << false;
  }
  void bayraklarYalnizcaBuyukE() {
    QFETCH(QString, deger);
    QFETCH(bool, acik);
    TestKurulumu kurulum;
    TProperties ozellikler(kurulum.yerlesik(), kurulum.klasor());
    TestVeritabani veri;
    // The one :d parameter binds the same value to both columns, so the customer-name flag and the
    // accounting-approval flag are read from the same text.
    Statement(veri.sahip(), QStringLiteral("INSERT INTO tb_ayarlar (MUSTERIISIM, MUHASEBEONAY) VALUES (:d, :d)"))
        .text(QStringLiteral("d"), deger)
        .execute();
    TAyar ayar;
    QCOMPARE(AyarlariOku(veri.db(), ayar, ozellikler).musteriIsmi, acik);
    QCOMPARE(ayar.MuhasebeOnay, acik);
  }

  void bosTabloHicbirSeyDegistirmez() {
    TestKurulumu kurulum;
    TProperties ozellikler(kurulum.yerlesik(), kurulum.klasor());
    TestVeritabani veri;
    TAyar ayar;
    // With no row, satirVar is false and both outputs keep their defaults: TAyar's version stays
    // empty and TProperties keeps its default caption.
    QVERIFY(!AyarlariOku(veri.db(), ayar, ozellikler).satirVar);
    QVERIFY(ayar.Versiyon.isEmpty());
    QCOMPARE(ozellikler.StokDurumCaption, QStringLiteral("STOK DURUMU"));
  }

  void eksikKolonHataVerir() {
    TestKurulumu kurulum;
    TProperties ozellikler(kurulum.yerlesik(), kurulum.klasor());
    TestVeritabani veri;
    // Dropping USTBANNER and then inserting a row makes the read meet a missing column, which must
    // surface as a VeritabaniHatasi.
    Statement(veri.sahip(), QStringLiteral("ALTER TABLE tb_ayarlar DROP COLUMN USTBANNER")).execute();
    Statement(veri.sahip(), QStringLiteral("INSERT INTO tb_ayarlar (VERSIYON) VALUES ('1')")).execute();
    TAyar ayar;
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, AyarlariOku(veri.db(), ayar, ozellikler));
  }
};

QTEST_MAIN(AyarlarOkumaTest)
#include "AyarlarOkumaTest.moc"
