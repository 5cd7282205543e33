#include "basket/SepetOrtami.h"
#include "core/Bicim.h"
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "quotes/TeklifIslemleri.h"
#include "quotes/TeklifYazdirma.h"
#include "reports/RaporDizgisi.h"
#include "reports/RaporYazici.h"
#include "support/PdfMetni.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <thread>

namespace {
// A quotation page's operations for the salesman PLS01 working for BAYI01.
struct Teklif {
  SepetOrtami o;
  TProgramUser kullanici = SepetOrtami::plasiyer();
  TTeklifIslemleri islemler{o.db(), kullanici, o.dialogs};

  void ekle(const QString &kod, double miktar, double fiyat, double iskonto) {
    islemler.GirdiHazirla(o.stok, kod);
    islemler.GirdiKaydet(o.stok, {miktar, fiyat, iskonto});
    islemler.Yukle();
  }
  QStringList satirlar() {
    return o.satirlar(QStringLiteral("SELECT t.ID, t.DURUMU, d.STOK_KODU, d.MIKTAR, d.FIYAT, d.ISKONTO, d.KAYITID "
                                     "FROM TB_TEKLIF t JOIN TB_TEKLIFDETAY d ON d.TEKLIFID = t.ID ORDER BY d.ID"));
  }
};

QByteArray pngResmi(Qt::GlobalColor renk) {
  QImage resim(8, 8, QImage::Format_RGB32);
  resim.fill(renk);
  QByteArray veri;
  QBuffer tampon(&veri);
  tampon.open(QIODevice::WriteOnly);
  resim.save(&tampon, "PNG");
  return veri;
}
// Whether a session of the test's server database comes to wait for a lock (given up
// after five seconds).
bool kilitBekleniyor(TestVeritabani &v) {
  for (int i = 0; i < 250; ++i) {
    if (Statement(v.sahip(), QStringLiteral("SELECT COUNT(*) AS n FROM pg_stat_activity WHERE "
                                            "datname = current_database() AND wait_event_type = 'Lock'"))
            .open()
            .first()
            .integer(QStringLiteral("n")) > 0)
      return true;
    QThread::msleep(20);
  }
  return false;
}
} // namespace

class TeklifTest : public QObject {
  Q_OBJECT

private slots:
  // VAT is each line's part's own rate, as on the order and the invoice, rounded per line.
  void toplamlar_data() {
    QTest::addColumn<QList<QList<double>>>("satirlar"); // miktar, fiyat, iskonto, the part's VAT rate
    QTest::addColumn<QList<double>>("beklenen");        // brüt, iskonto, ara, kdv, genel
    QTest::newRow("tek satır") << QList<QList<double>>{{2, 100, 10, 20}} << QList<double>{200, 20, 180, 36, 216};
    QTest::newRow("iki satır") << QList<QList<double>>{{2, 100, 10, 20}, {3, 50, 0, 20}}
                               << QList<double>{350, 20, 330, 66, 396};
    QTest::newRow("parçaların kendi oranları")
        << QList<QList<double>>{{2, 100, 10, 20}, {3, 50, 0, 10}} << QList<double>{350, 20, 330, 51, 381};
    // 3 × 33.33 less 10 % is 89.991: 89.99, whose 18 % is 16.1982, 16.20.
    QTest::newRow("satır kuruşa yuvarlanır")
        << QList<QList<double>>{{3, 33.33, 10, 18}} << QList<double>{99.99, 10, 89.99, 16.20, 106.19};
  }
  void toplamlar() {
    QFETCH(QList<QList<double>>, satirlar);
    QFETCH(QList<double>, beklenen);
    Teklif t;
    const QStringList kodlar{QStringLiteral("ALTI"), QStringLiteral("TEK")};
    for (int i = 0; i < satirlar.size(); ++i) {
      Statement(t.o.veritabani().sahip(),
                QStringLiteral("UPDATE tb_stoksabit SET kdv_orani = :kdv WHERE stok_kodu = :kod"))
          .real(QStringLiteral("kdv"), satirlar[i][3])
          .text(QStringLiteral("kod"), kodlar.at(i))
          .execute();
      t.ekle(kodlar.at(i), satirlar[i][0], satirlar[i][1], satirlar[i][2]);
    }
    const TeklifToplamlari &g = t.islemler.Toplamlar();
    const QList<double> bulunan{g.brut, g.iskonto, g.araToplam, g.kdv, g.genelToplam};
    for (int i = 0; i < 5; ++i)
      QVERIFY2(qFuzzyCompare(bulunan[i], beklenen[i]), qPrintable(QString::number(bulunan[i])));
  }

