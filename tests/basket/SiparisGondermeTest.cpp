/*
 * Tests placing an order with TSiparisGonderme::HemenSiparis. The Gonderim helper opens the basket
 * in the chosen scope, replaces both dialog callbacks with recorders that return scripted values,
 * and passes whether lines exist, the grand total, the scope and the note. Account locks and the
 * tick check run before any dialog, and a refusal stops the order there. A cancelled dialog stops
 * it silently. A failing insert must leave no order and no open transaction.
 */
#include "basket/SiparisGonderme.h"
#include "basket/SepetIslemleri.h"
#include "basket/SepetOrtami.h"
#include "core/Saat.h"
#include "db/Statement.h"

#include <QTest>

namespace {
const QString IsaretYok = QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz...");
const QString Basarili = QStringLiteral("Sipariş Başarıyla Kaydedildi");
const QString Kaydedilemedi = QStringLiteral("Sipariş Kaydedilemedi");

// The placement as the basket page runs it: the basket opened in its scope, the dialogs
// answered by the test and every step recorded.
struct Gonderim {
  // The same SepetOrtami must stay alive for the whole test, since Gonderim keeps a reference to
  // it.
  Gonderim(SepetOrtami &ortam, TProgramUser k) : o(ortam), kullanici(std::move(k)) {}
  SepetOrtami &o;
  TProgramUser kullanici;
  bool tumu = true;
  // The order dialog's answer: shipping firm, payment method and extra order number, which end up
  // in SEVKFIRMA, ODEMESEKLI and EKSIPNO. Resetting it cancels that dialog.
  std::optional<SiparisBilgisi> bilgi =
      SiparisBilgisi{QStringLiteral("ARAS KARGO"), QStringLiteral("PEŞİN"), QStringLiteral("TK-7")};
  // Empty by default, so the customer dialog counts as cancelled unless a test fills it.
  std::optional<CariBilgisi> cari;
  QStringList adimlar;

  bool gonder(const QString &not_ = QStringLiteral("acele")) {
    const SepetGorunumu sepet = TSepetIslemleri(o.db(), kullanici, o.dialogs).SepetAc(tumu);
    TSiparisGonderme gonderme(o.db(), kullanici, o.ayarlar(), o.dialogs);
    // Each callback records its name before answering, so adimlar shows which dialogs were reached
    // and in what order.
    gonderme.SiparisBilgiAl = [this] {
      adimlar << QStringLiteral("SiparisBilgiAl");
      return bilgi;
    };
    gonderme.CariBilgiAl = [this] {
      adimlar << QStringLiteral("CariBilgiAl");
      return cari;
    };
    // The first field is false for an empty basket. The total is the basket's grand total, taken
    // from its ticked lines.
    return gonderme.HemenSiparis({!sepet.satirlar.isEmpty(), sepet.toplamlar.genelToplam().tl(), tumu, not_});
  }
};

// Keeps only the texts of the recorded messages, dropping their kinds.
QStringList metinler(const ScriptedDialogs &d) {
  QStringList liste;
  for (const auto &m : d.messages)
    liste.append(m.first);
  return liste;
}
} // namespace

