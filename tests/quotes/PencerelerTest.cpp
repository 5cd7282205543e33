/*
 * Tests the quotation page, its add-line dialog and the list of earlier quotations together,
 * against the database that SepetOrtami sets up. Each test builds a Sayfa, which holds a salesman
 * user and a TfrmTeklif page wired to that environment's database, scripted dialogs and stock.
 * Modal windows are answered by a modalCevapla callback that is registered before the call that
 * opens them. Yes/no questions, such as the save confirmation, are answered in advance through
 * o.dialogs.answers.
 */
#include "basket/SepetOrtami.h"
#include "quotes/TfrmOncekiTeklifler.h"
#include "quotes/TfrmTeklif.h"
#include "quotes/TfrmTeklifEkle.h"
#include "support/ModalCevap.h"
#include "support/PdfMetni.h"
#include "ui/TListeModeli.h"

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Members are constructed in declaration order, so o and kullanici exist before sayfa, whose
// context is built from them.
struct Sayfa {
  SepetOrtami o;
  TProgramUser kullanici = SepetOrtami::plasiyer();
  TfrmTeklif sayfa{TeklifSayfasiBaglami{o.db(), kullanici, o.dialogs, o.stok, {}}};
};
} // namespace

class PencerelerTest : public QObject {
  Q_OBJECT

private slots:
  // "Teklife Ekle" with no quantity keeps the dialog open on the quantity; with one it
  // adds the line and the page shows it with its totals.
  void ekleVeToplamlar() {
    Sayfa s;
    modalCevapla<TfrmTeklifEkle>([](TfrmTeklifEkle *d) {
      QCOMPARE(d->lblStokKodu()->text(), QStringLiteral("ALTI"));
      QCOMPARE(d->lblStokDurum()->text(), QStringLiteral("Var"));
      QCOMPARE(d->numFiyat()->value(), 100.0);
      QVERIFY(d->btnEkle()->isDefault());
      // The quantity is still at its starting value here, so this first click must leave the
      // dialog open.
      d->btnEkle()->click();
      QVERIFY(d->isVisible());
      d->numMiktar()->setValue(2);
      d->numIskonto()->setValue(10);
      d->btnEkle()->click();
    });
    QVERIFY(s.sayfa.TeklifEkle(QStringLiteral("ALTI")));
    QCOMPARE(s.sayfa.model()->rowCount(), 1);
    QVERIFY(!s.sayfa.edtTeklifNo()->text().isEmpty());
    // The five total boxes in index order, for 2 × 100 less 10 %: gross 200, discount 20, subtotal
    // 180, VAT 36 (20 % of 180), grand total 216.
    const QStringList beklenen{QStringLiteral("200,00"), QStringLiteral("20,00"), QStringLiteral("180,00"),
                               QStringLiteral("36,00"), QStringLiteral("216,00")};
    for (int i = 0; i < 5; ++i)
      QCOMPARE(s.sayfa.toplamKutusu(i)->text(), beklenen[i]);
    const QModelIndex netFiyat =
        s.sayfa.model()->index(0, s.sayfa.model()->KolonSirasi(QStringLiteral("grdTeklifNetFiyat")));
    // The net unit price is 100 less 10 %, shown with three decimals.
    QCOMPARE(netFiyat.data().toString(), QStringLiteral("90,000"));

    // The double-click changes the line through the same dialog, pre-filled.
    modalCevapla<TfrmTeklifEkle>([](TfrmTeklifEkle *d) {
      QCOMPARE(d->numMiktar()->value(), 2);
      QCOMPARE(d->numIskonto()->value(), 10.0);
      d->numMiktar()->setValue(5);
      d->btnEkle()->click();
    });
    // MiktarDegistir works on the grid's current row, so the first line is selected beforehand.
    s.sayfa.grid()->setCurrentIndex(s.sayfa.model()->index(0, 0));
    s.sayfa.MiktarDegistir();
    QCOMPARE(s.sayfa.model()->Satir(0).real(QStringLiteral("miktar")), 5.0);
    // Five at 100 gives a gross of 500; the discount does not enter the first box.
    QCOMPARE(s.sayfa.toplamKutusu(0)->text(), QStringLiteral("500,00"));
  }

