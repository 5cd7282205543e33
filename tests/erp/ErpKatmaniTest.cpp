/*
 * Tests the ERP layer on a test database: document-number formatting and allocation, ERP login
 * checks, the printed order's content, per-database PDF paths, and whether a saved order lands in
 * the rows that balance queries read. kullaniciEkle seeds the ERP user through the owner
 * connection v.sahip(). basilanSiparis also seeds a customer card and a part, then saves and
 * prints an order through SirketErp on v.db() and returns the PDF's text. Each slot builds its own
 * TestVeritabani, so numbering starts fresh in each.
 */
#include "db/Statement.h"
#include "erp/BelgeNumarasi.h"
#include "erp/BelgeYazdirma.h"
#include "erp/ErpKullanicisi.h"
#include "erp/SirketErp.h"
#include "support/PdfMetni.h"
#include "support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The name is long enough to test that the print keeps it whole; the check against U+2026 below
// confirms it was not shortened with an ellipsis.
const QString UzunStokAdi =
    QStringLiteral("ÖN FREN BALATASI SERAMİK KARIŞIMLI AŞINMA SENSÖRLÜ TAKIM HALİNDE DÖRT PARÇA");

// Stores the user NETSIS with salt 'x' and the digest of that salt with erp123. sirketAc checks
// logins against this row, as sirketErpKullanicisiniDenetler shows.
void kullaniciEkle(Connection &db) {
  Statement(db,
            QStringLiteral("INSERT INTO TBLERPKULLANICI (KULLANICI, TUZ, SIFRE_OZET) VALUES ('NETSIS', 'x', :ozet)"))
      .text(QStringLiteral("ozet"), ErpKullanicisi::sifreOzeti(QStringLiteral("x"), QStringLiteral("erp123")))
      .execute();
}
// A customer card with its tax details and a part with a long name, then an order for
// them through the ERP layer, printed; the PDF's text.
QString basilanSiparis(TestVeritabani &v, const QString &klasor, const QString &belgeNo,
                       const QStringList &ekAciklamalar = {}) {
  // The tax office and number written here are the ones the print is expected to show on its tax
  // line.
  Statement(v.sahip(), QStringList{QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, adres1, il, ilce,"),
                                   QStringLiteral(" vergi_dairesi, vergi_no)"),
                                   QStringLiteral("VALUES ('BAYI01', 'Yıldırım Otomotiv Yedek Parça Ltd. Şti.',"),
                                   QStringLiteral(" 'Sanayi Sitesi 4. Blok No: 12', 'BURSA', 'NİLÜFER', 'Nilüfer',"),
                                   QStringLiteral(" '9876543210')")})
      .execute();
  Statement(v.sahip(), QStringLiteral("INSERT INTO tb_stoksabit (stok_kodu, stok_adi) VALUES ('P1', :ad)"))
      .text(QStringLiteral("ad"), UzunStokAdi)
      .execute();
  kullaniciEkle(v.sahip());
  SirketErp erp(v.db(), klasor);
  auto sirket = erp.sirketAc(0, QString(), QString(), QString(), QStringLiteral("NETSIS"), QStringLiteral("erp123"), 0);
  auto belge = erp.yeniBelge(*sirket, MusteriSiparisi);
  belge->baslik().setBelgeNo(belgeNo);
  belge->baslik().setCariKodu(QStringLiteral("BAYI01"));
  belge->baslik().setTarihler(QDate(2026, 3, 4));
  belge->baslik().setAciklama(QStringLiteral("17"));
  // Extra texts are numbered from 1. Passing four of them makes the print name the buyer from them
  // instead of from the customer card.
  for (qsizetype i = 0; i < ekAciklamalar.size(); ++i)
    belge->baslik().setEkAciklama(int(i) + 1, ekAciklamalar.at(i));
  ErpLine &k = belge->yeniKalem(QStringLiteral("P1"));
  k.setMiktar(4);
  k.setBrutFiyat(100);
  k.setKdvOrani(20);
  // The document is saved before printing. Printing a number that was never saved throws, as the
  // YOK case below shows.
  belge->kaydet();
  erp.yazici(*sirket)->yazdir(MusteriSiparisi, belgeNo, QStringLiteral("BAYI01"));
  // Builds the same path the printer wrote to, from folder, database, document type and number.
  return pdfMetni(BelgeYazdirma::dosyaYolu(klasor, v.db(), MusteriSiparisi, belgeNo));
}
} // namespace

