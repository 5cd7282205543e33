/*
 * Drives the main window end to end. Each modalCevapla handler is registered before the call that
 * opens its dialog: login, then customer choice, then one add-to-quote dialog per part. The search
 * page finds priced parts, each is added to the quote, and the quote page is reloaded, totalled
 * and written as a PDF. ScriptedDialogs collects any message the script did not answer, and this
 * is checked to be empty after the window closes.
 */
#include "app/TfrmListeMain.h"
#include "catalogue/TfrmArama.h"
#include "db/Statement.h"
#include "quotes/TfrmTeklif.h"
#include "quotes/TfrmTeklifEkle.h"
#include "session/TfrmGirisEkrani.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKurulumu.h"
#include "ui/TBaseRehberForm.h"
#include "ui/TListeModeli.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

// A salesman quotes two parts found in the search for his customer and prints the
// quotation to a PDF file.
class TeklifYolculuguTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void plasiyerIkiParcaTeklifEderVeYazdirir() {
    TestKurulumu kurulum(0);
    ScriptedDialogs dialogs;
    TfrmListeMain pencere(AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [] {}});
    modalCevapla<TfrmGirisEkrani>([](TfrmGirisEkrani *giris) {
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("PLS02"));
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("plasiyer2"));
      giris->done(QDialog::Accepted);
    });
    // The customer guide searches for BAYI02 first, so that Sec has a found row to pick.
    modalCevapla<TBaseRehberForm>([](TBaseRehberForm *rehber) {
      rehber->findChild<QLineEdit *>(QStringLiteral("cari_kod"))->setText(QStringLiteral("BAYI02"));
      rehber->Bul();
      rehber->Sec();
    });
    // baslat opens the login and customer dialogs answered above, so both handlers must already be
    // registered.
    pencere.baslat();
    QVERIFY(pencere.isVisible());

    TfrmArama &arama = pencere.aramaSayfasi();
    arama.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->setText(QStringLiteral("BALATA"));
    arama.Bul();
    const ResultSet &bulunan = arama.Sonuc().Sonuc();
    QStringList kodlar;
    // Takes the first two rows that have a positive list price and skips unpriced parts. The
    // QCOMPARE below fails if the search gives fewer than two.
    for (int i = 0; i < bulunan.size() && kodlar.size() < 2; ++i)
      if (bulunan.row(i).real(QStringLiteral("liste_fiat")) > 0)
        kodlar.append(bulunan.row(i).text(QStringLiteral("stok_kodu")));
    QCOMPARE(kodlar.size(), 2);

    // "Teklif Ekle" of the search grid, once per part; the status bar says each went in.
    for (const QString &kod : kodlar) {
      // A new handler is registered on every pass, because each emit opens its own add dialog;
      // each part goes in with quantity 3.
      modalCevapla<TfrmTeklifEkle>([](TfrmTeklifEkle *ekle) {
        ekle->numMiktar()->setValue(3);
        ekle->btnEkle()->click();
      });
      emit arama.teklifEkle(kod);
      QCOMPARE(pencere.statusBar()->currentMessage(), kod + QStringLiteral(" teklife eklendi."));
    }
    auto *teklif = pencere.findChild<TfrmTeklif *>();
    QVERIFY(teklif);
    // Yukle reloads the quote, so the row count and totals include both additions.
    teklif->Yukle();
    QCOMPARE(teklif->model()->rowCount(), 2);
    QVERIFY(teklif->islemler().Toplamlar().genelToplam > 0);

    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("teklif.pdf"));
    teklif->PdfYaz(dosya);
    QFile pdf(dosya);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
    // The window closes before the unexpected list is checked, so any message raised while closing
    // is also counted.
    pencere.ProgramClose();
    QVERIFY(dialogs.unexpected.isEmpty());
  }
};

QTEST_MAIN(TeklifYolculuguTest)
#include "TeklifYolculuguTest.moc"