  void satirNetFiyatVeTutar() {
    Teklif t;
    t.ekle(QStringLiteral("ALTI"), 3, 200, 10);
    const TeklifSatiri s = t.islemler.Satirlar().first();
    QCOMPARE(s.netFiyat, 180.0);
    QCOMPARE(s.netTutar, 540.0);
    QCOMPARE(s.stokAdi, QStringLiteral("FREN BALATASI"));
    QCOMPARE(s.kayitId, QStringLiteral("PLS01"));
  }

  // The line lists differ in their columns: the printed one has no line number, and reads
  // as lines without one; a list short of a column every line list has, or a page's list
  // short of one of its own, fails naming the column rather than reading it as empty.
  void satirOkuyucusuKolonlari_data() {
    QTest::addColumn<QStringList>("kolonlar");
    QTest::addColumn<QString>("eksik");
    const QStringList ortak{QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("MARKA"),
                            QStringLiteral("MIKTAR"),    QStringLiteral("FIYAT"),    QStringLiteral("ISKONTO"),
                            QStringLiteral("NETTUTAR")};
    const QStringList sayfa{QStringLiteral("ID"), QStringLiteral("KAYITID"), QStringLiteral("NETFIYAT")};
    QTest::newRow("basili") << ortak + QStringList{QStringLiteral("BILGI")} << QString();
    QTest::newRow("sayfa") << ortak + sayfa << QString();
    QStringList markasiz = ortak;
    markasiz.removeOne(QStringLiteral("MARKA"));
    QTest::newRow("markasiz") << markasiz << QStringLiteral("MARKA");
    QTest::newRow("sayfa kaydedensiz") << ortak + QStringList{QStringLiteral("ID"), QStringLiteral("NETFIYAT")}
                                       << QStringLiteral("KAYITID");
  }
  void satirOkuyucusuKolonlari() {
    QFETCH(QStringList, kolonlar);
    QFETCH(QString, eksik);
    QVector<QVariant> satir;
    for (const QString &k : kolonlar)
      satir << (k == QLatin1String("ID") ? QVariant(7) : QVariant(k == QLatin1String("STOK_KODU") ? "ALTI" : "1"));
    const ResultSet sonuc(kolonlar, {satir});
    if (!eksik.isEmpty()) {
      try {
        TeklifSatirlariOku(sonuc);
        QFAIL("eksik kolon okundu");
      } catch (const VeritabaniHatasi &hata) {
        QVERIFY2(hata.mesaj().contains(eksik), qPrintable(hata.mesaj()));
      }
      return;
    }
    const TeklifSatiri t = TeklifSatirlariOku(sonuc).first();
    QCOMPARE(t.stokKodu, QStringLiteral("ALTI"));
    QCOMPARE(t.id, kolonlar.contains(QStringLiteral("ID")) ? 7 : 0);
    QCOMPARE(t.kayitId.isEmpty(), !kolonlar.contains(QStringLiteral("KAYITID")));
  }

  // A new part starts at the customer's net price; a part already quoted comes back with
  // its line's figures and changes that line.
  void ayniParcaSatiriDegistirir() {
    Teklif t;
    TeklifGirdisi g = t.islemler.GirdiHazirla(t.o.stok, QStringLiteral("ALTI"));
    QVERIFY(t.o.stok.Yeni);
    QCOMPARE(g.fiyat, 100.0);
    QCOMPARE(g.miktar, 0.0);
    t.islemler.GirdiKaydet(t.o.stok, {6, 95, 5});

    g = t.islemler.GirdiHazirla(t.o.stok, QStringLiteral("ALTI"));
    QVERIFY(!t.o.stok.Yeni);
    QCOMPARE(g.miktar, 6.0);
    QCOMPARE(g.fiyat, 95.0);
    QCOMPARE(g.iskonto, 5.0);
    t.islemler.GirdiKaydet(t.o.stok, {12, 90, 7});
    QCOMPARE(t.satirlar().size(), 1);
    QVERIFY(t.satirlar().first().endsWith(QStringLiteral("|A|ALTI|12|90|7|PLS01")));
  }