class ErpKatmaniTest : public QObject {
  Q_OBJECT

private slots:
  void numaraSeriVeSayactan() {
    // The series is padded with zeros up to 15 characters: "A" plus 14 digits, or "SIP" plus 12
    // digits for 42.
    QCOMPARE(BelgeNumarasi::bicimle(QStringLiteral("A"), 1), QStringLiteral("A00000000000001"));
    QCOMPARE(BelgeNumarasi::bicimle(QStringLiteral("SIP"), 42), QStringLiteral("SIP000000000042"));
    // A 14-letter series leaves one place, and the counter 10 needs two, so formatting throws.
    QVERIFY_THROWS_EXCEPTION(ErpHatasi, BelgeNumarasi::bicimle(QStringLiteral("ABCDEFGHIJKLMN"), 10));

    TestVeritabani v;
    QCOMPARE(BelgeNumarasi::al(v.db(), QStringLiteral("A")), QStringLiteral("A00000000000001"));
    QCOMPARE(BelgeNumarasi::al(v.db(), QStringLiteral("A")), QStringLiteral("A00000000000002"));
    // Each series counts on its own: A has reached 2, while B starts at 1.
    QCOMPARE(BelgeNumarasi::al(v.db(), QStringLiteral("B")), QStringLiteral("B00000000000001"));
    // Taken in the caller's transaction: a rollback gives the number back.
    v.db().begin();
    QCOMPARE(BelgeNumarasi::al(v.db(), QStringLiteral("A")), QStringLiteral("A00000000000003"));
    v.db().rollback();
    // Number 3 was taken inside the rolled-back transaction, so the next call hands out 3 again.
    QCOMPARE(BelgeNumarasi::al(v.db(), QStringLiteral("A")), QStringLiteral("A00000000000003"));
  }

  void sirketErpKullanicisiniDenetler() {
    TestVeritabani v;
    kullaniciEkle(v.sahip());
    SirketErp erp(v.db(), QString());
    // The lower-case user name is accepted, so user names match regardless of case.
    QVERIFY(erp.sirketAc(0, QStringLiteral("DEMO"), QStringLiteral("TEMELSET"), QString(), QStringLiteral("netsis"),
                         QStringLiteral("erp123"), 0));
    for (const auto &[kullanici, sifre] :
         {std::pair{"NETSIS", "ERP123"}, std::pair{"NETSIS", ""}, std::pair{"YOK", "erp123"}}) {
      try {
        erp.sirketAc(0, QStringLiteral("DEMO"), QStringLiteral("TEMELSET"), QString(), QString::fromUtf8(kullanici),
                     QString::fromUtf8(sifre), 0);
        QFAIL("a wrong ERP login opened the company");
      } catch (const ErpHatasi &hata) {
        QCOMPARE(hata.mesaj(), QStringLiteral("Kullanıcı adı veya şifre hatalı."));
      }
    }
  }

  // The printed order names the customer as an invoice would (name, address, tax office
  // and number) and every line's part by its name, in full; a walk-in customer's order
  // names the buyer its extra texts carry instead of the card.
  void yazdirilanSiparisMusteriyiTanitir() {
    // Both prints go into the same folder. The first database lives only inside the block, so it
    // is dropped before the second is made.
    QTemporaryDir pdf;
    {
      TestVeritabani v;
      const QString yazi = basilanSiparis(v, pdf.path(), QStringLiteral("A00000000000001"));
      for (const QString &parca :
           {QStringLiteral("MÜŞTERİ SİPARİŞİ"), QStringLiteral("Sipariş No : A00000000000001"),
            QStringLiteral("Tarih : 04.03.2026"), QStringLiteral("Sayın : Yıldırım Otomotiv Yedek Parça Ltd. Şti."),
            QStringLiteral("Adres : Sanayi Sitesi 4. Blok No: 12"), QStringLiteral("NİLÜFER / BURSA"),
            QStringLiteral("Vergi Dairesi / No : Nilüfer / 9876543210"), QStringLiteral("B2B Sipariş No : 17"),
            QStringLiteral("Stok Kodu Stok Adı Miktar"), QStringLiteral("P1"), UzunStokAdi,
            QStringLiteral("100,00 20")})
        QVERIFY2(kelimelerSirayla(yazi, parca), qPrintable(parca));
      QVERIFY(!yazi.contains(QChar(0x2026)));
    }
    TestVeritabani v;
    // Four extra texts stand in for name, address, district/city and tax office/number. The check
    // below proves the card's name no longer appears.
    const QString yazi = basilanSiparis(v, pdf.path(), QStringLiteral("A00000000000001"),
                                        {QStringLiteral("Ali Veli"), QStringLiteral("Çarşı Cad. 5"),
                                         QStringLiteral("Merkez / Bolu"), QStringLiteral("Bolu / 11111111111")});
    for (const char *parca :
         {"Sayın : Ali Veli", "Adres : Çarşı Cad. 5", "Merkez / Bolu", "Vergi Dairesi / No : Bolu / 11111111111"})
      QVERIFY2(kelimelerSirayla(yazi, QString::fromUtf8(parca)), parca);
    QVERIFY(!yazi.contains(QStringLiteral("Yıldırım")));
  }

