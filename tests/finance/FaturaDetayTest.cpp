#include "finance/FaturaDetay.h"
#include "finance/FinansFikstur.h"
#include "finance/TFrmFaturaDetay.h"
#include "reports/RaporYazici.h"
#include "support/PdfMetni.h"
#include "support/TestVeritabani.h"
#include "ui/TListeModeli.h"
#include "ui/TutarYazi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace FinansFikstur;

// A sales invoice with two lines (and a delivery-note line under the same number that
// must not show), a sales delivery note (kind 3) with one line, and the invoice's extra
// fields.
class FaturaDetayTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestVeritabani> v;

private slots:
  void init() {
    v = std::make_unique<TestVeritabani>();
    Connection &db = v->sahip();
    cari(db, QStringLiteral("C1"), QStringLiteral("Örnek Oto"));
    cari(db, QStringLiteral("C2"), QStringLiteral("Başka"));
    stok(db, QStringLiteral("S1"), QStringLiteral("Fren balatası"));
    stok(db, QStringLiteral("S2"), QStringLiteral("Yağ filtresi"));
    fatura(db, Fatura{QStringLiteral("F0001"), QStringLiteral("C1"), 1, 0, QDate(2026, 5, 10), 1200, 100, 190.75,
                      1250.50, 10, 50});
    faturaSatiri(db, FaturaSatiri{QStringLiteral("F0001"), QStringLiteral("C1"), 1, 0, 2, QStringLiteral("S2"),
                                  QStringLiteral("C"), QStringLiteral("F"), 4, 50, 45, 0.0001});
    faturaSatiri(db, FaturaSatiri{QStringLiteral("F0001"), QStringLiteral("C1"), 1, 0, 1, QStringLiteral("S1"),
                                  QStringLiteral("C"), QStringLiteral("F"), 2, 500, 450, 0.00025, 8});
    faturaSatiri(db, FaturaSatiri{QStringLiteral("F0001"), QStringLiteral("C1"), 1, 0, 3, QStringLiteral("S1"),
                                  QStringLiteral("C"), QStringLiteral("I"), 9, 1, 1, 0});
    faturaEki(db, 0, 1, QStringLiteral("F0001"), QStringLiteral("C1"), QStringLiteral("3"), QStringLiteral("Yurtiçi"));
    fatura(db, Fatura{QStringLiteral("I0001"), QStringLiteral("C1"), 3, 0, QDate(2026, 5, 11), 100, 0, 18, 118});
    faturaSatiri(db, FaturaSatiri{QStringLiteral("I0001"), QStringLiteral("C1"), 3, 0, 1, QStringLiteral("S1"),
                                  QStringLiteral("C"), QStringLiteral("I"), 1, 100, 100, 0});
  }
  void cleanup() { v.reset(); }

  void faturaOkunur() {
    FaturaDetay f(v->db());
    f.Ac(QStringLiteral("F0001"), QStringLiteral("C1"));
    QVERIFY(f.bulundu());
    QCOMPARE(f.baslik().cariIsim, QStringLiteral("Örnek Oto"));
    QCOMPARE(f.baslik().araToplam, 1250.50 - 190.75);
    QCOMPARE(f.baslik().tarih, QDate(2026, 5, 10));
    QCOMPARE(f.koliAdedi(), QStringLiteral("3"));
    QCOMPARE(f.kargo(), QStringLiteral("Yurtiçi"));
    const ResultSet &s = f.satirlar();
    QCOMPARE(s.size(), 2);
    QCOMPARE(s.row(0).text(QStringLiteral("STOK_KODU")), QStringLiteral("S1"));
    QCOMPARE(s.row(0).text(QStringLiteral("STOK_ADI")), QStringLiteral("Fren balatası"));
    QCOMPARE(s.row(0).real(QStringLiteral("BRUT_TUTAR")), 1000.0);
    // The first discount is shown 100000 times what the ERP keeps.
    QCOMPARE(s.row(0).real(QStringLiteral("ISK1")), 25.0);
    QCOMPARE(s.row(1).real(QStringLiteral("ISK1")), 10.0);
  }

  // Kind 3 reads its lines as outgoing delivery-note lines.
  void irsaliyeSatirlari() {
    FaturaDetay f(v->db());
    f.Ac(QStringLiteral("I0001"), QStringLiteral("C1"));
    QCOMPARE(f.satirlar().size(), 1);
    QCOMPARE(f.satirlar().row(0).real(QStringLiteral("STHAR_GCMIK")), 1.0);
    QVERIFY(f.koliAdedi().isEmpty());
  }

  // Another customer's invoice number finds nothing: the window opens empty.
  void bulunamayan() {
    FaturaDetay f(v->db());
    f.Ac(QStringLiteral("F0001"), QStringLiteral("C2"));
    QVERIFY(!f.bulundu());
    QVERIFY(f.satirlar().isEmpty());
    QCOMPARE(f.baslik().fatirsNo, QString());
    TFrmFaturaDetay pencere(v->db(), QStringLiteral("YOK"), QStringLiteral("C1"), QStringLiteral("x"),
                            [](const Rapor &) {});
    QCOMPARE(pencere.kutu(QStringLiteral("edtNumara"))->text(), QString());
    QCOMPARE(pencere.model()->rowCount(), 0);
  }

  void pencereVeBaski() {
    QList<Rapor> raporlar;
    TFrmFaturaDetay pencere(v->db(), QStringLiteral("F0001"), QStringLiteral("C1"), QStringLiteral("Örnek Oto EK"),
                            [&raporlar](const Rapor &r) { raporlar << r; });
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Fatura Detay"));
    QCOMPARE(pencere.kutu(QStringLiteral("edtCariIsim"))->text(), QStringLiteral("Örnek Oto EK"));
    QCOMPARE(pencere.kutu(QStringLiteral("edtAraToplam"))->text(), QStringLiteral("1.059,75"));
    QCOMPARE(pencere.kutu(QStringLiteral("edtTipi"))->text(), QStringLiteral("Açık"));
    QCOMPARE(pencere.kutu(QStringLiteral("edtKargo"))->text(), QStringLiteral("Yurtiçi"));
    // The quantity of the lines (2 + 4), not their count; amounts in the amount format.
    QCOMPARE(pencere.kutu(QStringLiteral("edtTopMik"))->text(), QStringLiteral("6"));
    QCOMPARE(pencere.kutu(QStringLiteral("edtToplamTutar"))->text(), QStringLiteral("1.200,00"));
    QCOMPARE(pencere.kutu(QStringLiteral("edtGenelToplamOzet"))->text(), QStringLiteral("1.250,50"));
    QVERIFY(!pencere.chkKdvDahil()->isChecked());
    QCOMPARE(pencere.model()->rowCount(), 2);

    pencere.btnBasimYapClick();
    QCOMPARE(raporlar.size(), 1);
    const Rapor &r = raporlar.first();
    QCOMPARE(r.ozetMetni, QStringLiteral("YALNIZ : ") + TutarYazi(1250.50, 0));
    // Read back from the PDF: the title, the headings over the lines, every value whole,
    // the totals and the amount in words, and no code of the printing house in the footer.
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("fatura.pdf"));
    RaporYazici::pdfYaz(r, dosya);
    const QString yazi = pdfMetni(dosya);
    for (const char *parca : {"SATIŞ FATURASI", "Belge No : F0001", "Tarih : 10.05.2026", "Sayın : Örnek Oto EK",
                              "Stok Kodu Stok Adı Miktar İsk.1 İsk.2 İsk.3 İsk.4 Brüt Fiyat Brüt Tutar",
                              "S1 Fren balatası 2 25", "GENEL TOPLAM : 1.250,50", "İSKONTO %10 : 50,00", "Sayfa 1 / 1"})
      QVERIFY2(kelimelerSirayla(yazi, QString::fromUtf8(parca)), parca);
    QVERIFY(kelimelerSirayla(yazi, r.ozetMetni));
    for (const QStringList &satir : r.satirlar)
      for (const QString &deger : satir)
        QVERIFY2(kelimelerSirayla(yazi, deger), qPrintable(deger));
    QVERIFY(!yazi.contains(QStringLiteral("P09-FROI")));
    // Only the general discount the invoice has: no "İSKONTO %0" lines for the other two.
    QCOMPARE(yazi.count(QStringLiteral("İSKONTO %")), 1);
    // One VAT line per rate of the document's lines: 8 % of S1's 675,00 is 54,00; the
    // document's own VAT total stands, so its highest rate shows the rest of 190,75.
    QVERIFY(kelimelerSirayla(yazi, QStringLiteral("K.D.V. %8 : 54,00")));
    QVERIFY(kelimelerSirayla(yazi, QStringLiteral("K.D.V. %18 : 136,75")));
    QCOMPARE(yazi.count(QStringLiteral("K.D.V.")), 2);
  }
};

QTEST_MAIN(FaturaDetayTest)
#include "FaturaDetayTest.moc"
