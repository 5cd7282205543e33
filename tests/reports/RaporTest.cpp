#include "RaporDizgisi.h"
#include "RaporYazici.h"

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
  r.altBilgi = QStringLiteral("P09-FROI");
  return r;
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
      QVERIFY(metin.contains(QStringLiteral("P09-FROI")));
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
