#include "config/TProperties.h"
#include "core/Saat.h"
#include "finance/BorcYaslandirma.h"
#include "finance/CariHesap.h"
#include "finance/CariKimlik.h"
#include "finance/FinansFikstur.h"
#include "finance/TfrmCariHareket.h"
#include "reports/RaporDizgisi.h"
#include "reports/RaporYazici.h"
#include "session/TProgramUser.h"
#include "session/TfrmPreloader.h"
#include "support/PdfMetni.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"
#include "ui/TListeModeli.h"

#include "config/TestDegerleri.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace FinansFikstur;

namespace {
const QDate Bugun(2026, 6, 15);

// What the wait window went through, with the rows the statement had at that moment.
class GorunumKaydi : public QObject {
public:
  explicit GorunumKaydi(const TListeModeli &model) : model_(model) {}
  QStringList olaylar;

protected:
  bool eventFilter(QObject *, QEvent *olay) override {
    if (olay->type() == QEvent::Show || olay->type() == QEvent::Hide)
      olaylar << (olay->type() == QEvent::Show ? QStringLiteral("göründü %1") : QStringLiteral("gizlendi %1"))
                     .arg(model_.rowCount());
    return false;
  }

private:
  const TListeModeli &model_;
};

QString metin(const Rapor &r) {
  QStringList sayfalar;
  for (const RaporSayfasi &s : RaporDizgisi::diz(r))
    sayfalar << s.metin();
  return sayfalar.join(QStringLiteral("\n--\n"));
}
} // namespace

// A customer with movements in the previous and the current year, one who has paid more
// than he owes, and one without movements.
class CariHareketTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestVeritabani> v;
  QTemporaryDir klasor;
  std::unique_ptr<TProperties> ayarlar;
  TProgramUser kullanici;
  OturumBayraklari bayraklar;
  ScriptedDialogs dialogs;
  QList<Rapor> raporlar;

  FinansSayfasiBaglami baglam() {
    return FinansSayfasiBaglami{v->db(),
                                kullanici,
                                *ayarlar,
                                bayraklar,
                                dialogs,
                                [] { return QStringLiteral("Panel adı"); },
                                [this](const Rapor &r) { raporlar << r; },
                                {}};
  }

  void musteri(const QString &kod) {
    kullanici.CariKodu = kod;
    const CariKimlik k = CariKimlik::kartindan(v->db(), kod);
    kullanici.Cariisim = k.isim;
    kullanici.CariAdres = k.adres;
    kullanici.CariIl = k.il;
    kullanici.CariIlce = k.ilce;
    kullanici.CariTel = k.tel;
  }

