/*
 * Tests the banner rotation BannerDongusu, the choice of action for a double-clicked banner, the
 * TBannerSeridi strip widget, and reading banners from tb_banner through the stored procedures.
 * The rotation and the strip get a loader function that is called whenever the list is read. This
 * lets the tests count the reads or serve fixed items. The strip is handed a QTimer it starts and
 * stops, and the tests call Tik by hand instead of waiting for the timer.
 */
#include "db/Statement.h"
#include "messages/BannerDongusu.h"
#include "messages/TBannerSeridi.h"
#include "support/TestVeritabani.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Items keyed 1 to adet, with search text "ARAn" and kind "A", the kind that ciftTiklama shows
// leading to a search.
QVector<BannerOgesi> ogeler(int adet) {
  QVector<BannerOgesi> liste;
  for (int i = 1; i <= adet; ++i)
    liste.append({i, {}, QStringLiteral("ARA%1").arg(i), {}, {}, QStringLiteral("A")});
  return liste;
}

// The picture bytes are not a readable image, so every banner loaded from the database also covers
// the case of a picture that cannot be read.
void bannerEkle(Connection &db, qint64 id, const QString &yeri, const QString &aktif = QStringLiteral("E")) {
  Statement(db, QStringLiteral("INSERT INTO tb_banner (INCKEYNO, YERI, RESIM, ARAMATEXT, AKTIF) "
                               "VALUES (:id, :yeri, :resim, :ara, :aktif)"))
      .integer(QStringLiteral("id"), id)
      .text(QStringLiteral("yeri"), yeri)
      .bytes(QStringLiteral("resim"), QByteArray("\x89PNG bozuk", 9))
      .text(QStringLiteral("ara"), QStringLiteral("ARA%1").arg(id))
      .text(QStringLiteral("aktif"), aktif)
      .execute();
}

QList<qint64> kimlikler(const QVector<BannerOgesi> &liste) {
  QList<qint64> sonuc;
  for (const BannerOgesi &o : liste)
    sonuc.append(o.inckeyno);
  return sonuc;
}

} // namespace

class BannerTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The item shown after each tick and how often the list was read.
  void donus_data() {
    QTest::addColumn<int>("adet");
    QTest::addColumn<int>("tekrar");
    QTest::addColumn<QList<qint64>>("gosterilen");
    QTest::addColumn<int>("okuma");
    // Traced from the rows: with repeat 3 the list is read on the first tick and again on every
    // second tick, and each read starts at item 1, so seven ticks show 1,2,1,2,1,2,1 with 4 reads.
    // Repeat 2 reads on every tick, so item 1 always shows. Repeat 1 or 0 reads once and wraps
    // through the list.
    QTest::newRow("5 öğe, tekrar 3") << 5 << 3 << QList<qint64>{1, 2, 1, 2, 1, 2, 1} << 4;
    QTest::newRow("5 öğe, tekrar 2: hep ilki") << 5 << 2 << QList<qint64>{1, 1, 1, 1, 1} << 5;
    QTest::newRow("tekrar 1: hiç yeniden okunmaz") << 5 << 1 << QList<qint64>{1, 2, 3, 4, 5, 1, 2} << 1;
    QTest::newRow("tekrar 0") << 3 << 0 << QList<qint64>{1, 2, 3, 1} << 1;
    QTest::newRow("3 öğe, tekrar listeden büyük") << 3 << 10 << QList<qint64>{1, 2, 3, 1, 2} << 1;
  }
  void donus() {
    QFETCH(int, adet);
    QFETCH(int, tekrar);
    QFETCH(QList<qint64>, gosterilen);
    QFETCH(int, okuma);
    int okunan = 0;
    BannerDongusu dongu([&] {
      ++okunan;
      return ogeler(adet);
    });
    // Nothing is current before the first tick, and the loader has not been called yet.
    QVERIFY(!dongu.mevcut());
    QList<qint64> sonuc;
    for (int i = 0; i < gosterilen.size(); ++i) {
      dongu.Tik(tekrar);
      sonuc.append(dongu.mevcut()->inckeyno);
    }
    QCOMPARE(sonuc, gosterilen);
    QCOMPARE(okunan, okuma);
  }

  // "İleri" wraps, "Geri" stops at the first; neither moves the counter; both wait for
  // the first load.
  void ileriGeri() {
    BannerDongusu dongu([] { return ogeler(3); });
    // Before the first load, Ileri and Geri change nothing and do not trigger a load.
    dongu.Ileri();
    dongu.Geri();
    QVERIFY(!dongu.yuklu());
    // The first tick loads item 1; Geri at the first item stays there.
    dongu.Tik(5);
    dongu.Geri();
    QCOMPARE(dongu.mevcut()->inckeyno, 1);
    for (const qint64 beklenen : {2, 3, 1}) {
      dongu.Ileri();
      QCOMPARE(dongu.mevcut()->inckeyno, beklenen);
    }
    // Three Ileri calls moved the item but the counter still shows the single Tik.
    QCOMPARE(dongu.sayac(), 1);
  }

  void ciftTiklama_data() {
    QTest::addColumn<QString>("isLink");
    QTest::addColumn<QString>("aramaText");
    QTest::addColumn<QString>("marka");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("adres");
    QTest::newRow("arama") << "A" << "FREN" << "BORVEX" << "" << int(BannerEylemi::Arama) << "";
    QTest::newRow("yalnız marka") << "A" << "" << "BORVEX" << "" << int(BannerEylemi::Arama) << "";
    QTest::newRow("boş arama") << "A" << "" << "" << "https://x.example/" << int(BannerEylemi::Yok) << "";
    QTest::newRow("https") << "W" << "FREN" << "" << "https://www.example.com/kampanya?id=3"
                           << int(BannerEylemi::Baglanti) << "https://www.example.com/kampanya?id=3";
    QTest::newRow("şemasız adres") << "W" << "" << "" << " www.example.com " << int(BannerEylemi::Baglanti)
                                   << "http://www.example.com";
    QTest::newRow("yerel program") << "W" << "" << "" << "/usr/bin/xterm" << int(BannerEylemi::Yok) << "";
    QTest::newRow("file") << "W" << "" << "" << "file:///tmp/kur.sh" << int(BannerEylemi::Yok) << "";
    QTest::newRow("windows programı") << "W" << "" << "" << "C:\\Windows\\System32\\cmd.exe" << int(BannerEylemi::Yok)
                                      << "";
    QTest::newRow("javascript") << "W" << "" << "" << "javascript:alert(1)" << int(BannerEylemi::Yok) << "";
    QTest::newRow("boş bağlantı") << "W" << "FREN" << "" << "" << int(BannerEylemi::Yok) << "";
  }
  void ciftTiklama() {
    QFETCH(QString, isLink);
    QFETCH(QString, aramaText);
    QFETCH(QString, marka);
    QFETCH(QString, link);
    QFETCH(int, tur);
    QFETCH(QString, adres);
    const BannerEylemi e = BannerEylemiBul({1, {}, aramaText, marka, link, isLink});
    QCOMPARE(int(e.tur), tur);
    // Search text and brand are compared only for searches; the address is always compared and
    // must stay empty unless the action is a link.
    if (tur == BannerEylemi::Arama) {
      QCOMPARE(e.aramaText, aramaText);
      QCOMPARE(e.marka, marka);
    }
    QCOMPARE(e.adres.toString(), adres);
  }

  // The strip's timer waits while the double-click's search runs and starts again after.
  void seritCiftTiklama() {
    QTimer zamanlayici;
    zamanlayici.setInterval(18000);
    TBannerSeridi serit([] { return QVector<BannerOgesi>{{7, {}, {}, QStringLiteral("DELFA"), {}, "A"}}; },
                        [] { return 3; }, zamanlayici);
    // A double-click before any item is loaded; the test only requires that it returns.
    serit.CiftTiklandi();
    zamanlayici.start();
    serit.Tik();
    bool durmustu = false;
    // Connected before the spy, so it runs during the emission and records whether the timer was
    // stopped at that moment.
    connect(&serit, &TBannerSeridi::aramaIstendi, this, [&] { durmustu = !zamanlayici.isActive(); });
    QSignalSpy arama(&serit, &TBannerSeridi::aramaIstendi);
    QTest::mouseDClick(&serit, Qt::LeftButton);
    QCOMPARE(arama.size(), 1);
    // Item 7 has no search text but has a brand, so the signal carries an empty text and "DELFA".
    QCOMPARE(arama.at(0).at(0).toString(), QString());
    QCOMPARE(arama.at(0).at(1).toString(), QStringLiteral("DELFA"));
    QVERIFY(durmustu);
    // Once the emission returns, the timer is running again.
    QVERIFY(zamanlayici.isActive());
  }

  // The procedures give each strip its switched-on items in INCKEYNO order; a reload
  // brings the distributor's changes to a running strip. Pictures that cannot be read
  // leave the strip empty without an error.
  void veritabanindan() {
    TestVeritabani v;
    bannerEkle(v.sahip(), 30, QStringLiteral("U"));
    bannerEkle(v.sahip(), 10, QStringLiteral("U"));
    bannerEkle(v.sahip(), 20, QStringLiteral("U"), QStringLiteral("H"));
    bannerEkle(v.sahip(), 15, QStringLiteral("A"));
    // Placement "U" gives only switched-on rows in key order: 20 is off, and 10 comes before 30
    // although it was written later. Placement "A" goes to the footer procedure.
    QCOMPARE(kimlikler(BannerGetir(v.db(), QStringLiteral("ap_GetBanner"))), (QList<qint64>{10, 30}));
    QCOMPARE(kimlikler(BannerGetir(v.db(), QStringLiteral("ap_GetFooter"))), (QList<qint64>{15}));

    QTimer zamanlayici;
    TBannerSeridi serit([&] { return BannerGetir(v.db(), QStringLiteral("ap_GetBanner")); }, [] { return 3; },
                        zamanlayici);
    serit.resize(300, 90);
    serit.Tik();
    // The first tick shows key 10 although its picture cannot be read.
    QCOMPARE(serit.dongu().mevcut()->aramaText, QStringLiteral("ARA10"));
    // Key 5 is added after the first read. With repeat 3 the next tick still shows 30 from the old
    // list, and the one after that re-reads and starts the new list at 5.
    bannerEkle(v.sahip(), 5, QStringLiteral("U"));
    serit.Tik();
    QCOMPARE(serit.dongu().mevcut()->inckeyno, 30);
    serit.Tik();
    QCOMPARE(serit.dongu().mevcut()->inckeyno, 5);
  }

  // A banner keeps its proportions in a strip of another shape, before and after the
  // strip is resized: a circle stays a circle.
  void oranKorunur() {
    // 200 by 100, so the width must stay twice the height.
    QImage resim(200, 100, QImage::Format_RGB32);
    resim.fill(Qt::white);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    QTimer zamanlayici;
    // Repeat 0, so the single item is read once and kept.
    TBannerSeridi serit([&] { return QVector<BannerOgesi>{{1, png, {}, {}, {}, "A"}}; }, [] { return 0; }, zamanlayici);
    // A wide strip and a tall strip; in both, the shown pixmap must stay 2:1 within one pixel of
    // rounding.
    for (const QSize boyut : {QSize(900, 90), QSize(300, 200)}) {
      serit.resize(boyut);
      serit.show();
      serit.Tik();
      const QPixmap gosterilen = serit.gosterilen();
      QVERIFY(!gosterilen.isNull());
      QVERIFY2(qAbs(gosterilen.width() - 2 * gosterilen.height()) <= 1,
               qPrintable(QStringLiteral("%1x%2").arg(gosterilen.width()).arg(gosterilen.height())));
    }
  }
};

QTEST_MAIN(BannerTest)
#include "BannerTest.moc"
