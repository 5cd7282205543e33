#include "reports/RaporDizgisi.h"
#include "reports/RaporOlcusu.h"
#include "reports/RaporYazici.h"
#include "support/PdfMetni.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
Rapor listeRaporu(int satir) {
  Rapor r;
  r.solAlanlar = {{QStringLiteral("Kod        :"), QStringLiteral("C1")},
                  {QStringLiteral("Sayın     :"), QStringLiteral("O'Neil \"Oto\" [Ltd] {x}")}};
  r.sagAlanlar = {{QStringLiteral("Tel  :"), QStringLiteral("0212")}};
  r.kolonlar = {{QStringLiteral("Tarih"), 2}, {QStringLiteral("Açıklama"), 6}, {QStringLiteral("Tutar"), 2, true}};
  for (int i = 1; i <= satir; ++i)
    r.satirlar.append({QStringLiteral("01.01.2026"), QStringLiteral("Satır %1").arg(i), QStringLiteral("1,00")});
  r.toplamlar = {{QStringLiteral("GENEL TOPLAM :"), QStringLiteral("99,00")}};
  r.basimZamani = QDateTime(QDate(2026, 6, 15), QTime(9, 5));
  return r;
}

const QString UzunAciklama = QStringLiteral(
    "Fren balatası ön takım, disk ve kaliperle birlikte değişti; müşterinin isteğiyle eski parçalar kargoyla "
    "iade edildi, iade bedeli bir sonraki faturadan düşülecek");

// A statement line as it comes from the account: a long document number, a description
// far longer than its column, large amounts.
QStringList ekstreSatiri(const QString &aciklama) {
  return {QStringLiteral("13.06.2025"),    QStringLiteral("E2025000000012345"), aciklama,
          QStringLiteral("13.07.2025"),    QStringLiteral("1.234.567,89"),      QStringLiteral("0,00"),
          QStringLiteral("-12.345.678,90")};
}

Rapor ekstre(const QList<QStringList> &satirlar) {
  Rapor r;
  r.kolonlar = {{QStringLiteral("Tarih"), 2},       {QStringLiteral("Fiş No"), 3},
                {QStringLiteral("Açıklama"), 6},    {QStringLiteral("Vade Tarihi"), 2},
                {QStringLiteral("Borç"), 2, true},  {QStringLiteral("Alacak"), 2, true},
                {QStringLiteral("Bakiye"), 2, true}};
  r.satirlar = satirlar;
  return r;
}

// Eight amount columns: wider than the page at the body size.
Rapor genisTablo() {
  Rapor r;
  QStringList satir;
  for (int i = 1; i <= 8; ++i) {
    r.kolonlar.append({QStringLiteral("Tutar %1").arg(i), 1, true});
    satir << QStringLiteral("%1.345.678,90").arg(i + 10);
  }
  r.satirlar = {satir, satir};
  return r;
}

QString bosluksuz(const QString &metin) { return metin.simplified().remove(QLatin1Char(' ')); }

// The item of the first page that prints the value.
RaporOgesi oge(const RaporSayfasi &sayfa, const QString &metin) {
  for (const RaporOgesi &o : sayfa.ogeler)
    if (o.metin == metin)
      return o;
  return {};
}

// The pages a PDF holds, from its page objects.
int pdfSayfalari(const QString &dosya) {
  QFile f(dosya);
  if (!f.open(QIODevice::ReadOnly))
    return -1;
  static const QRegularExpression sayfa(QStringLiteral("/Type\\s*/Page[^s]"));
  return int(QString::fromLatin1(f.readAll()).count(sayfa));
}

QByteArray resimBaytlari(QColor renk, const char *bicim) {
  QImage resim(40, 20, QImage::Format_RGB32);
  resim.fill(renk);
  QByteArray baytlar;
  QBuffer tampon(&baytlar);
  tampon.open(QIODevice::WriteOnly);
  resim.save(&tampon, bicim);
  return baytlar;
}

QList<RaporOgesi> resimliOgeler(const RaporSayfasi &sayfa) {
  QList<RaporOgesi> resimler;
  for (const RaporOgesi &o : sayfa.ogeler)
    if (!o.resim.isNull())
      resimler << o;
  return resimler;
}
} // namespace