  // The quotation was saved from another workstation while the dialog was open: its line
  // stays as saved and the change starts the customer's next quotation.
  void kapananTeklifinSatiriDegismez() {
    Teklif t;
    t.ekle(QStringLiteral("ALTI"), 2, 100, 10);
    const int ilk = t.islemler.TeklifId();
    t.islemler.GirdiHazirla(t.o.stok, QStringLiteral("ALTI"));
    QVERIFY(!t.o.stok.Yeni);
    Statement(t.o.veritabani().sahip(), QStringLiteral("UPDATE TB_TEKLIF SET DURUMU = 'K'")).execute();
    t.islemler.GirdiKaydet(t.o.stok, {7, 95, 0});
    t.islemler.Yukle();
    QVERIFY(t.islemler.TeklifId() != ilk);
    QCOMPARE(t.satirlar(), (QStringList{QStringLiteral("%1|K|ALTI|2|100|10|PLS01").arg(ilk),
                                        QStringLiteral("%1|A|ALTI|7|95|0|PLS01").arg(t.islemler.TeklifId())}));
  }

  // The page was loaded before the quotation was saved elsewhere: deleting a line or the
  // quotation changes nothing of the saved one and says so; the page is read again.
  void kapananTeklifSilinmez_data() {
    QTest::addColumn<bool>("tumu");
    QTest::newRow("satır") << false;
    QTest::newRow("teklif") << true;
  }
  void kapananTeklifSilinmez() {
    QFETCH(bool, tumu);
    Teklif t;
    t.ekle(QStringLiteral("ALTI"), 2, 100, 10);
    const QStringList once = t.satirlar();
    Statement(t.o.db(), QStringLiteral("UPDATE TB_TEKLIF SET DURUMU = 'K'")).execute();
    const QStringList kapali{QString(once.first()).replace(QStringLiteral("|A|"), QStringLiteral("|K|"))};
    t.o.dialogs.answers = {true};
    if (tumu)
      t.islemler.TeklifSil();
    else
      t.islemler.SatirSil(t.islemler.Satirlar().first().id);
    QCOMPARE(t.satirlar(), kapali);
    QCOMPARE(t.o.dialogs.messages.last().first,
             QStringLiteral("Teklif bu arada kaydedilmiş/silinmiş; değişiklik yapılmadı."));
    QVERIFY(!t.islemler.TeklifVar());
  }

  // The procedure itself never doubles a line, whatever the caller thought it was adding.
  void prosedurSatiriCiftlemez() {
    Teklif t;
    for (double miktar : {1.0, 4.0})
      Statement(t.o.db(), QStringLiteral("EXEC ap_TeklifEkle :CARI_KOD,:KULLID,:STOKKODU,:MIKTAR,:FIYAT,:ISKONTO"))
          .text(QStringLiteral("CARI_KOD"), QStringLiteral("BAYI01"))
          .text(QStringLiteral("KULLID"), QStringLiteral("PLS01"))
          .text(QStringLiteral("STOKKODU"), QStringLiteral("TEK"))
          .real(QStringLiteral("MIKTAR"), miktar)
          .real(QStringLiteral("FIYAT"), 50)
          .real(QStringLiteral("ISKONTO"), 0)
          .open();
    QCOMPARE(t.o.sayi(QStringLiteral("SELECT COUNT(*) FROM TB_TEKLIF")), 1);
    QCOMPARE(t.satirlar().size(), 1);
    QVERIFY(t.satirlar().first().contains(QStringLiteral("|TEK|4|")));
  }