private slots:
  void init() {
    Saat::sabitle(Bugun.startOfDay());
    v = std::make_unique<TestVeritabani>();
    ayarlar = std::make_unique<TProperties>(TestYerlesikDegerleri(), klasor.path());
    bayraklar.girisYapildi = true;
    dialogs = ScriptedDialogs();
    raporlar.clear();
    cari(v->sahip(), QStringLiteral("C1"), QStringLiteral("O'Neil \"Oto\" Ltd."));
    cari(v->sahip(), QStringLiteral("C2"), QStringLiteral("Fazla Ödeyen"));
    cari(v->sahip(), QStringLiteral("C3"), QStringLiteral("Hareketsiz"));
    hareket(v->sahip(), QStringLiteral("C1"), QDate(2025, 11, 1), QDate(2025, 12, 1), QStringLiteral("F1"),
            QStringLiteral("B"), 1000, 0);
    hareket(v->sahip(), QStringLiteral("C1"), QDate(2025, 12, 1), QDate(2025, 12, 1), QStringLiteral("T1"),
            QStringLiteral("D"), 0, 400);
    hareket(v->sahip(), QStringLiteral("C1"), QDate(2026, 2, 1), QDate(2026, 7, 1), QStringLiteral("F2"),
            QStringLiteral("B"), 500, 0);
    hareket(v->sahip(), QStringLiteral("C1"), QDate(2026, 3, 1), QDate(2026, 3, 1), QStringLiteral("T2"),
            QStringLiteral("D"), 0, 300);
    hareket(v->sahip(), QStringLiteral("C2"), QDate(2026, 1, 10), QDate(2026, 2, 10), QStringLiteral("F3"),
            QStringLiteral("C"), 200, 0);
    hareket(v->sahip(), QStringLiteral("C2"), QDate(2026, 1, 20), QDate(2026, 1, 20), QStringLiteral("T3"),
            QStringLiteral("D"), 0, 450);
    musteri(QStringLiteral("C1"));
  }
  void cleanup() {
    v.reset();
    Saat::sabitle(std::nullopt);
  }

  // The statement lists every movement with the balance after it; the previous-year list
  // only last year's; the totals count every movement.
  void procedurler() {
    CariHesap hesap(v->db());
    const ResultSet hepsi = hesap.Getir(QStringLiteral("C1"));
    QCOMPARE(hepsi.size(), 4);
    QCOMPARE(hepsi.row(2).text(QStringLiteral("BELGE_NO")), QStringLiteral("F2"));
    QList<double> bakiyeler;
    for (int i = 0; i < hepsi.size(); ++i)
      bakiyeler << hepsi.row(i).real(QStringLiteral("BAKIYE"));
    QCOMPARE(bakiyeler, QList<double>({1000, 600, 1100, 800}));
    QCOMPARE(hepsi.row(3).text(QStringLiteral("HAREKET_TURU")), QStringLiteral("D"));
    QCOMPARE(hepsi.row(2).dateTime(QStringLiteral("VADE_TARIHI")).date(), QDate(2026, 7, 1));
    const QVector<CariHareketi> gecen = hesap.OncekiSene(QStringLiteral("C1"));
    QCOMPARE(gecen.size(), 2);
    QCOMPARE(gecen.at(0).bakiye, 1000.0);
    QCOMPARE(gecen.at(1).bakiye, 600.0);
    const CariToplamlari t = hesap.Toplamlar(QStringLiteral("C1"));
    QCOMPARE(t.borc, 1500.0);
    QCOMPARE(t.alacak, 700.0);
    QCOMPARE(t.bakiye, 800.0);
    QVERIFY(hesap.Getir(QStringLiteral("C3")).isEmpty());
    QCOMPARE(hesap.Toplamlar(QStringLiteral("C3")).borc, 0.0);
  }

  // The balance caption follows the side of the balance, and an empty statement zeroes
  // the figures but keeps the last caption.
  void toplamlarVeBaslik() {
    TfrmCariHareket sayfa(baglam());
    QCOMPARE(sayfa.lblBakiye()->text(), QStringLiteral(" "));
    sayfa.btnCariHesapGetirClick();
    QCOMPARE(sayfa.numBorcToplami()->text(), QStringLiteral("1.500,00"));
    QCOMPARE(sayfa.numAlacakToplami()->text(), QStringLiteral("700,00"));
    QCOMPARE(sayfa.numBakiye()->text(), QStringLiteral("800,00"));
    QCOMPARE(sayfa.lblBakiye()->text(), QStringLiteral("Borç Bakiye"));
    QCOMPARE(sayfa.grid()->currentIndex().row(), 3);

    musteri(QStringLiteral("C2"));
    sayfa.btnCariHesapGetirClick();
    QCOMPARE(sayfa.numBakiye()->text(), QStringLiteral("250,00"));
    QCOMPARE(sayfa.lblBakiye()->text(), QStringLiteral("Alacak Bakiye"));

    musteri(QStringLiteral("C3"));
    sayfa.btnCariHesapGetirClick();
    QCOMPARE(sayfa.model()->rowCount(), 0);
    QCOMPARE(sayfa.numBorcToplami()->text(), QStringLiteral("0,00"));
    QCOMPARE(sayfa.numBakiye()->text(), QStringLiteral("0,00"));
    QCOMPARE(sayfa.lblBakiye()->text(), QStringLiteral("Alacak Bakiye"));
  }

  // The wait window covers the reading: it shows before the rows come and is gone once
  // they are on screen.
  void beklemePenceresi() {
    TfrmCariHareket sayfa(baglam());
    TfrmPreloader bekleme;
    GorunumKaydi kayit(*sayfa.model());
    bekleme.installEventFilter(&kayit);
    sayfa.setBekleme(&bekleme);
    sayfa.btnCariHesapGetirClick();
    QCOMPARE(kayit.olaylar, QStringList({"göründü 0", "gizlendi 4"}));
    QVERIFY(!bekleme.isVisible());
  }

  // The chart beside the grid draws the statement's balance at each movement's date and
  // follows the current customer, down to an empty line for one without movements.
  void bakiyeGrafigi() {
    TfrmCariHareket sayfa(baglam());
    const auto seri = [&] { return qobject_cast<QLineSeries *>(sayfa.grfBakiye()->chart()->series().value(0)); };
    sayfa.btnCariHesapGetirClick();
    QVERIFY(seri());
    const QList<QPointF> noktalar = seri()->points();
    QCOMPARE(noktalar.size(), 4);
    const QList<double> bakiyeler{1000, 600, 1100, 800};
    const QList<QDate> tarihler{QDate(2025, 11, 1), QDate(2025, 12, 1), QDate(2026, 2, 1), QDate(2026, 3, 1)};
    for (qsizetype i = 0; i < noktalar.size(); ++i) {
      QCOMPARE(noktalar.at(i).y(), bakiyeler.at(i));
      QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(noktalar.at(i).x())).date(), tarihler.at(i));
    }
    musteri(QStringLiteral("C2"));
    sayfa.btnCariHesapGetirClick();
    QCOMPARE(seri()->points().size(), 2);
    QCOMPARE(seri()->points().last().y(), -250.0);
    musteri(QStringLiteral("C3"));
    sayfa.btnCariHesapGetirClick();
    QVERIFY(seri()->points().isEmpty());
  }

  void faturaCiftTiklama() {
    TfrmCariHareket sayfa(baglam());
    QSignalSpy istek(&sayfa, &TfrmCariHareket::faturaDetayIstendi);
    sayfa.btnCariHesapGetirClick();
    sayfa.grdCariHareketDblClick(1); // a payment
    QCOMPARE(istek.size(), 0);
    sayfa.grdCariHareketDblClick(0);
    QCOMPARE(istek.size(), 1);
    QCOMPARE(istek.at(0).at(0).toString(), QStringLiteral("F1"));
    QCOMPARE(istek.at(0).at(1).toString(), QStringLiteral("C1"));
    QCOMPARE(istek.at(0).at(2).toString(), QStringLiteral("Panel adı"));
  }

  // The print reloads first, so a new movement is on paper although the grid was stale;
  // a name holding quotes prints as it is. The PDF carries the title, every value whole,
  // the totals the page shows and the print date.
  void yazdir() {
    TfrmCariHareket sayfa(baglam());
    sayfa.btnCariHesapGetirClick();
    hareket(v->sahip(), QStringLiteral("C1"), QDate(2026, 6, 1), QDate(2026, 6, 1), QStringLiteral("T9"),
            QStringLiteral("D"), 0, 50);
    sayfa.btnCariHesapYazdirClick();
    QCOMPARE(raporlar.size(), 1);
    QCOMPARE(sayfa.model()->rowCount(), 5);
    const Rapor &r = raporlar.first();
    QTemporaryDir pdfKlasoru;
    const QString dosya = pdfKlasoru.filePath(QStringLiteral("ekstre.pdf"));
    RaporYazici::pdfYaz(r, dosya);
    const QString yazi = pdfMetni(dosya);
    for (const char *parca : {"CARİ HESAP EKSTRESİ", "O'Neil \"Oto\" Ltd.", "Kod :", "İKİTELLİ / İSTANBUL", "Fiş No",
                              "Borç Toplamı : 1.500,00", "Alacak Toplamı : 750,00", "Borç Bakiye : 750,00",
                              "Basım Tarihi : 15.06.2026", "Sayfa 1 / 1"})
      QVERIFY2(kelimelerSirayla(yazi, QString::fromUtf8(parca)), parca);
    for (const QStringList &satir : r.satirlar)
      for (const QString &deger : satir)
        QVERIFY2(kelimelerSirayla(yazi, deger), qPrintable(deger));
    QCOMPARE(r.satirlar.last().last(), QStringLiteral("750,00"));
  }

  // The previous year opens with the balance the years before carried into it, on its
  // side, and its totals end on the balance of its last movement; a year without
  // movements still shows what was carried. The screen is left alone.
  void oncekiSene() {
    hareket(v->sahip(), QStringLiteral("C1"), QDate(2024, 5, 5), QDate(2024, 5, 5), QStringLiteral("F0"),
            QStringLiteral("B"), 250, 0);
    hareket(v->sahip(), QStringLiteral("C2"), QDate(2024, 8, 8), QDate(2024, 8, 8), QStringLiteral("T0"),
            QStringLiteral("D"), 0, 75.5);
    TfrmCariHareket sayfa(baglam());
    sayfa.btnCariHesapGetirClick();
    const int ekrandakiler = sayfa.model()->rowCount();
    struct Durum {
      const char *cari;
      QStringList devir;     // Borç, Alacak, Bakiye of the carried-over line
      QStringList toplamlar; // Borç Toplamı, Alacak Toplamı, balance caption and value
      QStringList belgeler;
    };
    const QList<Durum> durumlar{
        {"C1", {"250,00", "0,00", "250,00"}, {"1.250,00", "400,00", "Borç Bakiye :", "850,00"}, {"F1", "T1"}},
        {"C2", {"0,00", "75,50", "-75,50"}, {"0,00", "75,50", "Alacak Bakiye :", "75,50"}, {}},
        {"C3", {"0,00", "0,00", "0,00"}, {"0,00", "0,00", "Alacak Bakiye :", "0,00"}, {}},
    };
    for (const Durum &d : durumlar) {
      musteri(QString::fromLatin1(d.cari));
      sayfa.btnOncekiSeneClick();
      const Rapor &r = raporlar.last();
      QCOMPARE(r.satirlar.size(), d.belgeler.size() + 1);
      QCOMPARE(r.satirlar.first().mid(0, 4),
               QStringList({QStringLiteral("01.01.2025"), QString(), QStringLiteral("Devreden Bakiye"), QString()}));
      QCOMPARE(r.satirlar.first().mid(4), d.devir);
      for (qsizetype i = 0; i < d.belgeler.size(); ++i)
        QCOMPARE(r.satirlar.at(i + 1).at(1), d.belgeler.at(i));
      QCOMPARE(r.toplamlar.size(), 3);
      QCOMPARE(r.toplamlar.at(0).second, d.toplamlar.at(0));
      QCOMPARE(r.toplamlar.at(1).second, d.toplamlar.at(1));
      QCOMPARE(r.toplamlar.at(2).first, d.toplamlar.at(2));
      QCOMPARE(r.toplamlar.at(2).second, d.toplamlar.at(3));
      QVERIFY(metin(r).contains(QStringLiteral("01.01.2025 - 31.12.2025")));
    }
    // The carried-over line and the procedure's running balance agree: 250 + 1000 - 400.
    musteri(QStringLiteral("C1"));
    sayfa.btnOncekiSeneClick();
    QCOMPARE(raporlar.last().satirlar.last().last(), QStringLiteral("850,00"));
    QCOMPARE(sayfa.model()->rowCount(), ekrandakiler);
  }

  // C1 owes 800: the debit of 500 due 1 July (16 days ahead) in full and 300 of the
  // debit of 1000 due 1 December 2025 (196 days ago).
  void yaslandirma() {
    TfrmCariHareket sayfa(baglam());
    sayfa.btnYaslandirmaClick();
    QCOMPARE(raporlar.size(), 1);
    const Rapor &r = raporlar.first();
    QCOMPARE(r.satirlar.size(), 2);
    QCOMPARE(r.satirlar.at(0).at(1), QStringLiteral("F1"));
    QCOMPARE(r.satirlar.at(0).at(4), QStringLiteral("300,00"));
    QCOMPARE(r.satirlar.at(0).at(5), QStringLiteral("-196"));
    QCOMPARE(r.satirlar.at(1).at(4), QStringLiteral("500,00"));
    // (300 x -196 + 500 x 16) / 800 = -63.5, to the even -64
    const QString yazi = metin(r);
    QVERIFY(yazi.contains(QStringLiteral("BORÇ YAŞLANDIRMA LİSTESİ")));
    QVERIFY(yazi.contains(QStringLiteral("-64")));
    QVERIFY(yazi.contains(QStringLiteral("Kabul Edilebilir Ödeme Tarihi")));
    QVERIFY(yazi.contains(Bugun.addDays(-64).toString(QStringLiteral("dd.MM.yyyy"))));
    QVERIFY(dialogs.messages.isEmpty());

    musteri(QStringLiteral("C2"));
    sayfa.btnYaslandirmaClick();
    QCOMPARE(raporlar.size(), 1);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.first().first, QStringLiteral("Borcunuz bulunmamaktadır.."));
    QCOMPARE(dialogs.messages.first().second, int(Bilgi));
  }

  // The order window ages another customer than the current one: his card names him.
  void baskaCariYaslandirma() {
    musteri(QStringLiteral("C2"));
    BorcYaslandirma y(v->db(), dialogs);
    const std::optional<Rapor> r = y.Hazirla(QStringLiteral("C1"), 100, std::nullopt);
    QVERIFY(r);
    QVERIFY(metin(*r).contains(QStringLiteral("O'Neil")));
    QCOMPARE(r->satirlar.size(), 1);
    QVERIFY(!y.Hazirla(QStringLiteral("C1"), 0, std::nullopt));
    QVERIFY(!y.Hazirla(QStringLiteral("C1"), -5, std::nullopt));
    QCOMPARE(dialogs.messages.size(), 2);
  }
};

QTEST_MAIN(CariHareketTest)
#include "CariHareketTest.moc"
