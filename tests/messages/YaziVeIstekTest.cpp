#include "Hatalar.h"
#include "IstekSikayet.h"
#include "ScriptedDialogs.h"
#include "Statement.h"
#include "TKayanYazi.h"
#include "TProgramUser.h"
#include "TestVeritabani.h"
#include "TumMesajlar.h"
#include "YuruyenYazi.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

TProgramUser kullanici(const QString &plasiyermi, int tipi) {
  TProgramUser k;
  k.Plasiyermi = plasiyermi;
  k.KullaniciTipi = tipi;
  k.CariKodu = QStringLiteral("BAYI01");
  k.KosulKodu = QStringLiteral("BAYI");
  k.PlasiyerKodu = plasiyermi == QLatin1String("E") ? QStringLiteral("P01") : QString();
  return k;
}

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
  const QList<QStringList> kitleler{{"G", ""}, {"K", "BAYI"}, {"K", "SERVIS"}, {"P", ""}};
  for (const QStringList &k : kitleler) {
    const QString ad = k.at(1).isEmpty() ? k.at(0) : k.at(0) + QLatin1Char('-') + k.at(1);
    yaziEkle(db, QStringLiteral("yazı ") + ad, 10, k.at(0), k.at(1));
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
    herKitle(v.db());
    const TProgramUser k = kullanici(plasiyermi, tipi);
    QCOMPARE(::yazilar(YuruyenYazilariGetir(v.db(), k)), yazilar);
    QStringList tum = TumMesajlar(v.db(), k);
    tum.sort();
    QCOMPARE(tum, tumMesajlar);
  }

  // The first tick loads; each further one shows the next text (after the last the first)
  // for its own duration; the list is read again when the counter meets the setting, so
  // a text added meanwhile joins the rotation.
  void donus() {
    TestVeritabani v;
    yaziEkle(v.db(), QStringLiteral("bir"), 5);
    yaziEkle(v.db(), QStringLiteral("iki"), 7);
    yaziEkle(v.db(), QStringLiteral("üç"), 9);
    const TProgramUser k = kullanici(QStringLiteral("H"), 0);
    int okuma = 0;
    TKayanYazi marquee([&] {
      ++okuma;
      return YuruyenYazilariGetir(v.db(), k);
    });
    QTimer zamanlayici;
    zamanlayici.setInterval(30000);
    const auto tik = [&] {
      marquee.Tik(zamanlayici, 4, 120);
      return std::make_pair(marquee.metin(), zamanlayici.interval());
    };
    QCOMPARE(tik(), std::make_pair(QString(), 30000));
    QCOMPARE(tik(), std::make_pair(QStringLiteral("iki"), 7000));
    QCOMPARE(marquee.toolTip(), QStringLiteral("iki"));
    QCOMPARE(tik(), std::make_pair(QStringLiteral("üç"), 9000));
    yaziEkle(v.db(), QStringLiteral("dört"), 3);
    QCOMPARE(okuma, 1);
    QCOMPARE(tik(), std::make_pair(QStringLiteral("bir"), 5000));
    QCOMPARE(okuma, 2);
    QCOMPARE(tik(), std::make_pair(QStringLiteral("iki"), 7000));
    QCOMPARE(tik(), std::make_pair(QStringLiteral("üç"), 9000));
    QCOMPARE(tik(), std::make_pair(QStringLiteral("dört"), 3000));
  }

  // A list that cannot be read is tried again on the next tick; the marquee keeps going.
  void yuklemeHatasiYutulur() {
    int deneme = 0;
    YaziDongusu dongu([&]() -> QVector<YuruyenYazi> {
      if (++deneme == 1)
        throw VeritabaniHatasi(QStringLiteral("bağlantı yok"));
      return {{1, QStringLiteral("a"), 5}, {2, QStringLiteral("b"), 5}};
    });
    QVERIFY(!dongu.Tik(10));
    QVERIFY(!dongu.Tik(10));
    QCOMPARE(dongu.Tik(10)->yazi, QStringLiteral("b"));
    QCOMPARE(deneme, 2);
  }

  void istek_data() {
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("kaydedildi");
    QTest::addColumn<QString>("kayitId");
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
      QCOMPARE(istekSayisi(v.db()), 0);
      return;
    }
    const Row r =
        Statement(v.db(), QStringLiteral("SELECT CARI_KOD, KAYITID, MESSAGE FROM TB_ISTEKSIKAYET")).open().first();
    QCOMPARE(r.text(QStringLiteral("CARI_KOD")), QStringLiteral("BAYI01"));
    QCOMPARE(r.text(QStringLiteral("KAYITID")), kayitId);
    QCOMPARE(r.text(QStringLiteral("MESSAGE")), metin);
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
    QTest::keyClick(pencere.memMesaj(), Qt::Key_Return);
    QTest::keyClick(pencere.memMesaj(), Qt::Key_Enter);
    QTest::keyClicks(pencere.memMesaj(), QStringLiteral("iki"));
    QCOMPARE(pencere.memMesaj()->toPlainText(), QStringLiteral("biriki"));
    QVERIFY(pencere.isVisible());

    v.hataEkle(QStringLiteral("BEFORE INSERT ON TB_ISTEKSIKAYET"));
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, pencere.btnKaydetClick());
    QVERIFY(pencere.isVisible());
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(pencere.memMesaj()->toPlainText(), QStringLiteral("biriki"));
    v.hataKaldir(QStringLiteral("BEFORE INSERT ON TB_ISTEKSIKAYET"));
    pencere.btnKaydetClick();
    QVERIFY(!pencere.isVisible());
    QCOMPARE(istekSayisi(v.db()), 1);
  }
};

QTEST_MAIN(YaziVeIstekTest)
#include "YaziVeIstekTest.moc"
