#include "BelgeNumarasi.h"
#include "BelgeYazdirma.h"
#include "ErpKullanicisi.h"
#include "SirketErp.h"
#include "Statement.h"
#include "TestVeritabani.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
void kullaniciEkle(Connection &db) {
  Statement(db,
            QStringLiteral("INSERT INTO TBLERPKULLANICI (KULLANICI, TUZ, SIFRE_OZET) VALUES ('NETSIS', 'x', :ozet)"))
      .text(QStringLiteral("ozet"), ErpKullanicisi::sifreOzeti(QStringLiteral("x"), QStringLiteral("erp123")))
      .execute();
}
} // namespace

class ErpKatmaniTest : public QObject {
  Q_OBJECT

private slots:
  void numaraSeriVeSayactan() {
    QCOMPARE(BelgeNumarasi::bicimle(QStringLiteral("A"), 1), QStringLiteral("A00000000000001"));
    QCOMPARE(BelgeNumarasi::bicimle(QStringLiteral("SIP"), 42), QStringLiteral("SIP000000000042"));
    QVERIFY_THROWS_EXCEPTION(ErpHatasi, BelgeNumarasi::bicimle(QStringLiteral("ABCDEFGHIJKLMN"), 10));

    TestVeritabani v;
    QCOMPARE(BelgeNumarasi::al(v.db(), QStringLiteral("A")), QStringLiteral("A00000000000001"));
    QCOMPARE(BelgeNumarasi::al(v.db(), QStringLiteral("A")), QStringLiteral("A00000000000002"));
    QCOMPARE(BelgeNumarasi::al(v.db(), QStringLiteral("B")), QStringLiteral("B00000000000001"));
    // Taken in the caller's transaction: a rollback gives the number back.
    v.db().begin();
    QCOMPARE(BelgeNumarasi::al(v.db(), QStringLiteral("A")), QStringLiteral("A00000000000003"));
    v.db().rollback();
    QCOMPARE(BelgeNumarasi::al(v.db(), QStringLiteral("A")), QStringLiteral("A00000000000003"));
  }

  void sirketErpKullanicisiniDenetler() {
    TestVeritabani v;
    kullaniciEkle(v.sahip());
    SirketErp erp(v.db(), QString());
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

  // The header and lines land where the open-balance and delivery-note queries look.
  void belgeBakiyeSorgusununOkuduguGibiYazilir() {
    TestVeritabani v;
    kullaniciEkle(v.sahip());
    QTemporaryDir pdf;
    SirketErp erp(v.db(), pdf.path());
    auto sirket =
        erp.sirketAc(0, QString(), QString(), QString(), QStringLiteral("NETSIS"), QStringLiteral("erp123"), 0);
    auto belge = erp.yeniBelge(*sirket, MusteriSiparisi);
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
    QCOMPARE(b.real(QStringLiteral("BRUTTUTAR")), 400.0);
    QCOMPARE(b.real(QStringLiteral("GENELTOPLAM")), 342.0 * 1.2);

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
    QCOMPARE(sorgu->alanDegeri(QStringLiteral("sube_kodu")), QStringLiteral("0"));
    QCOMPARE(sorgu->alanDegeri(QStringLiteral("C_YEDEK16")), QStringLiteral("H"));
    erp.yazici(*sirket)->yazdir(MusteriSiparisi, no, QStringLiteral("BAYI01"));
    QFile dosya(BelgeYazdirma::dosyaYolu(pdf.path(), MusteriSiparisi, no));
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QCOMPARE(dosya.read(4), QByteArray("%PDF"));
    QVERIFY_THROWS_EXCEPTION(ErpHatasi, erp.yazici(*sirket)->yazdir(MusteriSiparisi, QStringLiteral("YOK"),
                                                                    QStringLiteral("BAYI01")));

    // A number already used fails the save with the database's message.
    auto ikinci = erp.yeniBelge(*sirket, MusteriSiparisi);
    ikinci->baslik().setBelgeNo(no);
    ikinci->baslik().setCariKodu(QStringLiteral("BAYI01"));
    ikinci->yeniKalem(QStringLiteral("P1")).setMiktar(1);
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, ikinci->kaydet());
  }
};

QTEST_MAIN(ErpKatmaniTest)
#include "ErpKatmaniTest.moc"