  void kaydetKapatirVeYeniTeklifBaslar() {
    Teklif t;
    t.ekle(QStringLiteral("ALTI"), 2, 100, 10);
    const int ilk = t.islemler.TeklifId();
    t.o.dialogs.answers = {true};
    t.islemler.TeklifKaydet(QDate(2026, 3, 4), QStringLiteral("30 gün vadeli"));
    QVERIFY(!t.islemler.TeklifVar());
    QCOMPARE(t.o.satirlar(QStringLiteral("SELECT TARIH, [NOT], KULLID, DURUMU FROM TB_TEKLIF")),
             QStringList{QStringLiteral("2026-03-04|30 gün vadeli|PLS01|K")});
    const Row kayit = Statement(t.o.db(), QStringLiteral("SELECT * FROM TB_TEKLIF")).open().first();
    const QList<std::pair<const char *, double>> toplamlar{
        {"BRUTTUTAR", 200}, {"ISKONTO", 20}, {"ARATOPLAM", 180}, {"KDV", 36}, {"GENELTOPLAM", 216}};
    for (const auto &[kolon, deger] : toplamlar)
      QVERIFY2(qFuzzyCompare(kayit.real(QLatin1String(kolon)), deger), kolon);

    // The same part again: a new quotation and a new line, the closed one untouched.
    const TeklifGirdisi g = t.islemler.GirdiHazirla(t.o.stok, QStringLiteral("ALTI"));
    QVERIFY(t.o.stok.Yeni);
    QCOMPARE(g.miktar, 0.0);
    t.ekle(QStringLiteral("ALTI"), 1, 100, 0);
    QVERIFY(t.islemler.TeklifId() != ilk);
    QCOMPARE(t.satirlar(), (QStringList{QStringLiteral("%1|K|ALTI|2|100|10|PLS01").arg(ilk),
                                        QStringLiteral("%1|A|ALTI|1|100|0|PLS01").arg(t.islemler.TeklifId())}));

    const ResultSet onceki = TTeklifIslemleri::OncekiTeklifler(t.o.db());
    QCOMPARE(onceki.size(), 2);
    QCOMPARE(onceki.row(0).text(QStringLiteral("DURUMU")), QStringLiteral("Kapalı"));
    QCOMPARE(onceki.row(0).text(QStringLiteral("CARI_ISIM")), QStringLiteral("Yıldız Oto"));
    QCOMPARE(onceki.row(1).text(QStringLiteral("DURUMU")), QStringLiteral("Açık"));
    QCOMPARE(TTeklifIslemleri::OncekiTeklifSatirlari(t.o.db()).size(), 2);
  }

  // A save or delete the database refuses leaves the open quotation exactly as it was.
  void basarisizKomutTeklifiBozmaz_data() {
    QTest::addColumn<QString>("olay");
    QTest::addColumn<bool>("kaydet");
    QTest::newRow("kaydet") << QStringLiteral("BEFORE UPDATE ON TB_TEKLIF") << true;
    QTest::newRow("sil") << QStringLiteral("BEFORE DELETE ON TB_TEKLIF") << false;
  }
  void basarisizKomutTeklifiBozmaz() {
    QFETCH(QString, olay);
    QFETCH(bool, kaydet);
    Teklif t;
    t.ekle(QStringLiteral("ALTI"), 2, 100, 10);
    t.ekle(QStringLiteral("TEK"), 1, 50, 0);
    const QStringList once = t.satirlar();
    t.o.veritabani().hataEkle(olay);
    t.o.dialogs.answers = {true};
    bool hata = false;
    try {
      if (kaydet)
        t.islemler.TeklifKaydet(QDate(2026, 3, 4), QStringLiteral("not"));
      else
        t.islemler.TeklifSil();
    } catch (const std::exception &) {
      hata = true;
    }
    QVERIFY(hata);
    QCOMPARE(t.satirlar(), once);
    QVERIFY(t.islemler.TeklifVar());
    QCOMPARE(t.islemler.Satirlar().size(), 2);
  }

