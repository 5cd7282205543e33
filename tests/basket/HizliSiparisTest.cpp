#include "basket/HizliSiparis.h"
#include "basket/SepetOrtami.h"
#include "db/Statement.h"

#include <QTest>

namespace {

// Beside the basket's small catalogue: TEK carries a manufacturer's number and two OEM
// numbers, a part with a Turkish stock code, two brands' parts sharing one manufacturer's
// number, and a part withdrawn from dealer sale. BAYI01 has a general discount and one of
// his own for KVB; TEK is on a percentage campaign.
void katalog(SepetOrtami &o) {
  for (const char *satir : {
           "UPDATE tb_stoksabit SET uretici_kodu = '0986494104', oem_kodu = '7701208265, 1K0-615-301'"
           " WHERE stok_kodu = 'TEK'",
           "INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, br1_payda, satis_fiat1, stok_durum, uretici_kodu,"
           " webde_goster) VALUES"
           " ('ŞAFT-01', 'ŞAFT KAFASI', 'KVB', 1, 80, '1VAR', '', 'E'),"
           " ('ORT-A', 'ORTAK A', 'KVB', 1, 10, '1VAR', 'ORTAK-7', 'E'),"
           " ('ORT-B', 'ORTAK B', 'BOSCH', 1, 11, '1VAR', 'ORTAK 7', 'E'),"
           " ('WEBSIZ', 'BAYIYE KAPALI', 'KVB', 1, 15, '1VAR', '', 'H')",
           "INSERT INTO TB_CARIISKONTO (CARI_KOD, MARKA, ORAN1, ORAN2) VALUES ('BAYI01', '', 10, 0),"
           " ('BAYI01', 'KVB', 10, 5)",
           "INSERT INTO TB_KAMPANYA (STOK_KODU, KAMPANYA_TIPI, ISKONTO) VALUES ('TEK', 2, 10)",
       })
    Statement(o.veritabani().sahip(), QString::fromUtf8(satir)).execute();
}

GirdiSatiri satir(const QString &kod, int miktar = 1, const QString &hata = {}) {
  GirdiSatiri g;
  g.satirNo = 1;
  g.kod = kod;
  g.miktar = miktar;
  g.miktarYazisi = QString::number(miktar);
  g.hata = hata;
  return g;
}

QStringList sepet(SepetOrtami &o) {
  return o.satirlar(QStringLiteral("SELECT stok_kodu, miktar, plasiyermi, kayit_id, cep_isk FROM tb_sepet "
                                   "WHERE cari_kodu = 'BAYI01' ORDER BY stok_kodu"));
}

} // namespace