class RaporTest : public QObject {
  Q_OBJECT

private slots:
  // Rows run over as many pages as they need; every page repeats the column headings
  // and numbers itself of the total; the title band and the summary appear once.
  void sayfalama() {
    const QList<RaporSayfasi> sayfalar = RaporDizgisi::diz(listeRaporu(120));
    QVERIFY(sayfalar.size() >= 3);
    int satirlar = 0;
    for (qsizetype i = 0; i < sayfalar.size(); ++i) {
      const QString metin = sayfalar.at(i).metin();
      QVERIFY(metin.contains(QStringLiteral("Açıklama")));
      QVERIFY(metin.contains(QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(sayfalar.size())));
      QVERIFY(metin.contains(QStringLiteral("Basım Tarihi : 15.06.2026 09:05")));
      QCOMPARE(metin.contains(QStringLiteral("Kod        :")), i == 0);
      QCOMPARE(metin.contains(QStringLiteral("GENEL TOPLAM :")), i == sayfalar.size() - 1);
      satirlar += int(metin.count(QStringLiteral("Satır ")));
      for (const RaporOgesi &o : sayfalar.at(i).ogeler) {
        QVERIFY(o.alan.top() >= RaporDizgisi::Kenar);
        QVERIFY(o.alan.bottom() <= RaporDizgisi::SayfaYuksekligi - RaporDizgisi::Kenar);
      }
    }
    QCOMPARE(satirlar, 120);
    // The headings are framed and grey, the footer sits under a 2-point rule.
    const RaporSayfasi &ilk = sayfalar.first();
    const auto baslik = std::find_if(ilk.ogeler.begin(), ilk.ogeler.end(),
                                     [](const RaporOgesi &o) { return o.metin == QStringLiteral("Tutar"); });
    QVERIFY(baslik != ilk.ogeler.end() && baslik->gri && baslik->cerceve && baslik->kalin);
    QCOMPARE(ilk.cizgiler.last().kalinlik, 2.0);
  }

  // Values are printed as they are: quotes and brackets never break the report.
  void degerlerOldugGibi() {
    const QString metin = RaporDizgisi::diz(listeRaporu(1)).first().metin();
    QVERIFY(metin.contains(QStringLiteral("O'Neil \"Oto\" [Ltd] {x}")));
    Rapor bos;
    QCOMPARE(RaporDizgisi::diz(bos).size(), 1);
    QVERIFY(RaporDizgisi::diz(bos).first().metin().contains(QStringLiteral("Sayfa 1 / 1")));
  }

