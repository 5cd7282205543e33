/*
 * Tests order entry for a single part. SepeteEklemeHazirla decides before the dialog whether it
 * may open and fills o.stok. TSiparisEkleme::SepetKontrol loads any basket line the customer
 * already has. Onayla checks the rules in a fixed order, shows at most the first broken one and
 * only then writes. Also covered: SiparisKuraliBul on its own, the pocket-discount price
 * conversions and the open-order balance from SiparisKontrol.
 */
#include "basket/SiparisEkleme.h"
#include "basket/SepetOrtami.h"
#include "basket/SepeteEkleme.h"
#include "db/Statement.h"

#include <QTest>

namespace {
// The expected text when a quantity is not a multiple of the minimum.
const QString KatMesaji = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
}

class SiparisEklemeTest : public QObject {
  Q_OBJECT

private slots:
  // Every confirmation of the dialog, in the order the rules are checked: the first broken
  // rule is told (or, for no quantity, only focused) and nothing is written.
  void kurallar_data() {
    QTest::addColumn<int>("minimum");
    QTest::addColumn<double>("miktar");
    QTest::addColumn<double>("cepIsk");
    QTest::addColumn<int>("kisit");
    QTest::addColumn<int>("beklenen");
    using K = SiparisKurali;
    QTest::newRow("6 adet") << 6 << 6.0 << 0.0 << 12 << int(K::Uygun);
    QTest::newRow("12 adet") << 6 << 12.0 << 0.0 << 12 << int(K::Uygun);
    QTest::newRow("18 adet") << 6 << 18.0 << 0.0 << 12 << int(K::Uygun);
    QTest::newRow("8 adet katı değil") << 6 << 8.0 << 0.0 << 12 << int(K::MinimumKati);
    QTest::newRow("0 adet") << 6 << 0.0 << 0.0 << 12 << int(K::MiktarSifir);
    // Quantity is checked first, then the multiple, then the discount. These two rows break two
    // rules each to show which one is reported.
    QTest::newRow("miktar önce gelir") << 6 << 0.0 << 50.0 << 12 << int(K::MiktarSifir);
    QTest::newRow("kat iskontodan önce gelir") << 6 << 7.0 << 50.0 << 12 << int(K::MinimumKati);
    // A fraction counts upward here: 5.5 against a minimum of 6 is accepted.
    QTest::newRow("küsurat yukarı yuvarlanır") << 6 << 5.5 << 0.0 << 12 << int(K::Uygun);
    QTest::newRow("iskonto sınırın üstünde") << 6 << 6.0 << 12.5 << 12 << int(K::IskontoLimiti);
    // The limit is inclusive: 12.0 passes against 12, while 12.5 above fails.
    QTest::newRow("iskonto sınırda") << 6 << 6.0 << 12.0 << 12 << int(K::Uygun);
    // A minimum of 0 disables the multiple check, but a zero quantity is still refused.
    QTest::newRow("minimum 0: her miktar") << 0 << 7.0 << 0.0 << 0 << int(K::Uygun);
    QTest::newRow("minimum 0: miktarsız değil") << 0 << 0.0 << 0.0 << 0 << int(K::MiktarSifir);
  }
  void kurallar() {
    QFETCH(int, minimum);
    QFETCH(double, miktar);
    QFETCH(double, cepIsk);
    QFETCH(int, kisit);
    QFETCH(int, beklenen);
    // The braces hold quantity, pocket discount, note and the urgent flag, in the order Onayla
    // later writes them to miktar, cep_isk, sp_not and ACILSEVK.
    QCOMPARE(int(SiparisKuraliBul({miktar, cepIsk, {}, false}, minimum, kisit)), beklenen);
  }

  void kuralMesajlariVeYazilmayanSatir() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::plasiyer();
    o.stok.StokKodu = QStringLiteral("ALTI");
    // Loads ALTI's data for the salesman's customer BAYI01, which gives a minimum of 6 and a limit
    // of 12.
    o.stok.BilgiGetir(o.db(), kullanici.CariKodu);
    TSiparisEkleme islem(o.db(), kullanici, o.dialogs, o.stok);
    islem.SepetKontrol();

