/*
 * Checks finance rules on plain inputs, without a database: the aging walk, the customer totals
 * heading and which movement kinds are invoices, running average due dates, the line key for each
 * document kind, and the virtual POS address and user code. Every date is derived from the fixed
 * Bugun or from one base date, so no result depends on the clock. Most cases are tables walked in
 * loops, and the case name goes to QVERIFY2 so a failure says which case broke.
 */
#include "finance/CariHesap.h"
#include "finance/FaturaDetay.h"
#include "finance/SanalPos.h"
#include "finance/VadeHesabi.h"
#include "finance/YaslandirmaTablosu.h"
#include "session/TProgramUser.h"

#include <QTest>
#include <QUrlQuery>

namespace {
const QDate Bugun(2026, 6, 15);

// Builds an aging input dated gun days from Bugun, due vade days from Bugun, numbered "F<gun>";
// hareket(-30, 100, -20) is a 100 debit dated 30 days back and due 20 days back.
YaslandirmaKaydi hareket(int gun, double borc, int vade = 0) {
  return YaslandirmaKaydi{Bugun.addDays(gun), QStringLiteral("F%1").arg(gun), QStringLiteral("Satış faturası"),
                          Bugun.addDays(vade), borc};
}
} // namespace

class FinansKurallariTest : public QObject {
  Q_OBJECT

private slots:
  // Payments settle the oldest debits first: the open rows are the newest debits, the
  // oldest of them only for what is left of the balance.
  void yaslandirmaYuruyusu() {
    struct Vaka {
      const char *ad;
      QList<YaslandirmaKaydi> hareketler;
      double bakiye;
      QList<double> tutarlar;
      QList<qint64> gunler;
      qint64 cariGun;
    };
    // Rows come back oldest first but are filled from the newest debit backwards. In the first
    // case 50 and 80 fit whole into 150, only 20 is left for the 100, and the zero-debit payment
    // never shows. With no movements no row is made, even though a balance is given.
    const QList<Vaka> vakalar{
        {"borç 100, 80, ödeme 80, borç 50; bakiye 150",
         {hareket(-30, 100, -20), hareket(-20, 80, -10), hareket(-15, 0, -15), hareket(-5, 50, 10)},
         150,
         {20, 80, 50},
         {-20, -10, 10},
         // (20 x -20 + 80 x -10 + 50 x 10) / 150 = -4.67
         -5},
        {"bakiye en yeni borca kuruşu kuruşuna eşit",
         {hareket(-10, 70, 0), hareket(-1, 123.45, 5)},
         123.45,
         {123.45},
         {5},
         5},
        {"bakiye en yeni borçtan küçük", {hareket(-10, 70, 0), hareket(-1, 200, 7)}, 150, {150}, {7}, 7},
        {"bugün vadeli borç", {hareket(-3, 40, 0)}, 40, {40}, {0}, 0},
        {"hepsi vadesi geçmiş", {hareket(-90, 100, -60), hareket(-60, 100, -30)}, 200, {100, 100}, {-60, -30}, -45},
        // Half a day is rounded to the even day: 12.5 to 12, 13.5 to 14.
        {"yarım gün çifte: 12,5", {hareket(-1, 100, 10), hareket(0, 100, 15)}, 200, {100, 100}, {10, 15}, 12},
        {"yarım gün çifte: 13,5", {hareket(-1, 100, 11), hareket(0, 100, 16)}, 200, {100, 100}, {11, 16}, 14},
        {"hareketsiz", {}, 100, {}, {}, 0},
    };
    for (const Vaka &v : vakalar) {
      const YaslandirmaTablosu t = yaslandirmaTablosu(v.hareketler, v.bakiye, Bugun);
      QList<double> tutarlar;
      QList<qint64> gunler;
      for (const YaslandirmaSatiri &s : t.satirlar) {
        tutarlar << s.tutar;
        gunler << s.gun;
        // Each row's adat is its amount times its day count, and key numbers the rows 1, 2, 3 in
        // output order.
        QCOMPARE(s.adat, s.tutar * double(s.gun));
        QCOMPARE(s.key, int(tutarlar.size()));
      }
      QVERIFY2(tutarlar == v.tutarlar, v.ad);
      QVERIFY2(gunler == v.gunler, v.ad);
      QVERIFY2(t.cariGun == v.cariGun, v.ad);
      // The payment date is Bugun moved by the weighted day, and borcToplami is the given balance
      // even when there are no movements.
      QCOMPARE(t.odemeTarihi, Bugun.addDays(v.cariGun));
      QCOMPARE(t.borcToplami, v.bakiye);
    }
  }