  void silmeler() {
    Teklif t;
    t.ekle(QStringLiteral("ALTI"), 2, 100, 10);
    t.ekle(QStringLiteral("TEK"), 1, 50, 0);
    t.o.dialogs.answers = {false, true};
    const int ilkSatir = t.islemler.Satirlar().first().id;
    t.islemler.SatirSil(ilkSatir);
    QCOMPARE(t.satirlar().size(), 2);
    t.islemler.SatirSil(ilkSatir);
    QCOMPARE(t.o.dialogs.questions.last(), QStringLiteral("Satır silinecek eminmisiniz..."));
    QCOMPARE(t.satirlar().size(), 1);
    QCOMPARE(t.islemler.Toplamlar().brut, 50.0);

    t.o.dialogs.answers = {true};
    t.islemler.TeklifSil();
    QVERIFY(!t.islemler.TeklifVar());
    QCOMPARE(t.o.sayi(QStringLiteral("SELECT COUNT(*) FROM TB_TEKLIF")), 0);
    QCOMPARE(t.o.sayi(QStringLiteral("SELECT COUNT(*) FROM TB_TEKLIFDETAY")), 0);
  }

  // One workstation changes the open quotation's lines and has not committed yet when
  // another saves it: the save waits for the change and stores the totals of the lines
  // as they close, never those of the lines it would have read before.
  void kaydetSatirDegisikliginiBekler_data() {
    QTest::addColumn<QString>("degisiklik");
    QTest::addColumn<double>("brut");
    QTest::newRow("miktar") << QStringLiteral("miktar") << 500.0;
    QTest::newRow("yeni satır") << QStringLiteral("yeni") << 250.0;
    QTest::newRow("satır silme") << QStringLiteral("sil") << 50.0;
  }
  void kaydetSatirDegisikliginiBekler() {
    if (!TestVeritabani::sunucuda())
      QSKIP("the embedded engine lets one writer in at a time");
    QFETCH(QString, degisiklik);
    QFETCH(double, brut);
    Teklif t;
    t.ekle(QStringLiteral("ALTI"), 2, 100, 10);
    if (degisiklik == QStringLiteral("sil"))
      t.ekle(QStringLiteral("TEK"), 1, 50, 0);
    const ConnectionSettings ayar = t.o.veritabani().settings();

    t.o.db().begin();
    if (degisiklik == QStringLiteral("sil")) {
      t.o.dialogs.answers = {true};
      t.islemler.SatirSil(t.islemler.Satirlar().first().id);
    } else {
      const bool yeni = degisiklik == QStringLiteral("yeni");
      t.islemler.GirdiHazirla(t.o.stok, yeni ? QStringLiteral("TEK") : QStringLiteral("ALTI"));
      t.islemler.GirdiKaydet(t.o.stok, yeni ? TeklifGirdisi{1, 50, 0} : TeklifGirdisi{5, 100, 10});
    }

    bool kaydedildi = false;
    std::thread digeri([&] {
      Connection baglanti(QStringLiteral("teklif_kaydeden"));
      baglanti.configure(ayar);
      baglanti.open();
      t.o.veritabani().oturumaBagla(baglanti);
      ScriptedDialogs d;
      TTeklifIslemleri islemler(baglanti, t.kullanici, d);
      islemler.Yukle();
      d.answers = {true};
      islemler.TeklifKaydet(QDate(2026, 3, 4), QStringLiteral("not"));
      kaydedildi = d.messages.isEmpty() && !islemler.TeklifVar();
    });
    // Commit only once the save is waiting for the quotation.
    const bool bekliyor = kilitBekleniyor(t.o.veritabani());
    t.o.db().commit();
    digeri.join();
    QVERIFY(bekliyor);
    QVERIFY(kaydedildi);
    const Row kayit = Statement(t.o.db(), QStringLiteral("SELECT DURUMU, BRUTTUTAR FROM TB_TEKLIF")).open().first();
    QCOMPARE(kayit.text(QStringLiteral("DURUMU")), QStringLiteral("K"));
    QCOMPARE(kayit.real(QStringLiteral("BRUTTUTAR")), brut);
  }