class SiparisGondermeTest : public QObject {
  Q_OBJECT

private slots:
  void siparisKaydedilir() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::plasiyer();
    o.satirEkle(kullanici, QStringLiteral("ALTI"), 6);
    // TEK is written unticked, so it must neither be sent nor leave the basket.
    o.satirEkle(kullanici, QStringLiteral("TEK"), 2, 0);
    Gonderim g{o, kullanici};
    QVERIFY(g.gonder());
    // For customer BAYI01, only the order dialog is asked.
    QCOMPARE(g.adimlar, QStringList{QStringLiteral("SiparisBilgiAl")});
    QCOMPARE(o.dialogs.messages, (QList<QPair<QString, int>>{{Basarili, Bilgi}}));
    // genel_toplam 720 is ALTI 6 × 100 = 600 plus 20 % VAT. The order is written with all three
    // approval and lock flags H.
    QCOMPARE(o.satirlar(QStringLiteral("SELECT cari_kodu, plasiyermi, plasiyer_kodu, GONDERENID, terminal_no,"
                                       " siparis_not, ODEMESEKLI, SEVKFIRMA, EKSIPNO, onaylanmis, muhasebe_onay,"
                                       " kilitli, genel_toplam FROM tb_siparis")),
             QStringList{QStringLiteral("BAYI01|E|PLS01|PLS01|1|acele|PEŞİN|ARAS KARGO|TK-7|H|H|H|720")});
    QCOMPARE(o.satirlar(QStringLiteral("SELECT stok_kodu, miktar FROM tb_siparisdetay")),
             QStringList{QStringLiteral("ALTI|6")});
    // The unticked line stays in the basket; a second send finds nothing ticked.
    QCOMPARE(o.satirlar(QStringLiteral("SELECT stok_kodu FROM tb_sepet")), QStringList{QStringLiteral("TEK")});
    o.dialogs.messages.clear();
    g.adimlar.clear();
    // With no ticked line left, the tick message comes before any dialog, and no second order is
    // written.
    QVERIFY(!g.gonder());
    QCOMPARE(o.dialogs.messages, (QList<QPair<QString, int>>{{IsaretYok, Dikkat}}));
    QVERIFY(g.adimlar.isEmpty());
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_siparis")), 1);
  }

  // The account locks come first, each only under its server switch; then the tick check.
  void kilitler_data() {
    QTest::addColumn<QString>("durum");
    QTest::addColumn<bool>("faturaKilit");
    QTest::addColumn<bool>("tumKilit");
    QTest::addColumn<bool>("isaretli");
    QTest::addColumn<QString>("mesaj");
    // A lock blocks only when the account state matches it and its switch is on. B with the
    // invoice lock off passes even with the other lock on.
    QTest::newRow("fatura kilidi") << "B" << true << true << false << "Fatura kilitli";
    QTest::newRow("tüm kilit") << "C" << true << true << false << "Hesap kilitli";
    QTest::newRow("B, kilit kapalı") << "B" << false << true << true << Basarili;
    QTest::newRow("C, kilit kapalı") << "C" << true << false << true << Basarili;
    // State A meets no lock, so the tick check is what refuses.
    QTest::newRow("hiçbiri işaretsiz") << "A" << true << true << false << IsaretYok;
  }
  void kilitler() {
    QFETCH(QString, durum);
    QFETCH(bool, faturaKilit);
    QFETCH(bool, tumKilit);
    QFETCH(bool, isaretli);
    QFETCH(QString, mesaj);
    SepetOrtami o;
    o.ayarlar().FaturaKilit = faturaKilit;
    o.ayarlar().FaturaMesaj = QStringLiteral("Fatura kilitli");
    o.ayarlar().TumKilit = tumKilit;
    o.ayarlar().TumMesaj = QStringLiteral("Hesap kilitli");
    TProgramUser kullanici = SepetOrtami::musteri();
    kullanici.Durumu = durum;
    // The one line is ticked only in the rows that expect success.
    o.satirEkle(kullanici, QStringLiteral("TEK"), 1, isaretli ? 1 : 0);
    Gonderim g{o, kullanici};
    QCOMPARE(g.gonder(), mesaj == Basarili);
    QCOMPARE(metinler(o.dialogs), QStringList{mesaj});
    // Success is reported as Bilgi; each refusal is reported as Dikkat.
    QCOMPARE(o.dialogs.messages.first().second, mesaj == Basarili ? int(Bilgi) : int(Dikkat));
    // A refusal returns before any dialog is reached.
    QCOMPARE(g.adimlar.isEmpty(), mesaj != Basarili);
  }

  // A cancelled dialog stops the order without a word; the walk-in customer's identity
  // goes into the order, and an address alone is enough.
  void dialoglar_data() {
    QTest::addColumn<QString>("cari");
    QTest::addColumn<bool>("bilgiVar");
    QTest::addColumn<bool>("cariVar");
    QTest::addColumn<QStringList>("adimlar");
    QTest::addColumn<bool>("kaydedilir");
    const QStringList ikisi{QStringLiteral("SiparisBilgiAl"), QStringLiteral("CariBilgiAl")};
    // Cancelling the order dialog ends the order before the customer dialog is asked.
    QTest::newRow("sipariş bilgisi iptal")
        << "BAYI01" << false << true << QStringList{QStringLiteral("SiparisBilgiAl")} << false;
    // For the walk-in customer M, the customer dialog follows, and cancelling it also ends the
    // order.
    QTest::newRow("perakende, cari bilgi iptal") << "M" << true << false << ikisi << false;
    QTest::newRow("perakende") << "M" << true << true << ikisi << true;
  }
  void dialoglar() {
    QFETCH(QString, cari);
    QFETCH(bool, bilgiVar);
    QFETCH(bool, cariVar);
    QFETCH(QStringList, adimlar);
    QFETCH(bool, kaydedilir);
    SepetOrtami o;
    TProgramUser kullanici = SepetOrtami::plasiyer();
    kullanici.CariKodu = cari;
    o.satirEkle(kullanici, QStringLiteral("TEK"), 1);
    Gonderim g{o, kullanici};
    if (!bilgiVar)
      g.bilgi.reset();
    if (cariVar)
      g.cari = CariBilgisi{QString(), QStringLiteral("Çarşı Cad. 5"), QStringLiteral("Merkez / Çorum"),
                           QStringLiteral("Çorum 123")};
    QCOMPARE(g.gonder(), kaydedilir);
    QCOMPARE(g.adimlar, adimlar);
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_siparis")), kaydedilir ? 1 : 0);
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet")), kaydedilir ? 0 : 1);
    // A cancelled order leaves the line in the basket, writes no order and shows no message.
    if (!kaydedilir) {
      QVERIFY(o.dialogs.messages.isEmpty());
      return;
    }
    QCOMPARE(o.satirlar(QStringLiteral("SELECT cari_kodu, CARIISIM, ADRES, ILCEIL, VERGIDANO FROM tb_siparis")),
             QStringList{QStringLiteral("M||Çarşı Cad. 5|Merkez / Çorum|Çorum 123")});
  }

  void kullaniciSepetiKendiSatirlari() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::plasiyer();
    o.satirEkle(kullanici, QStringLiteral("ALTI"), 6);
    o.satirEkle(SepetOrtami::musteri(), QStringLiteral("TEK"), 1);
    Gonderim g{o, kullanici};
    // User scope: only the salesman's own ALTI is sent, and the customer's TEK stays in the
    // basket.
    g.tumu = false;
    QVERIFY(g.gonder());
    QCOMPARE(o.satirlar(QStringLiteral("SELECT stok_kodu FROM tb_siparisdetay")), QStringList{QStringLiteral("ALTI")});
    QCOMPARE(o.satirlar(QStringLiteral("SELECT stok_kodu FROM tb_sepet")), QStringList{QStringLiteral("TEK")});
  }

  // The procedure fails after writing the order header: nothing of it stays, the basket
  // keeps its lines and the user is told.
  void basarisizProsedur() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::musteri();
    o.satirEkle(kullanici, QStringLiteral("ALTI"), 6);
    o.satirEkle(kullanici, QStringLiteral("TEK"), 1);
    // Makes any insert into tb_siparisdetay fail once the header is already written.
    o.veritabani().hataEkle(QStringLiteral("BEFORE INSERT ON tb_siparisdetay"));
    Gonderim g{o, kullanici};
    QVERIFY(!g.gonder());
    QCOMPARE(o.dialogs.messages, (QList<QPair<QString, int>>{{Kaydedilemedi, Dikkat}}));
    // The header is rolled back, both lines stay ticked in the basket, and no transaction is left
    // open.
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_siparis")), 0);
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE sp_onay = 1")), 2);
    QVERIFY(!o.db().inTransaction());
  }

  // The overdue warning comes after the checks and before the order dialog, and never
  // stops the order.
  void vadeUyarisiDialogdanOnce() {
    SepetOrtami o;
    // Fixes the clock so the seeded debt is overdue by more than Vade_GecmisGun days.
    Saat::sabitle(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    o.ayarlar().Vade_UyariSistemi = true;
    o.ayarlar().Vade_GecmisGun = 30;
    Statement(o.veritabani().sahip(), QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC) VALUES"
                                                     " ('BAYI01', '2024-01-02', '2024-02-01', 500)"))
        .execute();
    const TProgramUser kullanici = SepetOrtami::musteri();
    o.satirEkle(kullanici, QStringLiteral("TEK"), 1);
    Gonderim g{o, kullanici};
    // Cancelling the order dialog shows that the warning came before it and did not stop the flow
    // to it.
    g.bilgi.reset();
    QVERIFY(!g.gonder());
    // The clock is released before the comparisons, so a failing check cannot leave it fixed for
    // later tests.
    Saat::sabitle(std::nullopt);
    // The debt is shown with a decimal comma and two digits.
    QCOMPARE(metinler(o.dialogs), QStringList{QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 500,00 TL Dir.")});
    QCOMPARE(g.adimlar, QStringList{QStringLiteral("SiparisBilgiAl")});
  }
};

QTEST_GUILESS_MAIN(SiparisGondermeTest)
#include "SiparisGondermeTest.moc"