  void yaslandirmaUzunAciklamaKesilir() {
    YaslandirmaKaydi h = hareket(-1, 10);
    h.aciklama = QString(80, QLatin1Char('x'));
    // An 80-character description comes back cut to 50.
    QCOMPARE(yaslandirmaTablosu({h}, 10, Bugun).satirlar.first().aciklama.size(), 50);
  }

  void bakiyeBasligi() {
    struct Vaka {
      double borc, alacak, bakiye;
      const char *baslik;
    };
    // The balance is the size of the difference; only a larger debit gives "Borç Bakiye", and an
    // even account falls under "Alacak Bakiye".
    for (const Vaka &v : {Vaka{500, 200, 300, "Borç Bakiye"}, Vaka{200, 500, 300, "Alacak Bakiye"},
                          Vaka{250, 250, 0, "Alacak Bakiye"}}) {
      const CariToplamlari t = cariToplamlari(v.borc, v.alacak);
      QCOMPARE(t.bakiye, v.bakiye);
      QCOMPARE(t.bakiyeBasligi, QString::fromUtf8(v.baslik));
      QVERIFY(!std::signbit(t.bakiye)); // an even account never shows "-0,00"
    }
    QVERIFY(CariHesap::faturaHareketi(QStringLiteral("B")));
    QVERIFY(CariHesap::faturaHareketi(QStringLiteral("C")));
    // Only exactly "B" or "C" counts: lower case, other letters, empty text and longer codes do
    // not.
    for (const char *tur : {"b", "D", "H", "", "BC"})
      QVERIFY(!CariHesap::faturaHareketi(QLatin1String(tur)));
  }

  // Base 1 March: 1000 due 11 March, 3000 due 31 March.
  void vadeHesabi() {
    const QDate mart1(2026, 3, 1);
    VadeHesabi h(mart1);
    QVERIFY(h.ekle(QDate(2026, 3, 11), 1000));
    QVERIFY(h.ekle(QDate(2026, 3, 31), 3000));
    // A zero amount is refused and adds no row.
    QVERIFY(!h.ekle(QDate(2026, 4, 30), 0));
    QCOMPARE(h.satirlar().size(), 2);
    const VadeSatiri &ilk = h.satirlar().at(0);
    const VadeSatiri &ikinci = h.satirlar().at(1);
    QCOMPARE(ilk.toplam, 1000.0);
    QCOMPARE(ilk.gun, 10);
    QCOMPARE(ilk.ortVade, QDate(2026, 3, 11));
    // Rows are running totals: the second holds 4000 with (1000 × 10 + 3000 × 30) / 4000 = 25
    // days, so its average date is the base plus 25 days.
    QCOMPARE(ikinci.toplam, 4000.0);
    QCOMPARE(ikinci.gun, 25);
    QCOMPARE(ikinci.ortVade, QDate(2026, 3, 26));
    QCOMPARE(h.ortVade(mart1), QDate(2026, 3, 26));

    // A later base date shortens every running average; the average date stays.
    h.bazTarihDegistir(QDate(2026, 3, 6));
    // Moving the base 5 days later takes 5 off every day count, while the average date stays put.
    QCOMPARE(h.satirlar().at(0).gun, 5);
    QCOMPARE(h.satirlar().at(1).gun, 20);
    QCOMPARE(h.ortVade(mart1), QDate(2026, 3, 26));

    // Deleting the first row recomputes the rest from scratch; entry numbers stay.
    h.sil(0);
    QCOMPARE(h.satirlar().size(), 1);
    QCOMPARE(h.satirlar().first().incKeyNo, 2);
    QCOMPARE(h.toplam(), 3000.0);
    QCOMPARE(h.ortGun(), 25);
    // An index past the end removes nothing.
    h.sil(5);
    QCOMPARE(h.satirlar().size(), 1);
    h.sil(0);
    QCOMPARE(h.toplam(), 0.0);
    QCOMPARE(h.ortGun(), 0);
    // An empty list gives total 0 and day 0, and ortVade returns the date it was given.
    QCOMPARE(h.ortVade(Bugun), Bugun);

    // Halves to even, and due dates before the base date.
    VadeHesabi y(mart1);
    y.ekle(mart1.addDays(10), 100);
    y.ekle(mart1.addDays(15), 100);
    QCOMPARE(y.ortGun(), 12);
    y.temizle();
    y.ekle(mart1.addDays(11), 100);
    y.ekle(mart1.addDays(16), 100);
    QCOMPARE(y.ortGun(), 14);
    // temizle restarts entry numbers at 1.
    QCOMPARE(y.satirlar().first().incKeyNo, 1);
    y.temizle();
    y.ekle(mart1.addDays(-10), 500);
    QCOMPARE(y.ortGun(), -10);
    // Due dates before the base give negative days; with rows present, ortVade ignores its
    // argument and returns the base minus 10 days.
    QCOMPARE(y.ortVade(Bugun), QDate(2026, 2, 19));
  }

