/*
 * Runs the basket against the "demo" installation that TestKurulumu provides. initTestCase
 * connects once and loads the settings through AyarlariOku, and every test slot shares that
 * connection and those settings. vadeUyarisi checks the overdue-debt message for two dealers.
 * ortakSepetSiparisOlur compares the shared and own basket views, sends an order from the shared
 * one, and checks the stored total and the emptied basket.
 */
#include "basket/SepetIslemleri.h"
#include "basket/SiparisGonderme.h"
#include "basket/VadeKontrol.h"
#include "config/TProperties.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKullanicisi.h"
#include "support/TestKurulumu.h"

#include <QTest>

// The basket on the demo installation with the distributor's own settings, as a newcomer
// meets it.
class DemoTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    kurulum_ = std::make_unique<TestKurulumu>();
    // The connection and settings are members because initTestCase runs once before every slot
    // that uses them.
    db_ = kurulum_->baglan(QStringLiteral("demo"));
    ayarlar_ = std::make_unique<TProperties>(kurulum_->yerlesik(), kurulum_->klasor());
    TAyar sunucu;
    AyarlariOku(*db_, sunucu, *ayarlar_);
  }

  void vadeUyarisi() {
    ScriptedDialogs dialogs;
    // The same dialogs object takes both calls, so the single expected entry also proves BAYI01
    // produced nothing.
    VadeKontrol(*db_, *ayarlar_, QStringLiteral("BAYI01"), dialogs);
    QVERIFY(dialogs.messages.isEmpty());
    VadeKontrol(*db_, *ayarlar_, QStringLiteral("BAYI05"), dialogs);
    // BAYI05 gets exactly one Dikkat message, with the amount in Turkish number format.
    QCOMPARE(dialogs.messages, (QList<QPair<QString, int>>{
                                   {QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 9.720,50 TL Dir."
                                                   "Vadesi geçmiş borcunuz bulunmaktadır. Lütfen ödemenizi yapınız."),
                                    Dikkat}}));
  }

  void ortakSepetSiparisOlur() {
    ScriptedDialogs dialogs;
    const TProgramUser kullanici = TestKullanicisi::Musteri();
    TSepetIslemleri islemler(*db_, kullanici, dialogs);
    // SepetAc(true) opens the shared basket and SepetAc(false) only the user's own. The shared
    // view must have more rows and a larger grand total.
    const SepetGorunumu tum = islemler.SepetAc(true);
    const SepetGorunumu kendi = islemler.SepetAc(false);
    QVERIFY(kendi.satirlar.size() > 0);
    QVERIFY(tum.satirlar.size() > kendi.satirlar.size());
    QVERIFY(tum.toplamlar.genelToplam().tl() > kendi.toplamlar.genelToplam().tl());

    // The second shipping type is used, so the demo data must hold at least two.
    const SevkTipi sevk = SevkTipleri(*db_).at(1);
    TSiparisGonderme gonderme(*db_, kullanici, *ayarlar_, dialogs);
    // These callbacks supply the order details in place of the windows that would ask for them;
    // the account details are left empty.
    gonderme.SiparisBilgiAl = [&] {
      return std::optional<SiparisBilgisi>(SiparisBilgisi{sevk.kod, QStringLiteral("CARİ HESAP"), QString()});
    };
    gonderme.CariBilgiAl = [] { return std::optional<CariBilgisi>(); };
    // The note "demo" is what lets the query below find this order.
    QVERIFY(gonderme.HemenSiparis({true, tum.toplamlar.genelToplam().tl(), true, QStringLiteral("demo")}));
    const ResultSet siparis =
        Statement(*db_, QStringLiteral("SELECT genel_toplam, onaylanmis FROM tb_siparis WHERE cari_kodu = 'BAYI01'"
                                       " AND siparis_not = 'demo'"))
            .open();
    QCOMPARE(siparis.size(), 1);
    // Totals are compared in kuruş after rounding, so floating-point noise cannot fail the check.
    QCOMPARE(qRound(siparis.first().real(QStringLiteral("genel_toplam")) * 100),
             qRound(tum.toplamlar.genelToplam().tl() * 100));
    // Once the order is sent, the shared basket is empty.
    QCOMPARE(islemler.SepetAc(true).toplamlar.genelToplam().tl(), 0.0);
  }

private:
  // Members are destroyed in reverse order, so ayarlar_ and db_ go before the installation that
  // backs them.
  std::unique_ptr<TestKurulumu> kurulum_;
  std::unique_ptr<Connection> db_;
  std::unique_ptr<TProperties> ayarlar_;
};

QTEST_GUILESS_MAIN(DemoTest)
#include "DemoTest.moc"