  // Two databases number their documents alike: printed into the same folder, each keeps
  // its own file. A number holding path characters names a file in its folder, nothing
  // else.
  void belgeDosyalariVeritabaninaGore() {
    QTemporaryDir pdf;
    TestVeritabani bir;
    TestVeritabani iki;
    const QString no = QStringLiteral("A00000000000001");
    const QString birinci = BelgeYazdirma::dosyaYolu(pdf.path(), bir.db(), MusteriSiparisi, no);
    const QString ikinci = BelgeYazdirma::dosyaYolu(pdf.path(), iki.db(), MusteriSiparisi, no);
    // The same number in two databases gives two paths; the same inputs give the same path;
    // another document type gives another path.
    QVERIFY(birinci != ikinci);
    QCOMPARE(BelgeYazdirma::dosyaYolu(pdf.path(), bir.db(), MusteriSiparisi, no), birinci);
    QVERIFY(birinci != BelgeYazdirma::dosyaYolu(pdf.path(), bir.db(), IrsaliyeBelgesi, no));
    const QDir kok(pdf.path());
    // Each odd number must give a file whose parent is exactly the temp folder, with no relative
    // step out of it.
    for (const QString &tuhaf : {QStringLiteral("../../x"), QStringLiteral("A/B"), QStringLiteral("C:\\x"),
                                 QStringLiteral(".."), QStringLiteral("A_B")}) {
      const QFileInfo dosya(BelgeYazdirma::dosyaYolu(pdf.path(), bir.db(), MusteriSiparisi, tuhaf));
      QCOMPARE(QFileInfo(dosya.absolutePath()).absolutePath(), QFileInfo(pdf.path()).absoluteFilePath());
      QVERIFY2(!kok.relativeFilePath(dosya.absoluteFilePath()).startsWith(QStringLiteral("..")), qPrintable(tuhaf));
    }
    // "A/B" and "A_B" must not produce the same file, so cleaning up path characters may not fold
    // into a literal underscore.
    QVERIFY(BelgeYazdirma::dosyaYolu(pdf.path(), bir.db(), MusteriSiparisi, QStringLiteral("A/B")) !=
            BelgeYazdirma::dosyaYolu(pdf.path(), bir.db(), MusteriSiparisi, QStringLiteral("A_B")));
    // Both databases print the same number into one folder, and each file is still there
    // afterwards.
    QVERIFY(basilanSiparis(bir, pdf.path(), no).contains(no));
    QVERIFY(basilanSiparis(iki, pdf.path(), no).contains(no));
    QVERIFY(QFileInfo::exists(birinci));
    QVERIFY(QFileInfo::exists(ikinci));
  }

