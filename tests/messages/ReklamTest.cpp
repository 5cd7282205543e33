#include "core/Saat.h"
#include "db/Statement.h"
#include "messages/Reklamlar.h"
#include "messages/TfrmBildirim.h"
#include "session/TProgramUser.h"
#include "support/TestKullanicisi.h"
#include "support/TestVeritabani.h"
#include "ui/ModalKapaninca.h"

#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QTest>
#include <QTimer>

namespace {

const QDateTime Simdi(QDate(2026, 5, 6), QTime(9, 0));

TProgramUser musteri(const QString &kosul = QStringLiteral("BAYI"), int terminal = 1) {
  return TestKullanicisi::Musteri().kosul(kosul).terminal(terminal);
}

// Working for BAYI01, with a condition code that must not widen his audience.
TProgramUser plasiyer(int tipi, int terminal = 1) {
  return TestKullanicisi::Plasiyer(tipi == 1 ? QStringLiteral("P01") : QStringLiteral("M01"), tipi)
      .kosul(QStringLiteral("BAYI"))
      .terminal(terminal);
}

// A notice named by its text, running from the first of the month to `bitis`.
void reklamEkle(Connection &db, const QString &ad, const QString &yeri, const QString &grup = QStringLiteral("G"),
                const QString &kisit = QString(), const QDateTime &bitis = Simdi.addDays(30),
                const QString &tip = QStringLiteral("M")) {
  Statement(db, QStringLiteral("INSERT INTO tb_reklam (yeri, tip, aciklama, BASLAMA_ZAMANI, BITIS_ZAMANI, "
                               "gosterilecek_grup, KISIT) VALUES (:yeri, :tip, :ad, :bas, :bit, :grup, :kisit)"))
      .text(QStringLiteral("yeri"), yeri)
      .text(QStringLiteral("tip"), tip)
      .text(QStringLiteral("ad"), ad)
      .dateTime(QStringLiteral("bas"), QDateTime(QDate(2026, 5, 1), QTime(0, 0)))
      .dateTime(QStringLiteral("bit"), bitis)
      .text(QStringLiteral("grup"), grup)
      .text(QStringLiteral("kisit"), kisit)
      .execute();
}

int kayitSayisi(Connection &db) {
  return int(Statement(db, QStringLiteral("SELECT COUNT(*) AS adet FROM tb_reklamdetay"))
                 .open()
                 .first()
                 .integer(QStringLiteral("adet")));
}

// The notices one user is shown by the unseen-notice timer, tick after tick, until none
// is left.
QStringList gorulmemisler(Connection &db, const TProgramUser &k) {
  QStringList adlar;
  QTimer zamanlayici;
  ReklamGosterici gosterici(db, k, [&](const Reklam &r) { adlar.append(r.aciklama); });
  for (int i = 0; i < 10; ++i)
    gosterici.tmrReklamTimer(zamanlayici);
  adlar.sort();
  return adlar;
}

QByteArray resim(int en, int boy, const char *bicim) {
  QImage gorsel(en, boy, QImage::Format_RGB32);
  gorsel.fill(Qt::red);
  QByteArray baytlar;
  QBuffer tampon(&baytlar);
  tampon.open(QIODevice::WriteOnly);
  gorsel.save(&tampon, bicim);
  return baytlar;
}

} // namespace

Q_DECLARE_METATYPE(TProgramUser)

class ReklamTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void init() { Saat::sabitle(Simdi); }
  void cleanup() { Saat::sabitle(std::nullopt); }

  // Who sees which notice: customers the ones for everybody and for their condition code,
  // salesmen the ones for everybody and for salesmen; an office user's timers show only
  // the ones for everybody, although his start-up notice may be a salesmen's one.
  void kitle_data() {
    QTest::addColumn<TProgramUser>("kullanici");
    QTest::addColumn<QStringList>("periyodik");
    QTest::addColumn<QStringList>("acilis");
    QTest::newRow("müşteri BAYI") << musteri() << QStringList{"G", "K-BAYI"} << QStringList{"G", "K-BAYI"};
    QTest::newRow("müşteri SERVIS") << musteri(QStringLiteral("SERVIS")) << QStringList{"G", "K-SERVIS"}
                                    << QStringList{"G", "K-SERVIS"};
    QTest::newRow("plasiyer") << plasiyer(1) << QStringList{"G", "P"} << QStringList{"G", "P"};
    QTest::newRow("merkez") << plasiyer(2) << QStringList{"G"} << QStringList{"G", "P"};
  }
  void kitle() {
    QFETCH(TProgramUser, kullanici);
    QFETCH(QStringList, periyodik);
    QFETCH(QStringList, acilis);
    TestVeritabani v;
    for (const QString &yer : {QStringLiteral("P"), QStringLiteral("A")}) {
      reklamEkle(v.sahip(), QStringLiteral("G"), yer);
      reklamEkle(v.sahip(), QStringLiteral("K-BAYI"), yer, QStringLiteral("K"), QStringLiteral("BAYI"));
      reklamEkle(v.sahip(), QStringLiteral("K-SERVIS"), yer, QStringLiteral("K"), QStringLiteral("SERVIS"));
      reklamEkle(v.sahip(), QStringLiteral("P"), yer, QStringLiteral("P"));
    }
    QCOMPARE(gorulmemisler(v.db(), kullanici), periyodik);

    // The start-up selection takes one notice: each one found is taken away to find the next.
    QStringList bulunan;
    while (const std::optional<Reklam> r = AcilisReklami(v.db(), kullanici)) {
      QCOMPARE(r->yeri, QStringLiteral("A"));
      bulunan.append(r->aciklama);
      Statement(v.sahip(), QStringLiteral("DELETE FROM tb_reklam WHERE inckeyno = :id"))
          .integer(QStringLiteral("id"), r->inckeyno)
          .execute();
    }
    bulunan.sort();
    QCOMPARE(bulunan, acilis);
  }

  // The period ends with the day after its last day: a notice whose BITIS_ZAMANI is today
  // at 00:00 runs until tomorrow at 00:00.
  void donem_data() {
    QTest::addColumn<QDateTime>("simdi");
    QTest::addColumn<bool>("gosterilir");
    QTest::newRow("son gün akşam") << QDateTime(QDate(2026, 5, 6), QTime(23, 59)) << true;
    QTest::newRow("ertesi gün 00:00") << QDateTime(QDate(2026, 5, 7), QTime(0, 0)) << true;
    QTest::newRow("ertesi gün 00:00:01") << QDateTime(QDate(2026, 5, 7), QTime(0, 0, 1)) << false;
    QTest::newRow("başlamadan önce") << QDateTime(QDate(2026, 4, 30), QTime(23, 59)) << false;
  }
  void donem() {
    QFETCH(QDateTime, simdi);
    QFETCH(bool, gosterilir);
    TestVeritabani v;
    reklamEkle(v.sahip(), QStringLiteral("son gün"), QStringLiteral("P"), QStringLiteral("G"), QString(),
               QDateTime(QDate(2026, 5, 6), QTime(0, 0)));
    Saat::sabitle(simdi);
    QCOMPARE(GorulmemisReklam(v.db(), musteri()).has_value(), gosterilir);
  }

  // unseen -> seen (recorded when closed) -> due again after MESAJ_GOSSIK minutes -> seen,
  // per workstation and viewer; the timers always start again.
  void gorulduVeTekrar() {
    TestVeritabani v;
    reklamEkle(v.sahip(), QStringLiteral("kampanya"), QStringLiteral("P"));
    const int dakika = 60;
    QStringList gosterilen;
    const auto goster = [&](const Reklam &r) { gosterilen.append(r.aciklama); };
    const TProgramUser birinci = musteri();
    ReklamGosterici g1(v.db(), birinci, goster);
    QTimer t1, t2;

    g1.tmrReklamTimer(t1);
    QCOMPARE(gosterilen, QStringList{"kampanya"});
    QVERIFY(t1.isActive());
    g1.tmrReklamTimer(t1);
    g1.tmrReklam2Timer(t2, dakika);
    QCOMPARE(gosterilen.size(), 1);
    QVERIFY(t2.isActive());

    // The same customer on another workstation, and a salesman on two, each see it once.
    const TProgramUser ikinciIstasyon = musteri(QStringLiteral("BAYI"), 2);
    const TProgramUser pls1 = plasiyer(1, 1), pls2 = plasiyer(1, 2);
    for (const TProgramUser *k : {&ikinciIstasyon, &pls1, &pls2, &ikinciIstasyon}) {
      ReklamGosterici g(v.db(), *k, goster);
      g.tmrReklamTimer(t1);
    }
    QCOMPARE(gosterilen.size(), 4);
    QCOMPARE(kayitSayisi(v.db()), 4);

    Saat::sabitle(Simdi.addSecs(59 * 60));
    g1.tmrReklam2Timer(t2, dakika);
    QCOMPARE(gosterilen.size(), 4);
    Saat::sabitle(Simdi.addSecs(60 * 60));
    g1.tmrReklam2Timer(t2, dakika);
    QCOMPARE(gosterilen.size(), 5);
    // Its stamp is renewed: not due again until another hour has passed.
    Saat::sabitle(Simdi.addSecs(61 * 60));
    g1.tmrReklam2Timer(t2, dakika);
    QCOMPARE(gosterilen.size(), 5);
    const QDateTime damga = Statement(v.db(), QStringLiteral("SELECT GOSTERIM_ZAMANI FROM tb_reklamdetay WHERE "
                                                             "terminal_no = 1 AND musteri_id = 'BAYI01'"))
                                .open()
                                .first()
                                .dateTime(QStringLiteral("GOSTERIM_ZAMANI"));
    QCOMPARE(damga, Simdi.addSecs(60 * 60));
    QCOMPARE(kayitSayisi(v.db()), 4);
  }

  // With MESAJ_GOSSIK 0 every repeat tick shows the notice seen longest ago, one per tick;
  // a tick of either timer while a notice is open shows nothing more.
  void tekSeferdeBirBildirim() {
    TestVeritabani v;
    reklamEkle(v.sahip(), QStringLiteral("bir"), QStringLiteral("P"));
    reklamEkle(v.sahip(), QStringLiteral("iki"), QStringLiteral("P"));
    reklamEkle(v.sahip(), QStringLiteral("üç"), QStringLiteral("P"));
    QTimer t1, t2;
    QStringList gosterilen;
    int icIce = 0;
    ReklamGosterici *g = nullptr;
    const TProgramUser kullanici = musteri();
    ReklamGosterici gosterici(v.db(), kullanici, [&](const Reklam &r) {
      gosterilen.append(r.aciklama);
      QVERIFY(g->bildirimAcik());
      // The other timers fire while the modal window is up.
      const qsizetype once = gosterilen.size();
      g->tmrReklamTimer(t1);
      g->tmrReklam2Timer(t2, 0);
      icIce += int(gosterilen.size() - once);
    });
    g = &gosterici;
    for (int i = 0; i < 2; ++i) {
      Saat::sabitle(Simdi.addSecs(i));
      gosterici.tmrReklamTimer(t1);
    }
    QCOMPARE(gosterilen.size(), 2);
    const QString ilk = gosterilen.at(0), ikinci = gosterilen.at(1);
    for (int i = 0; i < 3; ++i) {
      Saat::sabitle(Simdi.addSecs(30 + 30 * i));
      gosterici.tmrReklam2Timer(t2, 0);
    }
    QCOMPARE(gosterilen.mid(2), (QStringList{ilk, ikinci, ilk}));
    QCOMPARE(icIce, 0);
    QVERIFY(!gosterici.bildirimAcik());
    QVERIFY(t1.isActive() && t2.isActive());
  }

  // A notice that falls due while modal windows are up (a preview with a question over it)
  // waits until the last of them has closed: nothing is shown or recorded before, and it
  // comes once after.
  void modalPencereKapanincaGosterilir() {
    TestVeritabani v;
    reklamEkle(v.sahip(), QStringLiteral("bekleyen"), QStringLiteral("P"));
    QTimer zamanlayici;
    QStringList gosterilen;
    const TProgramUser kullanici = musteri();
    ReklamGosterici gosterici(v.db(), kullanici, [&](const Reklam &r) { gosterilen << r.aciklama; });
    QObject baglam;
    QDialog onizleme;
    QDialog soru(&onizleme);
    QList<qsizetype> acikkenGosterilen;
    QTimer::singleShot(0, &onizleme, [&] {
      QTimer::singleShot(0, &soru, [&] {
        ModalKapaninca(&baglam, [&] { gosterici.tmrReklamTimer(zamanlayici); });
        QCoreApplication::processEvents();
        acikkenGosterilen << gosterilen.size() << kayitSayisi(v.db());
        soru.accept();
      });
      soru.exec();
      // The question is gone, the preview still up.
      QCoreApplication::processEvents();
      acikkenGosterilen << gosterilen.size() << kayitSayisi(v.db());
      onizleme.accept();
    });
    onizleme.exec();
    QCOMPARE(acikkenGosterilen, (QList<qsizetype>{0, 0, 0, 0}));
    QTRY_COMPARE(gosterilen, QStringList{QStringLiteral("bekleyen")});
    QCOMPARE(kayitSayisi(v.db()), 1);
    QVERIFY(zamanlayici.isActive());

    // With no modal window up the tick runs at once.
    reklamEkle(v.sahip(), QStringLiteral("hemen"), QStringLiteral("P"));
    ModalKapaninca(&baglam, [&] { gosterici.tmrReklamTimer(zamanlayici); });
    QCOMPARE(gosterilen.size(), 2);
  }

  // The start-up notice is shown and never recorded; a notice of another kind opens an
  // empty window and is recorded; a failing record is swallowed and the timer goes on.
  void kayitlar() {
    TestVeritabani v;
    reklamEkle(v.sahip(), QStringLiteral("açılış"), QStringLiteral("A"));
    reklamEkle(v.sahip(), QStringLiteral("başka tür"), QStringLiteral("P"), QStringLiteral("G"), QString(),
               Simdi.addDays(1), QStringLiteral("X"));
    QList<Reklam> gosterilen;
    const TProgramUser kullanici = musteri();
    ReklamGosterici gosterici(v.db(), kullanici, [&](const Reklam &r) { gosterilen.append(r); });
    gosterici.AcilisGoster();
    QCOMPARE(gosterilen.size(), 1);
    QCOMPARE(kayitSayisi(v.db()), 0);

    QTimer t;
    v.hataEkle(QStringLiteral("BEFORE INSERT ON tb_reklamdetay"));
    gosterici.tmrReklamTimer(t);
    QCOMPARE(gosterilen.size(), 2);
    QVERIFY(t.isActive());
    QCOMPARE(kayitSayisi(v.db()), 0);
    v.hataKaldir(QStringLiteral("BEFORE INSERT ON tb_reklamdetay"));
    gosterici.tmrReklamTimer(t);
    QCOMPARE(gosterilen.size(), 3);
    QCOMPARE(gosterilen.at(2).tip, QStringLiteral("X"));
    QCOMPARE(kayitSayisi(v.db()), 1);
  }

  // A picture sizes the window to itself plus the frame and the button bar; a text, a
  // picture that cannot be read or no picture leave it at the fixed size.
  void pencereBoyutu_data() {
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QByteArray>("baytlar");
    QTest::addColumn<QSize>("boyut");
    QTest::newRow("PNG") << "R" << resim(100, 50, "PNG") << QSize(108, 121);
    QTest::newRow("JPEG") << "R" << resim(300, 200, "JPG") << QSize(308, 271);
    QTest::newRow("bozuk") << "R" << QByteArray("\xFF\xD8 bozuk") << QSize(408, 371);
    QTest::newRow("resimsiz") << "R" << QByteArray() << QSize(408, 371);
    QTest::newRow("metin") << "M" << resim(100, 50, "PNG") << QSize(408, 371);
  }
  void pencereBoyutu() {
    QFETCH(QString, tip);
    QFETCH(QByteArray, baytlar);
    QFETCH(QSize, boyut);
    const Reklam reklam{1, QStringLiteral("P"), tip, QStringLiteral("metin"), baytlar};
    QCOMPARE(BildirimBoyutu(reklam), boyut);
    TfrmBildirim pencere(QStringLiteral("OTO TORVAK B2B"), reklam);
    QCOMPARE(pencere.size(), boyut);
    QCOMPARE(pencere.windowTitle(), QStringLiteral("OTO TORVAK B2B"));
    QVERIFY(pencere.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
};

QTEST_MAIN(ReklamTest)
#include "ReklamTest.moc"
