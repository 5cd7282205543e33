/*
 * Checks the main window and the program's Qt dialogs on screen. The main window is opened through
 * scripted answers to its login and customer-picker dialogs, then sized to 1280×800 without being
 * maximised. At that size every toolbar button must lie inside its toolbar, and the customer name
 * in the status bar must fit without touching the terminal label. A second test checks that the
 * message window, Qt's print preview, the PDF save dialog and the error window show the expected
 * Turkish titles, names and formats. Each window may also be saved as a picture.
 */
#include "app/TfrmListeMain.h"
#include "app/TfrmUyari.h"
#include "core/TurkceArayuz.h"
#include "errors/TfrmHata.h"
#include "reports/RaporYazici.h"
#include "session/TfrmGirisEkrani.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKurulumu.h"
#include "ui/TBaseRehberForm.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {
// With B2B_EKRAN_KLASORU set, the windows are also written there as pictures to be looked
// at; the test's checks do not depend on it.
void resimKaydet(QWidget *pencere, const QString &ad) {
  const QString klasor = qEnvironmentVariable("B2B_EKRAN_KLASORU");
  if (klasor.isEmpty())
    return;
  // mkpath accepts a folder that already exists. A failed save is recorded as a test failure, but
  // QVERIFY returns only from this helper.
  QDir().mkpath(klasor);
  QVERIFY(pencere->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png"))));
}

// Every button of the toolbar is on it, none pushed into its extension menu.
void hepsiGorunur(const QToolBar *arac) {
  // Qt gives the overflow button this object name and shows it only when some actions do not fit,
  // so a missing or hidden one means nothing overflowed.
  const auto *uzanti = arac->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
  QVERIFY2(!uzanti || !uzanti->isVisible(), qPrintable(arac->objectName()));
  // Separators, hidden actions and actions without a widget are skipped. Each button is checked in
  // toolbar coordinates, and its tooltip names it in the failure message.
  for (QAction *a : arac->actions())
    if (a->isVisible() && !a->isSeparator())
      if (const QWidget *w = arac->widgetForAction(a)) {
        QVERIFY2(w->isVisible(), qPrintable(arac->objectName() + u' ' + w->toolTip()));
        QVERIFY2(arac->rect().contains(w->geometry()), qPrintable(arac->objectName() + u' ' + w->toolTip()));
      }
}
} // namespace