  // The other way round: a line change arriving while the save holds the quotation waits
  // for it, finds it closed and starts the customer's next quotation.
  void kaydedilirkenGelenDegisiklikYeniTeklifeGider() {
    if (!TestVeritabani::sunucuda())
      QSKIP("the embedded engine lets one writer in at a time");
    Teklif t;
    t.ekle(QStringLiteral("ALTI"), 2, 100, 10);
    const int ilk = t.islemler.TeklifId();
    const ConnectionSettings ayar = t.o.veritabani().settings();
    t.o.db().begin();
    t.o.dialogs.answers = {true};
    t.islemler.TeklifKaydet(QDate(2026, 3, 4), QStringLiteral("not"));

    std::thread degistiren([&] {
      Connection baglanti(QStringLiteral("teklif_degistiren"));
      baglanti.configure(ayar);
      baglanti.open();
      t.o.veritabani().oturumaBagla(baglanti);
      ScriptedDialogs d;
      TStok stok;
      TTeklifIslemleri islemler(baglanti, t.kullanici, d);
      islemler.GirdiHazirla(stok, QStringLiteral("ALTI"));
      islemler.GirdiKaydet(stok, {5, 100, 10});
    });
    const bool bekliyor = kilitBekleniyor(t.o.veritabani());
    t.o.db().commit();
    degistiren.join();
    QVERIFY(bekliyor);
    t.islemler.Yukle();
    QVERIFY(t.islemler.TeklifId() != ilk);
    QCOMPARE(t.satirlar(), (QStringList{QStringLiteral("%1|K|ALTI|2|100|10|PLS01").arg(ilk),
                                        QStringLiteral("%1|A|ALTI|5|100|10|PLS01").arg(t.islemler.TeklifId())}));
    QCOMPARE(Statement(t.o.db(), QStringLiteral("SELECT BRUTTUTAR FROM TB_TEKLIF WHERE ID = :ID"))
                 .integer(QStringLiteral("ID"), ilk)
                 .open()
                 .first()
                 .real(QStringLiteral("BRUTTUTAR")),
             200.0);
  }

  // Without an open quotation there is nothing to save, print or delete: no question.
  void teklifYokkenKomutlarSessiz() {
    Teklif t;
    t.islemler.Yukle();
    QVERIFY(!t.islemler.TeklifVar());
    QCOMPARE(t.islemler.Toplamlar().genelToplam, 0.0);
    t.islemler.TeklifKaydet(QDate(2026, 1, 1), QString());
    t.islemler.TeklifSil();
    QVERIFY(t.o.dialogs.questions.isEmpty());
  }

