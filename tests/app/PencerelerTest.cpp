/*
 * Tests the program's small windows. It covers TfrmSorgu's answer for each way it can close,
 * TfrmUyari's image by type and its copy button, and where PencereDialogs places messages and what
 * title they get. It also checks TfrmTusBilgi's width and key lists, SiparisUyarisi's desktop
 * popup and click signal, and TfrmCalculator driven from the keyboard. Wherever a window is shown
 * modally, modalCevapla is given its answer before the call that opens the window, because that
 * call returns only once the window has closed.
 */
#include "app/PencereDialogs.h"
#include "app/SiparisUyarisi.h"
#include "app/TfrmCalculator.h"
#include "app/TfrmSorgu.h"
#include "app/TfrmTusBilgi.h"
#include "app/TfrmUyari.h"
#include "support/ModalCevap.h"
#include "ui/TfrmPopupMessage.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class PencerelerTest : public QObject {
  Q_OBJECT

  enum Kapanis { EvetTiklandi, EnterBasildi, HayirTiklandi, EscBasildi, PencereKapatildi };

private slots:
  // These are the five ways a confirmation can close. Only Evet and Enter give true; Enter does so
  // because Evet is the default button.
  void sorgu_data() {
    QTest::addColumn<int>("kapanis");
    QTest::addColumn<bool>("sonuc");
    QTest::newRow("Evet") << int(EvetTiklandi) << true;
    QTest::newRow("Enter: Evet varsayılan") << int(EnterBasildi) << true;
    QTest::newRow("Hayır") << int(HayirTiklandi) << false;
    QTest::newRow("Esc") << int(EscBasildi) << false;
    QTest::newRow("başlık çubuğundan kapatma") << int(PencereKapatildi) << false;
  }
  void sorgu() {
    QFETCH(int, kapanis);
    QFETCH(bool, sonuc);
    // The title is "Onay" whatever question the window asks.
    TfrmSorgu pencere(QStringLiteral("Programdan çıkılacak eminmisiniz?."));
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Onay"));
    // The callback ignores its argument and acts on pencere directly, the same object that sor()
    // shows.
    modalCevapla<TfrmSorgu>([&](TfrmSorgu *) {
      switch (Kapanis(kapanis)) {
      case EvetTiklandi:
        pencere.findChild<QPushButton *>(QStringLiteral("evet"))->click();
        break;
      case EnterBasildi:
        QTest::keyClick(&pencere, Qt::Key_Return);
        break;
      case HayirTiklandi:
        pencere.findChild<QPushButton *>(QStringLiteral("hayir"))->click();
        break;
      case EscBasildi:
        QTest::keyClick(&pencere, Qt::Key_Escape);
        break;
      case PencereKapatildi:
        pencere.close();
        break;
      }
    });
    QCOMPARE(pencere.sor(), sonuc);
  }

  // Types 0 to 2 map to resource images; any other value, negative included, gives no image
  // source.
  void uyariResmi_data() {
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("resim");
    QTest::newRow("bilgi") << 0 << QStringLiteral(":/app/bilgi.svg");
    QTest::newRow("dikkat") << 1 << QStringLiteral(":/app/dikkat.svg");
    QTest::newRow("uyarı") << 2 << QStringLiteral(":/app/uyari.svg");
    QTest::newRow("bilinmeyen tür") << 3 << QString();
    QTest::newRow("eksi") << -1 << QString();
  }
  void uyariResmi() {
    QFETCH(int, tur);
    QFETCH(QString, resim);
    TfrmUyari pencere(QStringLiteral("Program zaten çalışıyor"), tur);
    QCOMPARE(pencere.resimKaynagi(), resim);
    const QLabel *resimEtiketi = pencere.findChild<QLabel *>(QStringLiteral("resim"));
    // The label's pixmap is null exactly when there is no image source, so no broken image is
    // shown.
    QCOMPARE(resimEtiketi->pixmap().isNull(), resim.isEmpty());
  }

  void uyariMetniKopyalanirVeEnterKapatir() {
    const QString metin = QStringLiteral("Sepetinizde ürün bulunmaktadır.");
    TfrmUyari pencere(metin, 1);
    // The clipboard is cleared first so that leftover text cannot make the comparison pass.
    QApplication::clipboard()->clear();
    pencere.findChild<QToolButton *>(QStringLiteral("kopyala"))->click();
    QCOMPARE(QApplication::clipboard()->text(), metin);

    // Enter closes the alert as accepted.
    modalCevapla<TfrmUyari>([](TfrmUyari *p) { QTest::keyClick(p, Qt::Key_Return); });
    QCOMPARE(pencere.exec(), int(QDialog::Accepted));
  }

  // A message or question asked for while a modal window is up (the order window during
  // its posting) stands over that window, not the main window behind it, so that closing
  // it hands the focus back to the window the user works in. Its title is the main
  // window's; without one, the program's own, never the executable's name.
  void mesajCalisilanPencereninUstunde() {
    // ana stands for the main window: it is the dialogs' owner and the source of the message
    // title.
    QWidget ana;
    ana.setWindowTitle(QStringLiteral("OTO TORVAK B2B"));
    PencereDialogs dialogs(&ana);
    QDialog detay(&ana);
    QList<QWidget *> ustler;
    QStringList basliklar;
    // The zero-delay timer runs only after detay.exec() has started its loop, so both requests are
    // made while detay is the open modal window.
    QTimer::singleShot(0, &detay, [&] {
      modalCevapla<TfrmUyari>([&](TfrmUyari *p) {
        ustler << p->parentWidget();
        basliklar << p->windowTitle();
        p->accept();
      });
      dialogs.MesajGoster(QStringLiteral("Sipariş aktarıldı"), 0);
      modalCevapla<TfrmSorgu>([&](TfrmSorgu *p) {
        ustler << p->parentWidget();
        p->accept();
      });
      QVERIFY(dialogs.OnayAl(QStringLiteral("Devam edilsin mi?")));
      detay.accept();
    });
    detay.exec();
    // Both the message and the question must be parented to detay, not to ana.
    QCOMPARE(ustler, (QList<QWidget *>{&detay, &detay}));
    QCOMPARE(basliklar, QStringList{QStringLiteral("OTO TORVAK B2B")});

    // With no modal window open, the message falls back to ana as its parent.
    modalCevapla<TfrmUyari>([&](TfrmUyari *p) {
      ustler << p->parentWidget();
      basliklar << p->windowTitle();
      p->accept();
    });
    dialogs.MesajGoster(QStringLiteral("x"), 0);
    QCOMPARE(ustler.last(), &ana);
    modalCevapla<TfrmUyari>([&](TfrmUyari *p) {
      basliklar << p->windowTitle();
      p->accept();
    });
    // With no main window at all, the title comes from the program's own name.
    PencereDialogs(nullptr).MesajGoster(QStringLiteral("Program zaten çalışıyor"), 1);
    QCOMPARE(basliklar.last(), QStringLiteral("B2B Sipariş"));
  }

  // The customer window is 235 wide; the salesperson's is 541 wide and adds a second key list.
  void tusBilgisi_data() {
    QTest::addColumn<bool>("plasiyer");
    QTest::addColumn<int>("genislik");
    QTest::newRow("müşteri") << false << 235;
    QTest::newRow("plasiyer") << true << 541;
  }
  void tusBilgisi() {
    QFETCH(bool, plasiyer);
    QFETCH(int, genislik);
    TfrmTusBilgi pencere(plasiyer);
    QCOMPARE(pencere.width(), genislik);
    const auto *musteri = pencere.findChild<QPlainTextEdit *>(QStringLiteral("musteriTuslari"));
    QVERIFY(musteri->isReadOnly());
    QVERIFY(musteri->toPlainText().contains(QStringLiteral("Ctrl + H : Hesap Makinası")));
    const auto *plasiyerTuslari = pencere.findChild<QPlainTextEdit *>(QStringLiteral("plasiyerTuslari"));
    // The salesperson key list must exist exactly when the window was built for a salesperson.
    QCOMPARE(plasiyerTuslari != nullptr, plasiyer);
    if (plasiyer)
      QVERIFY(plasiyerTuslari->toPlainText().contains(QStringLiteral("Ctrl + 1 : Müşteri Değiştirme Rehberi")));
  }

  // The new-order alert: the sound is in the program, a machine without sound output
  // plays nothing and goes on, and a click on the desktop alert is reported.
  void siparisUyarisi() {
    // The sound is compiled into the resources, so playing it needs no file on disk.
    QVERIFY(QFile::exists(QStringLiteral(":/ses/SES_WAV")));
    QWidget pencere;
    auto *uyari = new SiparisUyarisi(&pencere);
    QSignalSpy tiklamalar(uyari, &SiparisUyarisi::uyariTiklandi);
    // The first call, with its second flag false, must add no TfrmPopupMessage; the next call,
    // with the flags swapped, must add exactly one.
    uyari->goster({true, false, QStringLiteral("BAYI01 Kuzey Oto"), 2});
    QVERIFY(pencere.findChildren<TfrmPopupMessage *>().isEmpty());

    uyari->goster({false, true, QStringLiteral("BAYI01 Kuzey Oto"), 2});
    const auto uyarilar = pencere.findChildren<TfrmPopupMessage *>();
    QCOMPARE(uyarilar.size(), 1);
    QStringList metinler;
    // All label texts are gathered, so the check does not depend on which label holds the dealer
    // name.
    for (QLabel *etiket : uyarilar.first()->findChildren<QLabel *>())
      metinler.append(etiket->text());
    QVERIFY(metinler.contains(QStringLiteral("BAYI01 Kuzey Oto")));
    // One left click on the popup emits uyariTiklandi once.
    QTest::mouseClick(uyarilar.first(), Qt::LeftButton);
    QCOMPARE(tiklamalar.size(), 1);
  }

  void hesapMakinesiKlavyedenCalisirEscKapatir() {
    TfrmCalculator pencere;
    // The window must be exposed before keyboard events reach it. The keys type 12,5*2 and Enter,
    // which gives 25; Esc then hides the window.
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QTest::keyClicks(&pencere, QStringLiteral("12,5*2"));
    QTest::keyClick(&pencere, Qt::Key_Return);
    QCOMPARE(pencere.ekran(), QStringLiteral("25"));
    QTest::keyClick(&pencere, Qt::Key_Escape);
    QVERIFY(!pencere.isVisible());
  }
};

QTEST_MAIN(PencerelerTest)
#include "PencerelerTest.moc"