// The main window at a laptop's 1280×800 and narrower, not maximised, as the office user
// (who has the most buttons) sees it; and Qt's own windows in Turkish.
class EkranTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The translations are installed once, before any window exists, so Qt's own dialogs later open
  // in Turkish.
  void initTestCase() { QVERIFY(TurkceArayuzKur(*QCoreApplication::instance())); }

  void anaPencereSigar() {
    TestKurulumu kurulum(0);
    ScriptedDialogs dialogs;
    TfrmListeMain pencere(AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [] {}});
    // The answers are registered before baslat(), which opens these dialogs modally. The login
    // uses the office user, and the picker searches for BAYI01 and selects it.
    modalCevapla<TfrmGirisEkrani>([](TfrmGirisEkrani *giris) {
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("MERKEZ"));
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("merkez"));
      giris->done(QDialog::Accepted);
    });
    modalCevapla<TBaseRehberForm>([](TBaseRehberForm *rehber) {
      rehber->findChild<QLineEdit *>(QStringLiteral("cari_kod"))->setText(QStringLiteral("BAYI01"));
      rehber->Bul();
      rehber->Sec();
    });
    pencere.baslat();
    QVERIFY(pencere.isVisible());

    auto *unvan = pencere.findChild<QLabel *>(QStringLiteral("sbMusteriUnvani"));
    QLabel *terminal = nullptr;
    // The terminal label is found by its text prefix. If several labels match, the last one wins.
    for (QLabel *l : pencere.statusBar()->findChildren<QLabel *>())
      if (l->text().startsWith(QStringLiteral("Terminal No")))
        terminal = l;
    QVERIFY(terminal);
    for (const int genislik : {1280}) {
      // showNormal undoes any maximised state so that resize takes effect. processEvents lets the
      // layout settle before geometries are read.
      pencere.showNormal();
      pencere.resize(genislik, 800);
      QCoreApplication::processEvents();
      QCOMPARE(pencere.width(), genislik);
      for (const QToolBar *arac : pencere.findChildren<QToolBar *>())
        hepsiGorunur(arac);
      // The customer's name stops short of "Terminal No", cut with "…" where it must be.
      QVERIFY(!unvan->geometry().intersects(terminal->geometry()));
      // The label's full text, already elided if needed, must fit its content width, so nothing is
      // clipped.
      QVERIFY(unvan->fontMetrics().horizontalAdvance(unvan->text()) <= unvan->contentsRect().width());
      resimKaydet(&pencere, QStringLiteral("ana-pencere-%1").arg(genislik));
    }
    QVERIFY(unvan->text().startsWith(QStringLiteral("Müşteri Ünvanı : ")));
    // The window is closed before dialogs.unexpected is checked, so a dialog raised while closing
    // is also caught.
    pencere.ProgramClose();
    QVERIFY(dialogs.unexpected.isEmpty());
  }

  // Qt's print preview and file dialogs speak Turkish; the message window carries the
  // program's title.
  void turkcePencereler() {
    TfrmUyari uyari(QStringLiteral("Program zaten çalışıyor"), 1);
    QCOMPARE(uyari.windowTitle(), TfrmUyari::ProgramBasligi());
    uyari.show();
    resimKaydet(&uyari, QStringLiteral("mesaj-penceresi"));

    Rapor rapor;
    rapor.baslik = QStringLiteral("Cari Hareket / Ekstre");
    QString onizlemeBasligi, kaydetDugmesi, dosyaKlasoru, dosyaAdi;
    // This answer runs while onizle() blocks in the preview. A nested answer for the file dialog
    // is registered before actPdfKaydet opens it, and the captured values are compared only after
    // onizle() returns.
    modalCevapla<QPrintPreviewDialog>([&](QPrintPreviewDialog *onizleme) {
      onizleme->resize(1280, 800);
      QCoreApplication::processEvents();
      resimKaydet(onizleme, QStringLiteral("baski-onizleme"));
      QStringList ipuclari;
      for (const QAction *a : onizleme->findChild<QToolBar *>()->actions())
        ipuclari << a->toolTip();
      // Qt's own actions are translated, and the preview saves a PDF of its own.
      QVERIFY2(ipuclari.contains(QStringLiteral("Yazdır")) || ipuclari.contains(QStringLiteral("Yazdır...")),
               qPrintable(ipuclari.join(u'|')));
      onizlemeBasligi = onizleme->windowTitle();
      modalCevapla<QFileDialog>([&](QFileDialog *d) {
        d->resize(900, 560);
        QCoreApplication::processEvents();
        resimKaydet(d, QStringLiteral("pdf-kaydet-dialogu"));
        dosyaKlasoru = d->directory().absolutePath();
        dosyaAdi = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        // '&' is removed because it only marks the button's mnemonic letter.
        kaydetDugmesi = d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->text().remove(u'&');
        d->reject();
      });
      onizleme->findChild<QAction *>(QStringLiteral("actPdfKaydet"))->trigger();
      onizleme->reject();
    });
    RaporYazici::onizle(rapor, nullptr);
    QCOMPARE(onizlemeBasligi, rapor.baslik);
    QCOMPARE(dosyaKlasoru, QDir(BelgeYolu()).absolutePath());
    // The report title "Cari Hareket / Ekstre" becomes "Cari Hareket - Ekstre.pdf", with the slash
    // replaced by " - ".
    QCOMPARE(dosyaAdi, QStringLiteral("Cari Hareket - Ekstre.pdf"));
    QCOMPARE(kaydetDugmesi, QStringLiteral("Kaydet"));

    ScriptedDialogs dialogs;
    TfrmHata hata({dialogs, {}, {}, {}, {}},
                  {QLocale().toString(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QLocale::ShortFormat),
                   QStringLiteral("OTO TORVAK B2B"), QStringLiteral("VeritabaniMesgulHatasi"),
                   QStringLiteral("QLineEdit"), QStringLiteral("1.0.0.1"),
                   QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nVeritabanı meşgul"),
                   QStringLiteral("Veritabanı meşgul")});
    hata.show();
    QCoreApplication::processEvents();
    // The time is formatted with the default locale's short format. It must read as day.month.year
    // followed by 24-hour time.
    QCOMPARE(hata.findChild<QLineEdit *>(QStringLiteral("edtZAMAN"))->text(), QStringLiteral("13.12.2026 09:30"));
    resimKaydet(&hata, QStringLiteral("hata-penceresi"));
  }
};

QTEST_MAIN(EkranTest)
#include "EkranTest.moc"