  void faturaSatirAnahtari_() {
    // Kinds 1 to 4 each map to one gckod/bgtip pair; other kinds, such as 6 and 0, give two empty
    // strings.
    const QList<QPair<int, QStringList>> vakalar{{1, {"C", "F"}}, {2, {"G", "F"}}, {3, {"C", "I"}},
                                                 {4, {"G", "I"}}, {6, {"", ""}},   {0, {"", ""}}};
    for (const auto &[ftirsip, beklenen] : vakalar) {
      const FaturaSatirAnahtari a = faturaSatirAnahtari(ftirsip);
      QCOMPARE(QStringList({a.gckod, a.bgtip}), beklenen);
    }
    QCOMPARE(FaturaDetay::tipAdi(4), QStringLiteral("İade"));
    QCOMPARE(FaturaDetay::tipAdi(9), QString());
  }

  // Each value comes back exactly as it went in: "&" and "#" cannot add or cut a
  // parameter, "+" is not read as a blank.
  void sanalPosAdresi() {
    const QStringList degerler{QStringLiteral("A&mkey=SAHTE"), QStringLiteral("K#1"), QStringLiteral("a+b c=ç%")};
    const QUrl url = SanalPos::adres(QStringLiteral("https://pos.example.com/odeme"), degerler.at(0), degerler.at(1),
                                     degerler.at(2));
    QCOMPARE(url.host(), QStringLiteral("pos.example.com"));
    QCOMPARE(url.path(), QStringLiteral("/odeme"));
    QVERIFY(url.fragment().isEmpty());
    const QUrlQuery sorgu(url);
    // Exactly three parameters survive decoding, so no special character split one or added one.
    QCOMPARE(sorgu.queryItems(QUrl::FullyDecoded).size(), 3);
    QCOMPARE(sorgu.queryItemValue(QStringLiteral("uid"), QUrl::FullyDecoded), degerler.at(0));
    QCOMPARE(sorgu.queryItemValue(QStringLiteral("mkey"), QUrl::FullyDecoded), degerler.at(1));
    QCOMPARE(sorgu.queryItemValue(QStringLiteral("KullID"), QUrl::FullyDecoded), degerler.at(2));
    QVERIFY(url.toString(QUrl::FullyEncoded).startsWith(QStringLiteral("https://pos.example.com/odeme?uid=")));

    TProgramUser plasiyer;
    plasiyer.Plasiyermi = QStringLiteral("E");
    plasiyer.PlasiyerKodu = QStringLiteral("P01");
    plasiyer.CariKodu = QStringLiteral("BAYI01");
    // With Plasiyermi "E" the salesman code is used; with "H" the customer code.
    QCOMPARE(SanalPos::kullaniciKodu(plasiyer), QStringLiteral("P01"));
    plasiyer.Plasiyermi = QStringLiteral("H");
    QCOMPARE(SanalPos::kullaniciKodu(plasiyer), QStringLiteral("BAYI01"));

    // File and script schemes, text without a scheme and an empty URL are refused; a plain http
    // address is accepted.
    for (const char *adres : {"file:///etc/passwd", "javascript:alert(1)", "pos.example.com/odeme", ""})
      QVERIFY2(!SanalPos::tarayiciyaVerilebilir(QUrl(QLatin1String(adres))), adres);
    QVERIFY(SanalPos::tarayiciyaVerilebilir(QUrl(QStringLiteral("http://pos.example.com/"))));
  }
};

QTEST_GUILESS_MAIN(FinansKurallariTest)
#include "FinansKurallariTest.moc"