  void iptalDegistirmez() {
    Sayfa s;
    modalCevapla<TfrmTeklifEkle>([](TfrmTeklifEkle *d) {
      d->numMiktar()->setValue(3);
      d->btnIptal()->click();
    });
    // A cancelled dialog makes TeklifEkle return false and writes no quotation row.
    QVERIFY(!s.sayfa.TeklifEkle(QStringLiteral("TEK")));
    QCOMPARE(s.o.sayi(QStringLiteral("SELECT COUNT(*) FROM TB_TEKLIF")), 0);
  }

  // After saving, the page is empty and the quotation is listed as closed.
  void kaydetOncekiTekliflerdeGorunur() {
    Sayfa s;
    modalCevapla<TfrmTeklifEkle>([](TfrmTeklifEkle *d) {
      d->numMiktar()->setValue(1);
      d->btnEkle()->click();
    });
    s.sayfa.TeklifEkle(QStringLiteral("TEK"));
    // Answers the yes/no question that btnKaydetClick asks before it saves.
    s.o.dialogs.answers = {true};
    s.sayfa.btnKaydetClick();
    QCOMPARE(s.sayfa.model()->rowCount(), 0);
    QVERIFY(s.sayfa.edtTeklifNo()->text().isEmpty());
    QCOMPARE(s.sayfa.toplamKutusu(4)->text(), QStringLiteral("0,00"));

    TfrmOncekiTeklifler onceki(s.o.db(), {});
    onceki.Yukle();
    QCOMPARE(onceki.model()->rowCount(), 1);
    QCOMPARE(onceki.model()->Satir(0).text(QStringLiteral("DURUMU")), QStringLiteral("Kapalı"));
    QCOMPARE(onceki.detayModel()->rowCount(), 1);

    // The saved quotation prints again from the list, through the print preview.
    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(QStringLiteral("teklif.pdf"));
    // The preview is pointed at a PDF file and printed, then closed, so the printed text can be
    // read back.
    modalCevapla<QPrintPreviewDialog>([&pdf](QPrintPreviewDialog *onizleme) {
      onizleme->printer()->setOutputFormat(QPrinter::PdfFormat);
      onizleme->printer()->setOutputFileName(pdf);
      onizleme->findChild<QPrintPreviewWidget *>()->print();
      onizleme->reject();
    });
    onceki.btnTeklifYazdir()->click();
    QVERIFY(kelimelerSirayla(pdfMetni(pdf), QStringLiteral("TEKLİF NO %1").arg(onceki.SeciliTeklif())));

    // A filter that matches nothing empties the detail lines and leaves no quotation selected.
    onceki.edtFiltre()->setText(QStringLiteral("yok böyle bir şey"));
    QCOMPARE(onceki.detayModel()->rowCount(), 0);
    QCOMPARE(onceki.SeciliTeklif(), 0);

    // From the quotation page the list holds the current customer's quotations only.
    modalCevapla<QDialog>([](QDialog *pencere) {
      auto *liste = pencere->findChild<TfrmOncekiTeklifler *>();
      QVERIFY(liste);
      QCOMPARE(liste->model()->rowCount(), 1);
      QVERIFY(liste->btnTeklifYazdir()->isVisible());
      pencere->reject();
    });
    s.sayfa.btnOncekiTekliflerClick();
    // A list built with the code "M" does not see BAYI01's quotation.
    TfrmOncekiTeklifler baskasi(s.o.db(), {}, QStringLiteral("M"));
    baskasi.Yukle();
    QCOMPARE(baskasi.model()->rowCount(), 0);
  }
};

// QTEST_MAIN rather than the GUI-less form, because the widgets need a QApplication.
QTEST_MAIN(PencerelerTest)
#include "PencerelerTest.moc"