  // The header and lines land where the open-balance and delivery-note queries look.
  void belgeBakiyeSorgusununOkuduguGibiYazilir() {
    TestVeritabani v;
    kullaniciEkle(v.sahip());
    QTemporaryDir pdf;
    SirketErp erp(v.db(), pdf.path());
    auto sirket =
        erp.sirketAc(0, QString(), QString(), QString(), QStringLiteral("NETSIS"), QStringLiteral("erp123"), 0);
    auto belge = erp.yeniBelge(*sirket, MusteriSiparisi);
    // numaraAl takes the next number of series S for this document.
    const QString no = belge->numaraAl(QStringLiteral("S"));
    belge->baslik().setBelgeNo(no);
    belge->baslik().setCariKodu(QStringLiteral("BAYI01"));
    belge->baslik().setTarihler(QDate(2026, 3, 4));
    belge->baslik().setAciklama(QStringLiteral("17"));
    belge->baslik().setEkAciklama(11, QStringLiteral("TAKIP"));
    ErpLine &k = belge->yeniKalem(QStringLiteral("P1"));
    k.setMiktar(4);
    k.setBrutFiyat(100);
    k.setKdvOrani(20);
    // Discounts stack on the price: 100, less 10% is 90, less 5% is 85.5 net each. Times 4 gives
    // 342, and 20% VAT gives 342 × 1.2.
    k.setIskonto(1, 10);
    k.setIskonto(2, 5);
    k.setAciklama(QStringLiteral("not"));
    belge->kaydet();

    const Row b = Statement(v.db(), QStringLiteral("SELECT * FROM TBLSIPAMAS WHERE FATIRS_NO = :no"))
                      .text(QStringLiteral("no"), no)
                      .open()
                      .first();
    QCOMPARE(b.text(QStringLiteral("ACIKLAMA")), QStringLiteral("17"));
    QCOMPARE(b.text(QStringLiteral("EKACK11")), QStringLiteral("TAKIP"));
    // Gross is 4 × 100 before discounts.
    QCOMPARE(b.real(QStringLiteral("BRUTTUTAR")), 400.0);
    QCOMPARE(b.real(QStringLiteral("GENELTOPLAM")), 342.0 * 1.2);

    // The open-balance query's conditions are given verbatim, so a saved line must satisfy each of
    // them to be found. A remaining quantity of 4 means nothing has been delivered yet.
    const ResultSet acik =
        Statement(
            v.db(),
            QStringList{
                QStringLiteral("SELECT (STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK, STHAR_NF, STHAR_SATISK*100000 AS ISK1,"),
                QStringLiteral(" SATIR_NOTU FROM TBLSIPAMAS,TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)"),
                QStringLiteral(" AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')"),
                QStringLiteral(
                    " AND (TBLSIPAMAS.CARI_KODU IN ('BAYI01')) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3))"),
                QStringLiteral(" AND (TBLSIPATRA.STOK_KODU = :STOK_KODU) AND (STHAR_GCKOD='C')"),
                QStringLiteral(
                    " AND (((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1))"),
                QStringLiteral(
                    " AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP)"),
                QStringLiteral(
                    " AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P')")})
            .text(QStringLiteral("STOK_KODU"), QStringLiteral("P1"))
            .open();
    QCOMPARE(acik.size(), 1);
    QCOMPARE(acik.first().real(QStringLiteral("KALANMIK")), 4.0);
    QCOMPARE(acik.first().real(QStringLiteral("STHAR_NF")), 85.5);
    QCOMPARE(acik.first().real(QStringLiteral("ISK1")), 10.0);
    QCOMPARE(acik.first().text(QStringLiteral("SATIR_NOTU")), QStringLiteral("not"));

    // The query object answers the parameter table; the printer writes a PDF.
    auto sorgu = erp.sorgu(*sirket);
    sorgu->ac(QStringLiteral("SELECT SUBE_KODU, C_YEDEK16 FROM TBLSFATUPRM"));
    // The lower-case field name still finds SUBE_KODU.
    QCOMPARE(sorgu->alanDegeri(QStringLiteral("sube_kodu")), QStringLiteral("0"));
    QCOMPARE(sorgu->alanDegeri(QStringLiteral("C_YEDEK16")), QStringLiteral("H"));
    erp.yazici(*sirket)->yazdir(MusteriSiparisi, no, QStringLiteral("BAYI01"));
    QFile dosya(BelgeYazdirma::dosyaYolu(pdf.path(), v.db(), MusteriSiparisi, no));
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QCOMPARE(dosya.read(4), QByteArray("%PDF"));
    QVERIFY_THROWS_EXCEPTION(ErpHatasi, erp.yazici(*sirket)->yazdir(MusteriSiparisi, QStringLiteral("YOK"),
                                                                    QStringLiteral("BAYI01")));

    // A number already used fails the save with the database's message.
    auto ikinci = erp.yeniBelge(*sirket, MusteriSiparisi);
    ikinci->baslik().setBelgeNo(no);
    ikinci->baslik().setCariKodu(QStringLiteral("BAYI01"));
    ikinci->yeniKalem(QStringLiteral("P1")).setMiktar(1);
    // The duplicate number fails only at kaydet, and the error is the database's own, not
    // ErpHatasi.
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, ikinci->kaydet());
  }
};

QTEST_MAIN(ErpKatmaniTest)
#include "ErpKatmaniTest.moc"
