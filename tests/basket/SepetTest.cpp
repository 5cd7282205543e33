/*
 * Tests the basket page's operations through TSepetIslemleri: opening in user or full scope,
 * totals taken from ticked lines only, tick-all, whole-basket and single-line deletion with
 * logging, per-line ticking, and the salesman restriction on the open-basket search. Each test
 * builds its own SepetOrtami and writes lines as various users with satirEkle. It then drives
 * TSepetIslemleri on the test connection, with ScriptedDialogs supplying the yes/no answers.
 * TB_SEPETLOG is read through the owner's connection.
 */
#include "basket/SepetIslemleri.h"
#include "basket/SepetOrtami.h"
#include "catalogue/RehberArama.h"
#include "catalogue/RehberTurleri.h"
#include "db/Statement.h"

#include <QTest>

namespace {
// Collects stok_kodu from each row in result order, so a comparison checks both which lines are
// shown and their order.
QStringList kodlar(const ResultSet &satirlar) {
  QStringList liste;
  for (int i = 0; i < satirlar.size(); ++i)
    liste.append(satirlar.row(i).text(QStringLiteral("stok_kodu")));
  return liste;
}
} // namespace

class SepetTest : public QObject {
  Q_OBJECT

private slots:
  void bosSepetSifirToplam() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::musteri();
    // An empty basket opened in full scope must give default Kurus for every total, including the
    // derived subtotal and grand total.
    const SepetGorunumu sepet = TSepetIslemleri(o.db(), kullanici, o.dialogs).SepetAc(true);
    QVERIFY(sepet.satirlar.isEmpty());
    const SepetToplamlari &t = sepet.toplamlar;
    QCOMPARE(QList<Kurus>({t.brutTutar, t.toplamIsk, t.araToplam(), t.kdv, t.genelToplam()}),
             QList<Kurus>({{}, {}, {}, {}, {}}));
  }

  void toplamlarIsaretliSatirlardan() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::plasiyer();
    o.satirEkle(kullanici, QStringLiteral("ALTI"), 6);
    o.satirEkle(kullanici, QStringLiteral("TEK"), 2, 0);
    // The 10 % pocket discount is set on the owner's connection after the line is written.
    Statement(o.veritabani().sahip(), QStringLiteral("UPDATE tb_sepet SET cep_isk = 10 WHERE stok_kodu = 'ALTI'"))
        .execute();
    const SepetGorunumu sepet = TSepetIslemleri(o.db(), kullanici, o.dialogs).SepetAc(false);
    QCOMPARE(kodlar(sepet.satirlar), (QStringList{QStringLiteral("ALTI"), QStringLiteral("TEK")}));
    const SepetToplamlari &t = sepet.toplamlar;
    // Only ALTI counts, because TEK was written unticked yet is still listed. Gross is 6 × 100 =
    // 600 and the discount is 10 % = 60, giving 540. VAT at 20 % is 108, so the grand total is
    // 648.
    QCOMPARE(t.brutTutar.tl(), 600.0);
    QCOMPARE(t.toplamIsk.tl(), 60.0);
    QCOMPARE(t.araToplam().tl(), 540.0);
    QCOMPARE(t.kdv.tl(), 108.0);
    QCOMPARE(t.genelToplam().tl(), 648.0);
  }

  // "Kullanıcı Sepeti" is the user's own lines (customer, writer kind, salesman code and
  // terminal); "Tüm Sepet" every line of the customer. Opening, "Tümünü Seç" and "Sepet Sil"
  // keep to the chosen scope, and "Sepet Sil" logs every shown line first.
  void kapsam_data() {
    QTest::addColumn<bool>("tumu");
    QTest::addColumn<QStringList>("gorunen");
    QTest::newRow("Kullanıcı Sepeti") << false << QStringList{QStringLiteral("ALTI"), QStringLiteral("YOK")};
    QTest::newRow("Tüm Sepet") << true
                               << QStringList{QStringLiteral("ALTI"), QStringLiteral("TEK"), QStringLiteral("YOL"),
                                              QStringLiteral("YOK"), QStringLiteral("SU3")};
  }
  void kapsam() {
    QFETCH(bool, tumu);
    QFETCH(QStringList, gorunen);
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::plasiyer();
    // Same user and customer on terminal 3: such a line belongs to the full basket but not to this
    // user's.
    TProgramUser baskaTerminal = kullanici;
    baskaTerminal.TerninalNo = 3;
    // Five lines: two of the salesman's own (ALTI, YOK), and one each from the customer, the other
    // terminal and the office user. The expected lists follow this writing order.
    o.satirEkle(kullanici, QStringLiteral("ALTI"), 6);
    o.satirEkle(SepetOrtami::musteri(), QStringLiteral("TEK"), 1);
    o.satirEkle(baskaTerminal, QStringLiteral("YOL"), 1);
    o.satirEkle(kullanici, QStringLiteral("YOK"), 2);
    o.satirEkle(SepetOrtami::merkez(), QStringLiteral("SU3"), 1);
    TSepetIslemleri islemler(o.db(), kullanici, o.dialogs);

    const SepetGorunumu sepet = islemler.SepetAc(tumu);
    QCOMPARE(kodlar(sepet.satirlar), gorunen);

    // Unticking in a scope must touch only that scope's lines. Afterwards the grand total is 0,
    // and exactly the shown lines have sp_onay 0.
    islemler.TumunuSec(false, tumu);
    QCOMPARE(islemler.SepetAc(tumu).toplamlar.genelToplam().tl(), 0.0);
    QCOMPARE(o.satirlar(QStringLiteral("SELECT stok_kodu FROM tb_sepet WHERE sp_onay = 0 ORDER BY inckeyno")), gorunen);
    islemler.TumunuSec(true, tumu);
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE sp_onay = 0")), 0);

    // One scripted yes answers the single confirmation that SepetSil asks.
    o.dialogs.answers = {true};
    QVERIFY(islemler.SepetSil(SepetKalemleriOku(sepet.satirlar), tumu));
    QCOMPARE(o.dialogs.questions, QStringList{QStringLiteral("Sepet silinecektir,Eminmisiniz?")});
    // Each shown line is logged, in the same order, before deletion.
    QCOMPARE(o.satirlar(QStringLiteral("SELECT STOK_KODU FROM TB_SEPETLOG ORDER BY ID"), o.veritabani().sahip()),
             gorunen);
    const int kalan = o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet"));
    // Five lines were written, so user scope leaves 3 and full scope leaves none.
    QCOMPARE(kalan, 5 - int(gorunen.size()));
    QVERIFY(islemler.SepetAc(tumu).satirlar.isEmpty());
  }

  void satirSilLogYazar() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::plasiyer();
    o.satirEkle(kullanici, QStringLiteral("ALTI"), 12);
    o.satirEkle(kullanici, QStringLiteral("TEK"), 2);
    Statement(o.veritabani().sahip(), QStringLiteral("UPDATE tb_sepet SET cep_isk = 10 WHERE stok_kodu = 'ALTI'"))
        .execute();
    TSepetIslemleri islemler(o.db(), kullanici, o.dialogs);
    const QVector<SepetKalemi> kalemler = SepetKalemleriOku(islemler.SepetAc(false).satirlar);

    // A no answer must leave both the basket and the log untouched, and SatirSil returns false.
    o.dialogs.answers = {false};
    QVERIFY(!islemler.SatirSil(kalemler.at(0)));
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet")), 2);
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM TB_SEPETLOG"), o.veritabani().sahip()), 0);

    o.dialogs.answers = {true};
    QVERIFY(islemler.SatirSil(kalemler.at(0)));
    // The question is asked again on each call, so two calls record it twice.
    QCOMPARE(o.dialogs.questions, QStringList(2, QStringLiteral("Satır silinecek eminmisiniz...")));
    QCOMPARE(o.satirlar(QStringLiteral("SELECT stok_kodu FROM tb_sepet")), QStringList{QStringLiteral("TEK")});
    // The log keeps the net price after the pocket discount (100 less 10 % = 90), the seeded stock
    // balance of 40, the customer and the writer's terminal 1.
    QCOMPARE(o.satirlar(QStringLiteral("SELECT STOK_KODU, MIKTAR, SEPET_KULLID, NET_FIAT, BAKIYE, CARIKOD, TERMINAL_NO"
                                       " FROM TB_SEPETLOG"),
                        o.veritabani().sahip()),
             QStringList{QStringLiteral("ALTI|12|PLS01|90|40|BAYI01|1")});
  }

  void musteriLogundaCariKodu() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::musteri();
    o.satirEkle(kullanici, QStringLiteral("TEK"), 2);
    TSepetIslemleri islemler(o.db(), kullanici, o.dialogs);
    o.dialogs.answers = {true};
    QVERIFY(islemler.SatirSil(SepetKalemiOku(islemler.SepetAc(false).satirlar.row(0))));
    // For a customer user, the log's user id is the customer code, and the terminal is 2, as set
    // in musteri().
    QCOMPARE(o.satirlar(QStringLiteral("SELECT SEPET_KULLID, TERMINAL_NO FROM TB_SEPETLOG"), o.veritabani().sahip()),
             QStringList{QStringLiteral("BAYI01|2")});
  }

  void sepetSilVazgecilince() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::musteri();
    o.satirEkle(kullanici, QStringLiteral("TEK"), 2);
    TSepetIslemleri islemler(o.db(), kullanici, o.dialogs);
    // Declining the confirmation makes SepetSil return false and neither deletes nor logs.
    o.dialogs.answers = {false};
    QVERIFY(!islemler.SepetSil(SepetKalemleriOku(islemler.SepetAc(true).satirlar), true));
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet")), 1);
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM TB_SEPETLOG"), o.veritabani().sahip()), 0);
  }

  void satirOnayi() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::musteri();
    const qint64 anahtar = o.satirEkle(kullanici, QStringLiteral("TEK"), 2);
    TSepetIslemleri islemler(o.db(), kullanici, o.dialogs);
    islemler.SatirOnayla(anahtar, false);
    QCOMPARE(islemler.SepetAc(false).toplamlar.genelToplam().tl(), 0.0);
    islemler.SatirOnayla(anahtar, true);
    // TEK 2 × 50 = 100 plus 20 % VAT gives 120. The unticked line counted 0.
    QCOMPARE(islemler.SepetAc(false).toplamlar.genelToplam().tl(), 120.0);
  }

  // Ctrl+M lists the customers of the salesman's own baskets, a quote in his code included.
  void plasiyerSepetKisiti() {
    SepetOrtami o;
    TProgramUser oneil = SepetOrtami::plasiyer();
    // The quote in the code must stay part of the value in the restriction's SQL.
    oneil.KullaniciKodu = oneil.PlasiyerKodu = QStringLiteral("O'NEIL");
    oneil.CariKodu = QStringLiteral("M");
    o.satirEkle(oneil, QStringLiteral("TEK"), 1);
    // PLS01's own basket for BAYI01 must not appear for O'NEIL.
    o.satirEkle(SepetOrtami::plasiyer(), QStringLiteral("ALTI"), 6);

    TRehberArama arama(o.db());
    arama.TableName = RehberTuruBilgisi(rbPlsAcikSepet).kaynak;
    arama.Kolonlar = {QStringLiteral("cari_kodu")};
    arama.KisitEkle(TSepetIslemleri(o.db(), oneil, o.dialogs).PlasiyerSepetKisiti());
    // An empty search text returns every basket the restriction allows, which here is only
    // O'NEIL's basket for M.
    const ResultSet sepetler = arama.Ara({QString()});
    QCOMPARE(sepetler.size(), 1);
    QCOMPARE(sepetler.first().text(QStringLiteral("cari_kodu")), QStringLiteral("M"));
  }
};

QTEST_GUILESS_MAIN(SepetTest)
#include "SepetTest.moc"