class HizliSiparisTest : public QObject {
  Q_OBJECT

private slots:
  // Each number matched the way the list's order of ways gives, and checked by the
  // add-to-basket rules.
  void eslestirme_data() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("miktar");
    QTest::addColumn<bool>("plasiyer");
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("parca");
    QTest::addColumn<int>("eslesme");
    using D = HizliDurum;
    using E = Eslesme;
    QTest::newRow("stok kodu") << "ALTI" << 6 << false << int(D::Bulundu) << "ALTI" << int(E::StokKodu);
    QTest::newRow("küçük harfle stok kodu") << "alti" << 12 << false << int(D::Bulundu) << "ALTI" << int(E::StokKodu);
    QTest::newRow("tireli stok kodu") << "AL-TI" << 6 << false << int(D::Bulundu) << "ALTI" << int(E::Katlanmis);
    QTest::newRow("Türkçe harfli kod") << "şaft.01" << 1 << false << int(D::Bulundu) << "ŞAFT-01" << int(E::Katlanmis);
    QTest::newRow("tireli üretici no") << "0 986-494.104" << 1 << false << int(D::Bulundu) << "TEK"
                                       << int(E::UreticiKodu);
    QTest::newRow("OEM no") << "1k0 615 301" << 1 << false << int(D::Bulundu) << "TEK" << int(E::OemKodu);
    QTest::newRow("OEM no parçası") << "770120" << 1 << false << int(D::Bulunamadi) << "" << -1;
    QTest::newRow("birden çok") << "ortak.7" << 1 << false << int(D::BirdenCok) << "" << -1;
    QTest::newRow("bilinmeyen") << "ZZZ-999" << 1 << false << int(D::Bulunamadi) << "" << -1;
    QTest::newRow("satışta değil") << "WEBSIZ" << 1 << false << int(D::SatistaDegil) << "WEBSIZ" << int(E::StokKodu);
    QTest::newRow("plasiyer satışta olmayanı alır")
        << "WEBSIZ" << 1 << true << int(D::Bulundu) << "WEBSIZ" << int(E::StokKodu);
    QTest::newRow("fiyatsız") << "SIFIR" << 1 << false << int(D::FiyatYok) << "SIFIR" << int(E::StokKodu);
    QTest::newRow("asgarinin altında") << "ALTI" << 4 << false << int(D::MinimumKati) << "ALTI" << int(E::StokKodu);
    QTest::newRow("asgarinin katı değil") << "ALTI" << 8 << false << int(D::MinimumKati) << "ALTI" << int(E::StokKodu);
  }
  void eslestirme() {
    QFETCH(QString, kod);
    QFETCH(int, miktar);
    QFETCH(bool, plasiyer);
    QFETCH(int, durum);
    QFETCH(QString, parca);
    QFETCH(int, eslesme);
    SepetOrtami o;
    katalog(o);
    const TProgramUser kullanici = plasiyer ? SepetOrtami::plasiyer() : SepetOrtami::musteri();
    const THizliSiparis islem(o.db(), kullanici, o.ayar, o.dialogs);
    const QVector<HizliSatir> satirlar = *islem.Eslestir({satir(kod, miktar)});
    QCOMPARE(satirlar.size(), 1);
    const HizliSatir &s = satirlar.first();
    QCOMPARE(int(s.durum), durum);
    QCOMPARE(s.parca() ? s.parca()->stokKodu : QString(), parca);
    if (s.parca())
      QCOMPARE(int(s.parca()->eslesme), eslesme);
    if (s.durum == HizliDurum::BirdenCok)
      QCOMPARE(s.adaylar.size(), 2);
    QVERIFY(!s.aciklama.isEmpty() || s.durum == HizliDurum::Bulundu);
  }

  // The messages are the add-to-basket dialog's own; a line's faulty quantity keeps its part
  // in view; prices are the dialog's prices for the customer (discounts, campaigns).
  void mesajlarVeFiyatlar() {
    SepetOrtami o;
    katalog(o);
    const TProgramUser musteri = SepetOrtami::musteri();
    const THizliSiparis islem(o.db(), musteri, o.ayar, o.dialogs);
    const QVector<HizliSatir> satirlar = *islem.Eslestir(
        {satir(QStringLiteral("ALTI"), 6), satir(QStringLiteral("TEK"), 3), satir(QStringLiteral("ŞAFT-01"), 2),
         satir(QStringLiteral("SIFIR")), satir(QStringLiteral("ALTI"), 8),
         satir(QStringLiteral("ALTI"), 0, QStringLiteral("Miktar tam sayı olmalı"))});
    QCOMPARE(satirlar.at(3).aciklama,
             QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."));
    QVERIFY(satirlar.at(4).aciklama.startsWith(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")));
    QCOMPARE(int(satirlar.at(5).durum), int(HizliDurum::Hatali));
    QCOMPARE(satirlar.at(5).parca()->stokKodu, QStringLiteral("ALTI"));
    for (int i = 0; i < 3; ++i) {
      const HizliParca *p = satirlar.at(i).parca();
      o.stok.StokKodu = p->stokKodu;
      o.stok.BilgiGetir(o.db(), musteri.CariKodu);
      QCOMPARE(p->netFiat, o.stok.NetFiat);
      QCOMPARE(p->kdvliNetFiat, o.stok.KdvliNetFiyat);
    }
    // KVB's own discounts (10 and 5) on ALTI; TEK's campaign as its sixth discount.
    QCOMPARE(satirlar.at(0).tutarlar().net, Kurus::ham(51300));
    QCOMPARE(satirlar.at(1).tutarlar().net, Kurus::ham(12150));
    QCOMPARE(hizliToplam(satirlar).satir, 3);
  }

  // The preview's amounts are the ones the basket shows once the lines are in it: each line
  // rounded once by the money rule at the customer's discounts and the part's own VAT rate,
  // the totals the sums of the rounded lines. The half-kuruş lines are where a total worked
  // out from unrounded prices falls a kuruş short.
  void onizlemeTutarlariSepettekiler() {
    SepetOrtami o;
    katalog(o);
    for (const char *satir : {
             "INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, br1_payda, satis_fiat1, stok_durum, kdv_orani,"
             " webde_goster) VALUES ('YARIM-1', 'YARIM 1', 'YRM', 1, 20.01, '1VAR', 20, 'E'),"
             " ('YARIM-2', 'YARIM 2', 'YRM', 1, 20.03, '1VAR', 20, 'E'),"
             " ('ONLU', 'ONLU', 'YRM', 1, 3.35, '1VAR', 10, 'E')",
             "INSERT INTO TB_CARIISKONTO (CARI_KOD, MARKA, ORAN1) VALUES ('BAYI01', 'YRM', 50)",
         })
      Statement(o.veritabani().sahip(), QString::fromUtf8(satir)).execute();
    const TProgramUser musteri = SepetOrtami::musteri();
    const THizliSiparis islem(o.db(), musteri, o.ayar, o.dialogs);
    const QVector<HizliSatir> satirlar =
        *islem.Eslestir({satir(QStringLiteral("YARIM-1")), satir(QStringLiteral("YARIM-2")),
                         satir(QStringLiteral("ONLU"), 3), satir(QStringLiteral("TEK"), 3)});
    // 10,005 and 10,015 round up each; 5,025 rounds to 5,03, whose 10 % VAT is 0,50.
    QCOMPARE(satirlar.at(0).tutarlar().net, Kurus::ham(1001));
    QCOMPARE(satirlar.at(1).tutarlar().net, Kurus::ham(1002));
    QCOMPARE(satirlar.at(2).tutarlar().net, Kurus::ham(503));
    QCOMPARE(satirlar.at(2).tutarlar().kdv, Kurus::ham(50));
    const HizliToplam toplam = hizliToplam(satirlar);
    QCOMPARE(toplam.satir, 4);
    QCOMPARE(toplam.tutar, Kurus::ham(1001 + 1002 + 503 + 12150));

    QCOMPARE(islem.SepeteEkle(satirlar), 4);
    const Row sepette = Statement(o.db(), QStringLiteral("SELECT SUM(NETTOPLAM) AS NET, SUM(KDVLINETTOPLAM) AS KDVLI "
                                                         "FROM VW_SEPET WHERE cari_kodu = 'BAYI01'"))
                            .open()
                            .first();
    QCOMPARE(toplam.tutar, Kurus::dbden(sepette.real(QStringLiteral("NET"))));
    QCOMPARE(toplam.kdvliTutar, Kurus::dbden(sepette.real(QStringLiteral("KDVLI"))));
  }

  // A number nothing matches gets the search's parts beginning like it; choosing one reads
  // it for the customer and checks it; an ambiguous line's choice is taken as it is.
  void onerilerVeSecim() {
    SepetOrtami o;
    katalog(o);
    const TProgramUser musteri = SepetOrtami::musteri();
    const THizliSiparis islem(o.db(), musteri, o.ayar, o.dialogs);
    QVector<HizliSatir> satirlar =
        *islem.Eslestir({satir(QStringLiteral("ALTIX"), 6), satir(QStringLiteral("ORTAK-7"), 2)});
    HizliSatir &bilinmeyen = satirlar[0];
    QCOMPARE(int(bilinmeyen.durum), int(HizliDurum::Bulunamadi));
    QVERIFY(!bilinmeyen.oneriler.isEmpty());
    QCOMPARE(bilinmeyen.oneriler.first().stokKodu, QStringLiteral("ALTI"));
    islem.OneriSec(bilinmeyen, 0);
    QCOMPARE(int(bilinmeyen.durum), int(HizliDurum::Bulundu));
    QCOMPARE(bilinmeyen.parca()->netFiat, 100 * 0.9 * 0.95);
    QCOMPARE(int(bilinmeyen.parca()->eslesme), int(Eslesme::Secilen));

    HizliSatir &cok = satirlar[1];
    islem.AdaySec(cok, 1);
    QCOMPARE(cok.parca()->stokKodu, QStringLiteral("ORT-B"));
    QCOMPARE(int(cok.durum), int(HizliDurum::Bulundu));
    islem.MiktarDegistir(cok, 0);
    QCOMPARE(int(cok.durum), int(HizliDurum::Hatali));
    islem.MiktarDegistir(cok, 3);
    QCOMPARE(int(cok.durum), int(HizliDurum::Bulundu));
  }

  // "Sepete Ekle": the accepted lines only, in one go; a part the basket holds (written by
  // the salesman) gets the quantity added and becomes the dealer's line; when one line cannot
  // be written nothing is, not even the change of the line that was there.
  void hepsiYaDaHicbiri() {
    SepetOrtami o;
    katalog(o);
    o.satirEkle(SepetOrtami::plasiyer(), QStringLiteral("ALTI"), 6);
    Statement(o.db(), QStringLiteral("UPDATE tb_sepet SET cep_isk = 5 WHERE stok_kodu = 'ALTI'")).execute();
    const QStringList once = sepet(o);
    const TProgramUser musteri = SepetOrtami::musteri();
    const THizliSiparis islem(o.db(), musteri, o.ayar, o.dialogs);
    const QVector<HizliSatir> satirlar =
        *islem.Eslestir({satir(QStringLiteral("TEK"), 3), satir(QStringLiteral("ALTI"), 6),
                         satir(QStringLiteral("SIFIR"), 1), satir(QStringLiteral("ŞAFT-01"), 2)});
    QVERIFY(satirlar.at(1).aciklama.contains(QStringLiteral("Sepette 6 ADET var; satır 12 ADET olacak")));

    o.veritabani().hataEkle(QStringLiteral("BEFORE INSERT ON tb_sepet"), QStringLiteral("NEW.stok_kodu = 'ŞAFT-01'"));
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, islem.SepeteEkle(satirlar));
    QCOMPARE(sepet(o), once);

    o.veritabani().hataKaldir(QStringLiteral("BEFORE INSERT ON tb_sepet"));
    QCOMPARE(islem.SepeteEkle(satirlar), 3);
    QCOMPARE(sepet(o), (QStringList{"ALTI|12|H|BAYI01|5", "TEK|3|H|BAYI01|0", "ŞAFT-01|2|H|BAYI01|0"}));
    QVERIFY(o.dialogs.unexpected.isEmpty());
  }

  // With the open-order warning on, the parts still open in the customer's ERP orders are
  // asked about once; "no" writes nothing.
  void acikSiparisSorusu() {
    SepetOrtami o;
    katalog(o);
    for (const char *satir : {
             "INSERT INTO TBLSIPAMAS (FATIRS_NO, CARI_KODU, TIPI) VALUES ('S1', 'BAYI01', 2)",
             "INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_ACIKLAMA, STHAR_CARIKOD,"
             " STHAR_HTUR) VALUES ('S1', 'ALTI', 6, 3.5, 'BAYI01', 'BAYI01', 'H'),"
             " ('S1', 'TEK', 4, 1, 'BAYI01', 'BAYI01', 'H')",
         })
      Statement(o.veritabani().sahip(), QString::fromUtf8(satir)).execute();
    o.ayar.SiparisUyarisi = true;
    const TProgramUser musteri = SepetOrtami::musteri();
    const THizliSiparis islem(o.db(), musteri, o.ayar, o.dialogs);
    const QVector<HizliSatir> tek = *islem.Eslestir({satir(QStringLiteral("ALTI"), 6)});
    o.dialogs.answers = {false};
    QCOMPARE(islem.SepeteEkle(tek), 0);
    QCOMPARE(o.dialogs.questions,
             QStringList{QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede 2,5 adet bulunmakta. Tekrar "
                                        "sipariş geçmek istiyormusunuz...")});
    QVERIFY(sepet(o).isEmpty());

    const QVector<HizliSatir> iki = *islem.Eslestir(
        {satir(QStringLiteral("ALTI"), 6), satir(QStringLiteral("TEK"), 1), satir(QStringLiteral("ŞAFT-01"), 1)});
    o.dialogs.answers = {true};
    QCOMPARE(islem.SepeteEkle(iki), 3);
    QVERIFY(o.dialogs.questions.last().startsWith(QStringLiteral("2 stok daha önce sipariş geçilmiş")));
    QVERIFY(o.dialogs.questions.last().contains(QStringLiteral("TEK (3 adet)")));
    QCOMPARE(sepet(o).size(), 3);
  }

  // An earlier order's lines at today's prices: a part since withdrawn from dealer sale, one
  // no longer priced and one gone from the catalogue are shown, not added. Only the current
  // customer's own orders.
  void tekrarSiparis() {
    SepetOrtami o;
    katalog(o);
    for (const char *satir : {
             "INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('BAYI02', 'Başka Oto')",
             "INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu) VALUES (71, 'BAYI01', 'BAYI01'),"
             " (72, 'BAYI02', 'BAYI02')",
             "INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, cari_kodu) VALUES"
             " (71, 'ALTI', 12, 'BAYI01'), (71, 'WEBSIZ', 1, 'BAYI01'), (71, 'SIFIR', 2, 'BAYI01'),"
             " (71, 'ESKI-9', 1, 'BAYI01'), (72, 'TEK', 1, 'BAYI02')",
         })
      Statement(o.veritabani().sahip(), QString::fromUtf8(satir)).execute();
    const TProgramUser musteri = SepetOrtami::musteri();
    const THizliSiparis islem(o.db(), musteri, o.ayar, o.dialogs);
    const HizliGirdi girdi = islem.SiparisSatirlari(71);
    QVERIFY(girdi.hata.isEmpty());
    const QVector<HizliSatir> satirlar = *islem.Eslestir(girdi.satirlar);
    QStringList durumlar;
    for (const HizliSatir &s : satirlar)
      durumlar.append(s.girdi.kod + u':' + QString::number(s.girdi.miktar) + u':' + durumYazisi(s.durum));
    QCOMPARE(durumlar, (QStringList{"ALTI:12:Bulundu", QStringLiteral("WEBSIZ:1:Satışta değil"), "SIFIR:2:Fiyatı yok",
                                    QStringLiteral("ESKI-9:1:Bulunamadı")}));
    QCOMPARE(islem.SepeteEkle(satirlar), 1);
    QCOMPARE(sepet(o), QStringList{"ALTI|12|H|BAYI01|0"});

    // Another customer's order, asked for by number or from the office's order window.
    QVERIFY(islem.SiparisSatirlari(72).hata.contains(QStringLiteral("satır bulunamadı")));
    QVERIFY(islem.SiparisSatirlari(72, QStringLiteral("BAYI02")).hata.contains(QStringLiteral("BAYI02 carisinin")));
  }
};

QTEST_GUILESS_MAIN(HizliSiparisTest)
#include "HizliSiparisTest.moc"