  // The printed quotation: customer, number, every line (also one outside the catalogue
  // view and one without a picture), each part's first picture once, and the totals. Read
  // back from the PDF, a long part name is there word for word.
  void yazdirma() {
    Teklif t;
    const QString uzunAd = QStringLiteral("YAG FILTRESI UZUN OMURLU SENTETIK YAG ICIN BYPASS VALFLI METAL GOVDELI");
    Connection &sahip = t.o.veritabani().sahip();
    Statement(sahip, QStringLiteral("UPDATE tb_carisabit SET adres1 = 'Sanayi Sitesi 4. Blok', ilce = 'Nilüfer', "
                                    "il = 'Bursa' WHERE cari_kod = 'BAYI01'"))
        .execute();
    Statement(sahip, QStringLiteral("UPDATE tb_stoksabit SET stok_adi = :ad WHERE stok_kodu = 'TEK'"))
        .text(QStringLiteral("ad"), uzunAd)
        .execute();
    Statement(sahip, QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES ('ALTI', 'a.png', :b1), "
                                    "('ALTI', 'b.png', :b2)"))
        .bytes(QStringLiteral("b1"), pngResmi(Qt::red))
        .bytes(QStringLiteral("b2"), pngResmi(Qt::blue))
        .execute();
    t.ekle(QStringLiteral("ALTI"), 2, 100, 10);
    t.ekle(QStringLiteral("TEK"), 1, 50, 0);
    Statement(t.o.veritabani().sahip(),
              QStringLiteral("INSERT INTO TB_TEKLIFDETAY (TEKLIFID, STOK_KODU, CARI_KODU, MIKTAR, FIYAT) "
                             "VALUES (:id, 'ESKI', 'BAYI01', 1, 10)"))
        .integer(QStringLiteral("id"), t.islemler.TeklifId())
        .execute();
    t.islemler.Yukle();

    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::green);
    const Rapor rapor = TeklifYazdirma::rapor(t.o.db(), t.islemler.TeklifId(),
                                              TeklifAntetli{logo, {QStringLiteral("Merkez: Organize Sanayi")}});
    const QList<RaporSayfasi> sayfalar = RaporDizgisi::diz(rapor);
    QCOMPARE(sayfalar.size(), 1);
    const QString metin = sayfalar.first().metin();
    for (const QString &beklenen :
         {QStringLiteral("SAYIN:"), QStringLiteral("Yıldız Oto"),
          QStringLiteral("Sanayi Sitesi 4. Blok   Nilüfer / Bursa"), QStringLiteral("Merkez: Organize Sanayi"),
          QString::number(t.islemler.TeklifId()), QStringLiteral("ALTI"), QStringLiteral("FREN BALATASI"), uzunAd,
          QStringLiteral("ESKI"), QStringLiteral("180,00 TL"),
          // 240,00 net with each part's own VAT: 36,00 and 10,00, and none for a part the
          // stock table no longer has.
          QStringLiteral("GENEL TOPLAM"), QStringLiteral("286,00")})
      QVERIFY2(metin.contains(beklenen), qPrintable(beklenen));
    QCOMPARE(metin.count(QStringLiteral("ALTI")), 1);
    // The logo, then the first of the part's two pictures; the other lines have none.
    QList<QImage> resimler;
    for (const RaporOgesi &o : sayfalar.first().ogeler)
      if (!o.resim.isNull())
        resimler << o.resim;
    QCOMPARE(resimler.size(), 2);
    QCOMPARE(resimler.at(0).pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(resimler.at(1).pixelColor(0, 0), QColor(Qt::red));

    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("teklif.pdf"));
    QCOMPARE(RaporYazici::pdfYaz(rapor, dosya), 1);
    QFile pdf(dosya);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.readAll().count("/Subtype /Image"), 2);
    const QString yazi = pdfMetni(dosya);
    for (const QString &beklenen : {uzunAd, QStringLiteral("FREN BALATASI"), QStringLiteral("GENEL TOPLAM 286,00")})
      QVERIFY2(kelimelerSirayla(yazi, beklenen), qPrintable(beklenen));
    QVERIFY(!yazi.contains(QChar(0x2026)));
  }

  // A saved quotation prints again with the date and the totals it was saved with; a
  // quotation that is gone cannot be printed.
  void kayitliTeklifYenidenYazdirilir() {
    Teklif t;
    t.ekle(QStringLiteral("ALTI"), 2, 100, 10);
    const int id = t.islemler.TeklifId();
    const Rapor acik = TeklifYazdirma::rapor(t.o.db(), id, {});
    t.o.dialogs.answers = {true};
    t.islemler.TeklifKaydet(QDate(2026, 3, 4), QStringLiteral("not"));
    QVERIFY(!t.islemler.TeklifVar());
    const ResultSet kayitli = TTeklifIslemleri::OncekiTeklifler(t.o.db(), QStringLiteral("BAYI01"));
    QCOMPARE(kayitli.size(), 1);
    const Rapor r = TeklifYazdirma::rapor(t.o.db(), id, {});
    QCOMPARE(r.sagAlanlar.at(1).second, QStringLiteral("04.03.2026"));
    QCOMPARE(r.toplamlar, acik.toplamlar);
    QCOMPARE(r.toplamlar.last().second, Bicim::tutar(kayitli.first().real(QStringLiteral("GENELTOPLAM"))));
    QCOMPARE(r.satirlar, acik.satirlar);
    QVERIFY(TTeklifIslemleri::OncekiTeklifler(t.o.db(), QStringLiteral("BAYI02")).isEmpty());
    QVERIFY_THROWS_EXCEPTION(ProgramHatasi, TeklifYazdirma::rapor(t.o.db(), id + 1, {}));
  }
};

QTEST_MAIN(TeklifTest)
#include "TeklifTest.moc"