    // A missing quantity only focuses the field, so no message is recorded.
    QCOMPARE(islem.Onayla({0, 0, {}, false}), SiparisKurali::MiktarSifir);
    QVERIFY(o.dialogs.messages.isEmpty());
    QCOMPARE(islem.Onayla({8, 0, {}, false}), SiparisKurali::MinimumKati);
    QCOMPARE(islem.Onayla({6, 12.5, {}, false}), SiparisKurali::IskontoLimiti);
    // Exactly one message is recorded per broken rule, and the limit is put into the discount
    // text.
    QCOMPARE(o.dialogs.messages,
             (QList<QPair<QString, int>>{{KatMesaji, Dikkat},
                                         {QStringLiteral("En Fazla Yapabileceğiniz iskonto 12 dır."), Dikkat}}));
    // No failed confirmation writes a line.
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet")), 0);

    QCOMPARE(islem.Onayla({12, 7.5, QStringLiteral("rafa"), true}), SiparisKurali::Uygun);
    // The line carries the salesman flag E, the salesman code as both plasiyer_kodu and kayit_id,
    // terminal 1, urgent as 1, and is ticked.
    QCOMPARE(o.satirlar(QStringLiteral("SELECT cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                                       " cep_isk, kayit_id, sp_not, ACILSEVK, sp_onay FROM tb_sepet")),
             QStringList{QStringLiteral("BAYI01|ALTI|12|E|PLS01|1|7.5|PLS01|rafa|1|1")});
  }

  void cepIskontoVeFiyat() {
    // 200 less 7.5 % gives 185. Going the other way, a price of 190 from 200 is a 5 % discount.
    QCOMPARE(CepIskontoluFiyat(200, 7.5), 185.0);
    QCOMPARE(FiyattanCepIskonto(200, 190), std::optional<double>(5.0));
    // Cents with the tie to the even digit.
    QCOMPARE(CepIskontoluFiyat(0.25, 50), 0.12);
    QCOMPARE(CepIskontoluFiyat(0.75, 50), 0.38);
    // 33.33 less 10 % is 29.997, which rounds to 30.00.
    QCOMPARE(CepIskontoluFiyat(33.33, 10), 30.0);
    // Without a net price no discount follows from a price.
    QCOMPARE(FiyattanCepIskonto(0, 190), std::nullopt);
    // A zero price stays zero whatever the discount.
    QCOMPARE(CepIskontoluFiyat(0, 7.5), 0.0);
  }

  // A part already in the customer's basket, written by another user: from a list the
  // user is told who put how many; from the basket nothing is said. The dialog then
  // changes that line, which becomes the changer's.
  void sepettekiSatirGuncellenir_data() {
    QTest::addColumn<QString>("gonderimYeri");
    QTest::addColumn<bool>("mesaj");
    QTest::newRow("listeden") << GonderimListe << true;
    QTest::newRow("sepetten") << GonderimSepet << false;
  }
  void sepettekiSatirGuncellenir() {
    QFETCH(QString, gonderimYeri);
    QFETCH(bool, mesaj);
    SepetOrtami o;
    // The customer's own ALTI line, unticked. The next statement gives it a discount, a note and
    // the urgent flag, so the test can see them carried into o.stok.
    const qint64 anahtar = o.satirEkle(SepetOrtami::musteri(), QStringLiteral("ALTI"), 12, 0);
    Statement(o.veritabani().sahip(), QStringLiteral("UPDATE tb_sepet SET cep_isk = 4, sp_not = 'eski', ACILSEVK = 1"))
        .execute();

    const TProgramUser kullanici = SepetOrtami::plasiyer();
    QVERIFY(SepeteEklemeHazirla(o.db(), kullanici, o.ayar, o.dialogs, o.stok, QStringLiteral("ALTI"), gonderimYeri));
    TSiparisEkleme islem(o.db(), kullanici, o.dialogs, o.stok);
    // SepetKontrol finds the line, so o.stok is marked not new and takes its quantity, discount,
    // note, urgency and key.
    islem.SepetKontrol();
    QVERIFY(!o.stok.Yeni);
    QCOMPARE(o.stok.SiparisMiktar, 12.0);
    QCOMPARE(o.stok.CepIsk, 4.0);
    QCOMPARE(o.stok.SatirNot, QStringLiteral("eski"));
    QVERIFY(o.stok.AcilSevk);
    QCOMPARE(qint64(o.stok.KayitNumarasi), anahtar);
    // Only the list origin warns, naming the writer and the quantity.
    if (mesaj)
      QCOMPARE(o.dialogs.messages,
               (QList<QPair<QString, int>>{
                   {QStringLiteral("Bu ürün BAYI01 kullanıcı tarafından 12 adet eklenmiş değiştirmek üzeresiniz.."),
                    Dikkat}}));
    else
      QVERIFY(o.dialogs.messages.isEmpty());

    // Onayla updates the same key rather than inserting. The writer fields become PLS01's, the new
    // values replace the old, and sp_onay stays 0 as the line had it.
    QCOMPARE(islem.Onayla({18, 10, QStringLiteral("yeni"), false}), SiparisKurali::Uygun);
    QCOMPARE(o.satirlar(QStringLiteral("SELECT inckeyno, miktar, cep_isk, plasiyermi, plasiyer_kodu, terminal_no,"
                                       " kayit_id, sp_not, ACILSEVK, sp_onay FROM tb_sepet")),
             QStringList{QStringLiteral("%1|18|10|E|PLS01|1|PLS01|yeni|0|0").arg(anahtar)});
  }

  // The line the dialog was filled from leaves the basket before the answer (another
  // workstation sent the order): the answer becomes a new line instead of vanishing.
  void gidenSatirYeniSatirOlur() {
    SepetOrtami o;
    o.satirEkle(SepetOrtami::musteri(), QStringLiteral("ALTI"), 12, 0);
    const TProgramUser kullanici = SepetOrtami::plasiyer();
    QVERIFY(SepeteEklemeHazirla(o.db(), kullanici, o.ayar, o.dialogs, o.stok, QStringLiteral("ALTI"), GonderimSepet));
    TSiparisEkleme islem(o.db(), kullanici, o.dialogs, o.stok);
    islem.SepetKontrol();
    QVERIFY(!o.stok.Yeni);
    // The line is removed on the owner's connection after o.stok was filled from it, as another
    // workstation's send would do.
    Statement(o.veritabani().sahip(), QStringLiteral("DELETE FROM tb_sepet")).execute();

    // The update finds no line, so the answer is inserted as a new line.
    QCOMPARE(islem.Onayla({18, 0, QStringLiteral("yeni"), false}), SiparisKurali::Uygun);
    QCOMPARE(o.satirlar(QStringLiteral("SELECT stok_kodu, miktar, plasiyer_kodu, sp_not FROM tb_sepet")),
             QStringList{QStringLiteral("ALTI|18|PLS01|yeni")});
  }

  void yeniSatirBosBaslar() {
    SepetOrtami o;
    o.stok.StokKodu = QStringLiteral("TEK");
    // Stale values left from an earlier part that SepetKotrol must clear when the customer has no
    // line for TEK.
    o.stok.Yeni = false;
    o.stok.SiparisMiktar = 9;
    o.stok.SatirNot = QStringLiteral("önceki parça");
    SepetKotrol(o.db(), o.stok, QStringLiteral("BAYI01"), o.dialogs);
    QVERIFY(o.stok.Yeni);
    QCOMPARE(o.stok.SiparisMiktar, 0.0);
    QVERIFY(o.stok.SatirNot.isEmpty());
    QVERIFY(o.dialogs.messages.isEmpty());
  }

  // Before the dialog: the open-order question (only with the server switch), then the
  // zero-price refusal.
  void dialogOncesi_data() {
    QTest::addColumn<QString>("stokKodu");
    QTest::addColumn<bool>("uyari");
    QTest::addColumn<QList<bool>>("cevaplar");
    QTest::addColumn<bool>("acilir");
    QTest::addColumn<QStringList>("sorular");
    QTest::addColumn<QStringList>("mesajlar");
    // The quantity is shown with a decimal comma. The expected 2,5 is S1's 6 ordered less its 3.5.
    const QString soru = QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede 2,5 adet bulunmakta. Tekrar "
                                        "sipariş geçmek istiyormusunuz...");
    const QString sifir =
        QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.");
    QTest::newRow("açık sipariş, evet") << "ALTI" << true << QList<bool>{true} << true << QStringList{soru}
                                        << QStringList{};
    QTest::newRow("açık sipariş, hayır") << "ALTI" << true << QList<bool>{false} << false << QStringList{soru}
                                         << QStringList{};
    QTest::newRow("uyarı kapalı") << "ALTI" << false << QList<bool>{} << true << QStringList{} << QStringList{};
    QTest::newRow("siparişi olmayan parça") << "TEK" << true << QList<bool>{} << true << QStringList{} << QStringList{};
    // The zero-price refusal comes with no question, even though the switch is on.
    QTest::newRow("sıfır fiyat") << "SIFIR" << true << QList<bool>{} << false << QStringList{} << QStringList{sifir};
  }
  void dialogOncesi() {
    QFETCH(QString, stokKodu);
    QFETCH(bool, uyari);
    QFETCH(QList<bool>, cevaplar);
    QFETCH(bool, acilir);
    QFETCH(QStringList, sorular);
    QFETCH(QStringList, mesajlar);
    SepetOrtami o;
    // An ERP order of ALTI with 2.5 still to deliver, and a closed one that does not count.
    for (const char *satir : {
             "INSERT INTO TBLSIPAMAS (FATIRS_NO, CARI_KODU, TIPI) VALUES ('S1', 'BAYI01', 2), ('S2', 'BAYI01', 2)",
             "INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_ACIKLAMA, STHAR_CARIKOD,"
             " STHAR_HTUR) VALUES ('S1', 'ALTI', 6, 3.5, 'BAYI01', 'BAYI01', 'H'),"
             " ('S2', 'ALTI', 6, 0, 'BAYI01', 'BAYI01', 'K')",
         })
      Statement(o.db(), QString::fromUtf8(satir)).execute();
    // The server switch that enables the open-order question.
    o.ayar.SiparisUyarisi = uyari;
    o.dialogs.answers = cevaplar;
    // The result tells whether the dialog may open. Refusals happen here, before TSiparisEkleme
    // exists.
    QCOMPARE(SepeteEklemeHazirla(o.db(), SepetOrtami::musteri(), o.ayar, o.dialogs, o.stok, stokKodu, GonderimListe),
             acilir);
    QCOMPARE(o.dialogs.questions, sorular);
    QStringList gosterilen;
    for (const auto &m : o.dialogs.messages)
      gosterilen.append(m.first);
    QCOMPARE(gosterilen, mesajlar);
    // o.stok gets the part code and origin even when the dialog is refused.
    QCOMPARE(o.stok.StokKodu, stokKodu);
    QCOMPARE(o.stok.GonderimYeri, GonderimListe);
  }

  void acikSiparisBakiyesi() {
    SepetOrtami o;
    // With no order rows, the balance is 0.
    QCOMPARE(SiparisKontrol(o.db(), QStringLiteral("ALTI"), QStringLiteral("BAYI01")), 0.0);
    Statement(o.veritabani().sahip(),
              QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, CARI_KODU) VALUES ('S1', 'O''NEIL')"))
        .execute();
    Statement(o.veritabani().sahip(),
              QStringLiteral("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_GCMIK, FIRMA_DOVTUT,"
                             " STHAR_ACIKLAMA, STHAR_CARIKOD) VALUES ('S1', 'ALTI', 10, 4, 'O''NEIL', 'O''NEIL')"))
        .execute();
    // A quote in the customer code is a value, not a break in the statement.
    QCOMPARE(SiparisKontrol(o.db(), QStringLiteral("ALTI"), QStringLiteral("O'NEIL")), 6.0);
    // O'NEIL's order does not count toward BAYI01's balance of the same part.
    QCOMPARE(SiparisKontrol(o.db(), QStringLiteral("ALTI"), QStringLiteral("BAYI01")), 0.0);
  }
};

QTEST_GUILESS_MAIN(SiparisEklemeTest)
#include "SiparisEklemeTest.moc"
