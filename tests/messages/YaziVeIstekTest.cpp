/*
 * Tests scrolling texts from tb_YuruyenYazi, the all-messages list, the marquee widget with its
 * speed and duration arithmetic, and the request and complaint record. The kitle rows set which
 * audience codes each kind of user sees. The YaziDongusu tests drive the rotation by hand with a
 * loader that counts its reads or fails. Each test builds its own database, and ScriptedDialogs
 * records each message with its kind so the test can check what the user was told.
 */
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "messages/IstekSikayet.h"
#include "messages/TKayanYazi.h"
#include "messages/TumMesajlar.h"
#include "messages/YuruyenYazi.h"
#include "session/TProgramUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKullanicisi.h"
#include "support/TestVeritabani.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

// "E" gives the salesman P01, and any other value gives the customer; both get the type passed in
// and condition code BAYI.
TProgramUser kullanici(const QString &plasiyermi, int tipi) {
  auto k =
      plasiyermi == QLatin1String("E") ? TestKullanicisi::Plasiyer(QStringLiteral("P01")) : TestKullanicisi::Musteri();
  return k.tipi(tipi).kosul(QStringLiteral("BAYI"));
}

// sure is the text's own duration in seconds, which hizVeSure rounds up to whole passes.
void yaziEkle(Connection &db, const QString &yazi, int sure, const QString &grup = QStringLiteral("G"),
              const QString &kisit = QString()) {
  Statement(db, QStringLiteral("INSERT INTO tb_YuruyenYazi (yazi, sure, gosterilecek_grup, KISIT) "
                               "VALUES (:yazi, :sure, :grup, :kisit)"))
      .text(QStringLiteral("yazi"), yazi)
      .integer(QStringLiteral("sure"), sure)
      .text(QStringLiteral("grup"), grup)
      .text(QStringLiteral("kisit"), kisit)
      .execute();
}

// Every audience twice: as a scrolling text and as a text notice whose period is long
// over (the all-messages list ignores periods), plus a picture notice it never lists.
void herKitle(Connection &db) {
  // Each audience as a group code and a KISIT restriction; only the condition-code audience "K"
  // has a restriction.
  const QList<QStringList> kitleler{{"G", ""}, {"K", "BAYI"}, {"K", "SERVIS"}, {"P", ""}};
  for (const QStringList &k : kitleler) {
    // The audience name, such as "G" or "K-BAYI", which the expected lists of kitle_data use.
    const QString ad = k.at(1).isEmpty() ? k.at(0) : k.at(0) + QLatin1Char('-') + k.at(1);
    yaziEkle(db, QStringLiteral("yazı ") + ad, 10, k.at(0), k.at(1));
    // A text notice and a picture notice per audience, both with a period in 2020. Picture notices
    // get the "-R" suffix, and no expected list contains it.
    for (const QString &tip : {QStringLiteral("M"), QStringLiteral("R")})
      Statement(db, QStringLiteral("INSERT INTO tb_reklam (yeri, tip, aciklama, BASLAMA_ZAMANI, BITIS_ZAMANI, "
                                   "gosterilecek_grup, KISIT) VALUES ('P', :tip, :ad, :bas, :bit, :grup, :kisit)"))
          .text(QStringLiteral("tip"), tip)
          .text(QStringLiteral("ad"), QStringLiteral("ilan ") + ad + (tip == QLatin1String("R") ? "-R" : ""))
          .dateTime(QStringLiteral("bas"), QDateTime(QDate(2020, 1, 1), QTime(0, 0)))
          .dateTime(QStringLiteral("bit"), QDateTime(QDate(2020, 2, 1), QTime(0, 0)))
          .text(QStringLiteral("grup"), k.at(0))
          .text(QStringLiteral("kisit"), k.at(1))
          .execute();
  }
}

QStringList yazilar(const QVector<YuruyenYazi> &liste) {
  QStringList s;
  for (const YuruyenYazi &y : liste)
    s.append(y.yazi);
  return s;
}

int istekSayisi(Connection &db) {
  return int(Statement(db, QStringLiteral("SELECT COUNT(*) AS adet FROM TB_ISTEKSIKAYET"))
                 .open()
                 .first()
                 .integer(QStringLiteral("adet")));
}

} // namespace

class YaziVeIstekTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void kitle_data() {
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<int>("tipi");
    QTest::addColumn<QStringList>("yazilar");
    QTest::addColumn<QStringList>("tumMesajlar");
    // A customer sees everybody's texts and those for his own condition code, never SERVIS. A
    // type-1 salesman sees G and P. Type 2 scrolls only G, but his all-messages list still
    // includes P.
    QTest::newRow("müşteri") << "H" << 0 << QStringList{"yazı G", "yazı K-BAYI"}
                             << QStringList{"ilan G", "ilan K-BAYI", "yazı G", "yazı K-BAYI"};
    QTest::newRow("plasiyer") << "E" << 1 << QStringList{"yazı G", "yazı P"}
                              << QStringList{"ilan G", "ilan P", "yazı G", "yazı P"};
    QTest::newRow("merkez") << "E" << 2 << QStringList{"yazı G"} << QStringList{"ilan G", "ilan P", "yazı G", "yazı P"};
  }
  void kitle() {
    QFETCH(QString, plasiyermi);
    QFETCH(int, tipi);
    QFETCH(QStringList, yazilar);
    QFETCH(QStringList, tumMesajlar);
    TestVeritabani v;
    herKitle(v.sahip());
    const TProgramUser k = kullanici(plasiyermi, tipi);
    QCOMPARE(::yazilar(YuruyenYazilariGetir(v.db(), k)), yazilar);
    // Sorted first, because only the contents of TumMesajlar are checked, not its order.
    QStringList tum = TumMesajlar(v.db(), k);
    tum.sort();
    QCOMPARE(tum, tumMesajlar);
  }

  // Every text gets its turn, in the order written, whatever the repeat setting: the
  // first tick already shows the first text, and a re-read goes on after the text shown
  // last instead of starting over (with a setting of 2 only the second text ever came).
  void donus_data() {
    QTest::addColumn<int>("tekrar");
    QTest::addColumn<int>("okumalar");
    // Reads over six ticks: repeat 2 reads on every tick, 3 on ticks 1, 3 and 5, and 10 or 0 only
    // once. The texts shown are the same in every row.
    QTest::newRow("her tikte yeniden") << 2 << 6;
    QTest::newRow("üç tikte bir") << 3 << 3;
    QTest::newRow("listeden uzun") << 10 << 1;
    QTest::newRow("hiç okunmaz") << 0 << 1;
  }
  void donus() {
    QFETCH(int, tekrar);
    QFETCH(int, okumalar);
    TestVeritabani v;
    yaziEkle(v.sahip(), QStringLiteral("bir"), 5);
    yaziEkle(v.sahip(), QStringLiteral("iki"), 7);
    yaziEkle(v.sahip(), QStringLiteral("üç"), 9);
    const TProgramUser k = kullanici(QStringLiteral("H"), 0);
    int okuma = 0;
    YaziDongusu dongu([&] {
      ++okuma;
      return YuruyenYazilariGetir(v.db(), k);
    });
    QStringList gosterilen;
    for (int i = 0; i < 6; ++i)
      gosterilen.append(dongu.Tik(tekrar)->yazi);
    QCOMPARE(gosterilen, (QStringList{"bir", "iki", "üç", "bir", "iki", "üç"}));
    QCOMPARE(okuma, okumalar);
  }

  // A text written meanwhile joins the rotation at the next re-read, after the text shown
  // last.
  void yeniYaziSirayaGirer() {
    TestVeritabani v;
    yaziEkle(v.sahip(), QStringLiteral("bir"), 5);
    yaziEkle(v.sahip(), QStringLiteral("iki"), 7);
    const TProgramUser k = kullanici(QStringLiteral("H"), 0);
    YaziDongusu dongu([&] { return YuruyenYazilariGetir(v.db(), k); });
    // With repeat 3, tick 1 reads and shows "bir" and tick 2 shows "iki". Tick 3 re-reads a list
    // that now includes "üç" and goes on after "iki", then wraps to "bir".
    QCOMPARE(dongu.Tik(3)->yazi, QStringLiteral("bir"));
    QCOMPARE(dongu.Tik(3)->yazi, QStringLiteral("iki"));
    yaziEkle(v.sahip(), QStringLiteral("üç"), 9);
    QCOMPARE(dongu.Tik(3)->yazi, QStringLiteral("üç"));
    QCOMPARE(dongu.Tik(3)->yazi, QStringLiteral("bir"));
  }

  // A text stays until it has run through the line completely at a readable speed, for
  // at least its own duration and always for whole passes.
  void hizVeSure_data() {
    QTest::addColumn<int>("yaziHizi");
    QTest::addColumn<int>("sure");
    QTest::addColumn<double>("hiz");
    QTest::addColumn<int>("gosterim");
    // A 900 px line and a 300 px text: 1200 px to go.
    QTest::newRow("olağan gecikme, kısa süre") << 120 << 15 << 60.0 << 20000;
    QTest::newRow("ayarsız") << 0 << 15 << 60.0 << 20000;
    QTest::newRow("uzun süre tam geçişlere") << 120 << 25 << 60.0 << 40000;
    QTest::newRow("yarı gecikme iki kat hızlı") << 60 << 5 << 120.0 << 10000;
    QTest::newRow("çok kısa gecikme sınırda") << 1 << 5 << 120.0 << 10000;
    QTest::newRow("çok uzun gecikme sınırda") << 5000 << 5 << 30.0 << 40000;
    QTest::newRow("süresiz metin bir geçiş") << 120 << 0 << 60.0 << 20000;
  }
  void hizVeSure() {
    QFETCH(int, yaziHizi);
    QFETCH(int, sure);
    QFETCH(double, hiz);
    QFETCH(int, gosterim);
    QCOMPARE(KayanYaziHizi::PikselHizi(yaziHizi), hiz);
    // GecisSuresiMs gives the time for one pass over 900 + 300 px at the given speed, and
    // GosterimSuresiMs takes the duration as a whole number of such passes.
    QCOMPARE(KayanYaziHizi::GosterimSuresiMs(sure, KayanYaziHizi::GecisSuresiMs(900, 300, hiz)), gosterim);
  }

  // The marquee sets the rotation timer from the text it shows: a long text on a short
  // duration stays until it has gone through.
  void marqueeZamanlayicisi() {
    const QString uzun = QStringLiteral("Bayi toplantımız ayın son Cumartesi günü yapılacaktır. ").repeated(4);
    // A long text with only 5 s of its own, followed by a short one with 12 s.
    TKayanYazi marquee([&] { return QVector<YuruyenYazi>{{1, uzun, 5}, {2, QStringLiteral("kısa"), 12}}; });
    marquee.resize(600, 20);
    QTimer zamanlayici;
    zamanlayici.setInterval(30000);
    // The last argument, 120, is the delay that the speed rows turn into 60 px/s, which the
    // interval check below divides by.
    marquee.Tik(zamanlayici, 0, 120);
    QCOMPARE(marquee.metin(), uzun);
    QCOMPARE(marquee.toolTip(), uzun);
    // The path is the widget width plus the text's drawn width. At 60 px/s the interval must be at
    // least the path divided by 60, in seconds, which is well over the text's own 5 s.
    const int yol = 600 + marquee.fontMetrics().horizontalAdvance(uzun);
    QVERIFY2(zamanlayici.interval() >= yol * 1000 / 60, qPrintable(QString::number(zamanlayici.interval())));
    marquee.Tik(zamanlayici, 0, 120);
    QCOMPARE(marquee.metin(), QStringLiteral("kısa"));
    // For the short text its own 12 s is the lower bound.
    QVERIFY(zamanlayici.interval() >= 12000);
  }

  // A list that cannot be read is tried again on the next tick; the marquee keeps going.
  void yuklemeHatasiYutulur() {
    int deneme = 0;
    YaziDongusu dongu([&]() -> QVector<YuruyenYazi> {
      // The first load fails. Tik returns nothing instead of passing the error on, and the next
      // tick tries again.
      if (++deneme == 1)
        throw VeritabaniHatasi(QStringLiteral("bağlantı yok"));
      return {{1, QStringLiteral("a"), 5}, {2, QStringLiteral("b"), 5}};
    });
    QVERIFY(!dongu.Tik(10));
    QCOMPARE(dongu.Tik(10)->yazi, QStringLiteral("a"));
    QCOMPARE(dongu.Tik(10)->yazi, QStringLiteral("b"));
    // Two loads: the failed one and the one on the second tick. With repeat 10 the third tick does
    // not read again.
    QCOMPARE(deneme, 2);
  }

  void istek_data() {
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("kaydedildi");
    QTest::addColumn<QString>("kayitId");
    // Text of only spaces is saved; only an empty text is refused. A salesman's record keeps the
    // customer BAYI01 in CARI_KOD and his own P01 in KAYITID. The empty row expects the warning of
    // kind Dikkat and no row written.
    QTest::newRow("müşteri") << "H" << "Teslimatlar gecikiyor." << true << "BAYI01";
    QTest::newRow("yalnız boşluk") << "H" << "   " << true << "BAYI01";
    QTest::newRow("plasiyer müşteri adına") << "E" << "Fiyat listesi eski." << true << "P01";
    QTest::newRow("boş") << "H" << "" << false << "";
  }
  void istek() {
    QFETCH(QString, plasiyermi);
    QFETCH(QString, metin);
    QFETCH(bool, kaydedildi);
    QFETCH(QString, kayitId);
    TestVeritabani v;
    ScriptedDialogs dialogs;
    QCOMPARE(IstekSikayetKaydet(v.db(), kullanici(plasiyermi, 1), dialogs, metin), kaydedildi);
    if (!kaydedildi) {
      QCOMPARE(dialogs.messages.size(), 1);
      QCOMPARE(dialogs.messages.at(0).first, QStringLiteral("Mesaj Boş geçilemez"));
      QCOMPARE(dialogs.messages.at(0).second, int(Dikkat));
      QCOMPARE(istekSayisi(v.sahip()), 0);
      return;
    }
    const Row r =
        Statement(v.sahip(), QStringLiteral("SELECT CARI_KOD, KAYITID, MESSAGE FROM TB_ISTEKSIKAYET")).open().first();
    QCOMPARE(r.text(QStringLiteral("CARI_KOD")), QStringLiteral("BAYI01"));
    QCOMPARE(r.text(QStringLiteral("KAYITID")), kayitId);
    QCOMPARE(r.text(QStringLiteral("MESSAGE")), metin);
    // Exactly one message, of kind Bilgi, thanks the user.
    QCOMPARE(dialogs.messages, (QList<QPair<QString, int>>{
                                   {QStringLiteral("İstek ve şikayetiniz kaydedildi. Teşekkür ederiz."), Bilgi}}));
  }

  // Enter adds no line; a database error leaves the window open with its text.
  void istekPenceresi() {
    TestVeritabani v;
    ScriptedDialogs dialogs;
    const TProgramUser k = kullanici(QStringLiteral("H"), 0);
    TfrmIstekSikayet pencere(v.db(), k, dialogs);
    QCOMPARE(pencere.windowTitle(), QStringLiteral("İstek Şikayet Bildirimi"));
    pencere.show();
    QTest::keyClicks(pencere.memMesaj(), QStringLiteral("bir"));
    // Both Return and Enter are swallowed, so the two typed pieces join as "biriki" without a line
    // break.
    QTest::keyClick(pencere.memMesaj(), Qt::Key_Return);
    QTest::keyClick(pencere.memMesaj(), Qt::Key_Enter);
    QTest::keyClicks(pencere.memMesaj(), QStringLiteral("iki"));
    QCOMPARE(pencere.memMesaj()->toPlainText(), QStringLiteral("biriki"));
    QVERIFY(pencere.isVisible());

    // The trigger makes the insert fail. The error leaves btnKaydetClick as an exception, the
    // window stays open with its text, and no message is shown.
    v.hataEkle(QStringLiteral("BEFORE INSERT ON TB_ISTEKSIKAYET"));
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, pencere.btnKaydetClick());
    QVERIFY(pencere.isVisible());
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(pencere.memMesaj()->toPlainText(), QStringLiteral("biriki"));
    v.hataKaldir(QStringLiteral("BEFORE INSERT ON TB_ISTEKSIKAYET"));
    // With the trigger gone the save succeeds, the window closes and one row exists.
    pencere.btnKaydetClick();
    QVERIFY(!pencere.isVisible());
    QCOMPARE(istekSayisi(v.sahip()), 1);
  }
};

QTEST_MAIN(YaziVeIstekTest)
#include "YaziVeIstekTest.moc"