  // The logo and the rows' pictures come from stored bytes in either format; a picture
  // that cannot be read is left out and its row keeps the ordinary height.
  void resimler() {
    Rapor r = listeRaporu(4);
    r.logo = resimBaytlari(Qt::green, "PNG");
    r.antet = {QStringLiteral("Merkez: Organize Sanayi"), QStringLiteral("Tel: 0224")};
    r.resimKolonu = 1;
    r.resimler = {resimBaytlari(Qt::red, "PNG"), QByteArray("bozuk"), resimBaytlari(Qt::blue, "JPEG")};
    const QList<RaporSayfasi> sayfalar = RaporDizgisi::diz(r);
    const QList<RaporOgesi> resimler = resimliOgeler(sayfalar.first());
    QCOMPARE(resimler.size(), 3);
    QCOMPARE(resimler.at(0).resim.pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(resimler.at(1).resim.pixelColor(0, 0), QColor(Qt::red));
    QVERIFY(qAbs(resimler.at(2).resim.pixelColor(5, 5).blue() - 255) < 8);
    const QString metin = sayfalar.first().metin();
    QVERIFY(metin.contains(QStringLiteral("Merkez: Organize Sanayi")));
    // The pictures sit in their rows' cells, which are as tall as a picture only where
    // one is drawn.
    const auto hucre = [&](int satir) {
      for (const RaporOgesi &o : sayfalar.first().ogeler)
        if (o.metin == QStringLiteral("Satır %1").arg(satir))
          return o.alan;
      return QRectF();
    };
    QVERIFY(hucre(1).contains(resimler.at(1).alan.center()));
    QVERIFY(hucre(3).contains(resimler.at(2).alan.center()));
    QVERIFY(hucre(1).height() > 3 * hucre(2).height());
    QCOMPARE(hucre(2).height(), hucre(4).height());
    // The letterhead comes before the title band.
    QVERIFY(resimler.at(0).alan.bottom() < hucre(1).top());

    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("resimli.pdf"));
    RaporYazici::pdfYaz(r, dosya);
    QFile pdf(dosya);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.readAll().count("/Subtype /Image"), 3);
  }

  // Whatever the table, every value is printed in full inside its own cell: the lines a
  // value is broken into fit the cell and together hold all of it; dates, document
  // numbers and amounts keep to one line; long texts wrap instead; a table too wide for
  // the page is set smaller before anything wraps.
  void hucrelerIcerigeGore() {
    struct Durum {
      const char *ad;
      Rapor rapor;
      QList<int> tekSatir; // columns whose values must stay on one line
      int sarilan;         // a column whose first value must wrap; -1 for none
      bool kucuk;          // set smaller than the body size
    };
    const QList<Durum> durumlar{
        {"kisa", ekstre({ekstreSatiri(QStringLiteral("Fatura"))}), {0, 1, 2, 3, 4, 5, 6}, -1, false},
        {"uzun açıklama",
         ekstre({ekstreSatiri(UzunAciklama), ekstreSatiri(QStringLiteral("Tahsilat"))}),
         {0, 1, 3, 4, 5, 6},
         2,
         false},
        {"geniş tablo", genisTablo(), {0, 1, 2, 3, 4, 5, 6, 7}, -1, true},
    };
    for (const Durum &d : durumlar) {
      const QList<RaporSayfasi> sayfalar = RaporDizgisi::diz(d.rapor);
      const RaporSayfasi &sayfa = sayfalar.first();
      for (const RaporOgesi &o : sayfa.ogeler) {
        if (o.metin.isEmpty())
          continue;
        QVERIFY2(bosluksuz(o.satirlar.join(QLatin1Char(' '))) == bosluksuz(o.metin), d.ad);
        for (const QString &satir : o.satirlar)
          QVERIFY2(RaporOlcusu::genislik(satir, o.punto, o.kalin) <= o.alan.width() + 0.05,
                   qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(d.ad), satir)));
        QVERIFY(o.alan.left() >= RaporDizgisi::Kenar - 0.01);
        QVERIFY(o.alan.right() <= RaporDizgisi::SayfaGenisligi - RaporDizgisi::Kenar + 0.01);
      }
      const QStringList &ilk = d.rapor.satirlar.first();
      QList<RaporOgesi> hucreler;
      for (const QString &deger : ilk)
        hucreler << oge(sayfa, deger);
      for (int k : d.tekSatir)
        QVERIFY2(hucreler.at(k).satirlar.size() == 1, qPrintable(QStringLiteral("%1 / %2").arg(d.ad).arg(k)));
      if (d.sarilan >= 0)
        QVERIFY2(hucreler.at(d.sarilan).satirlar.size() > 1, d.ad);
      QCOMPARE(hucreler.first().punto < 9, d.kucuk);
      // The cells of a row stand side by side, none over its neighbour.
      for (qsizetype k = 1; k < hucreler.size(); ++k)
        QVERIFY2(hucreler.at(k - 1).alan.right() <= hucreler.at(k).alan.left() + 0.01, d.ad);
    }
  }

  // The title band's labels are as wide as the widest of them, so none is cut, and the
  // values line up after them.
  void etiketlerTam() {
    Rapor r;
    r.solAlanlar = {{QStringLiteral("TARİH :"), QStringLiteral("15.06.2026 09:05")},
                    {QStringLiteral("PROVİZYON NO :"), QStringLiteral("T123456")},
                    {QStringLiteral("K.KART SAHİBİ :"), QStringLiteral("Ayşe Yılmaz")}};
    r.sagAlanlar = {{QStringLiteral("Tel  :"), QStringLiteral("0212 555 01 02")}};
    const RaporSayfasi sayfa = RaporDizgisi::diz(r).first();
    double degerlerinSolu = -1;
    for (const RaporAlani &a : r.solAlanlar) {
      const RaporOgesi etiket = oge(sayfa, a.first);
      QCOMPARE(etiket.satirlar, QStringList{a.first});
      QVERIFY(RaporOlcusu::genislik(a.first, etiket.punto, true) <= etiket.alan.width() + 0.01);
      const RaporOgesi deger = oge(sayfa, a.second);
      QVERIFY(deger.alan.left() >= etiket.alan.right());
      QVERIFY(degerlerinSolu < 0 || qAbs(deger.alan.left() - degerlerinSolu) < 0.01);
      degerlerinSolu = deger.alan.left();
    }
    QCOMPARE(oge(sayfa, QStringLiteral("0212 555 01 02")).satirlar.size(), 1);
  }

  // Read back from the PDF, every value of a crowded statement is there in full: no
  // ellipsis, no date or number cut short, the long description word for word.
  void pdfdeDegerlerTam() {
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("ekstre.pdf"));
    Rapor r = ekstre({ekstreSatiri(UzunAciklama), ekstreSatiri(QStringLiteral("Tahsilat"))});
    r.baslik = QStringLiteral("CARİ HESAP EKSTRESİ");
    r.solAlanlar = {
        {QStringLiteral("Sayın     :"), QStringLiteral("Yıldırım Otomotiv Yedek Parça San. ve Tic. Ltd. Şti.")}};
    r.toplamlar = {{QStringLiteral("Borç Toplamı :"), QStringLiteral("2.469.135,78")}};
    RaporYazici::pdfYaz(r, dosya);
    const QString metin = pdfMetni(dosya);
    QVERIFY(!metin.contains(QChar(0x2026)));
    QVERIFY(!metin.contains(QStringLiteral("...")));
    for (const QStringList &satir : r.satirlar)
      for (const QString &deger : satir)
        QVERIFY2(kelimelerSirayla(metin, deger), qPrintable(deger));
    for (const QString &deger : {r.baslik, r.solAlanlar.first().second, QStringLiteral("2.469.135,78")})
      QVERIFY2(kelimelerSirayla(metin, deger), qPrintable(deger));
  }

  void pdf() {
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("rapor.pdf"));
    const Rapor r = listeRaporu(120);
    const int sayfa = RaporYazici::pdfYaz(r, dosya);
    QCOMPARE(sayfa, int(RaporDizgisi::diz(r).size()));
    QCOMPARE(pdfSayfalari(dosya), sayfa);
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             RaporYazici::pdfYaz(r, klasor.filePath(QStringLiteral("yok/olmayan/rapor.pdf"))));
  }
};

QTEST_MAIN(RaporTest)
#include "RaporTest.moc"
