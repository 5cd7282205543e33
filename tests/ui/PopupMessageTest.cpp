/*
 * Checks the popup warning made by PopupMessage: its labels, window flags and bottom-right
 * placement, the timed fade in, wait and fade out, the way it frees itself, and the signal sent
 * when its message is clicked. The fade test calls tik directly instead of waiting on a timer, and
 * reads asama and tikAraligi before each step.
 */
#include "ui/TfrmPopupMessage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

class PopupMessageTest : public QObject {
  Q_OBJECT

  static void silinenleriSil() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // The window keeps its opacity in 256 levels.
  static bool opaklik(const QWidget *pencere, double beklenen) {
    // With 256 levels one step is about 0.0039, so a tolerance of 0.005 absorbs the rounding but
    // would still catch an error of a tenth.
    return qAbs(pencere->windowOpacity() - beklenen) < 0.005;
  }

private slots:
  void gorunum() {
    QPointer<TfrmPopupMessage> uyari = PopupMessage(QStringLiteral("3 yeni sipariş onay bekliyor."), 3);
    // The count passed as the second argument appears in parentheses in the title.
    QCOMPARE(uyari->findChild<QLabel *>(QStringLiteral("baslik"))->text(), QStringLiteral("Uyari (3)"));
    QCOMPARE(uyari->findChild<QLabel *>(QStringLiteral("mesaj"))->text(),
             QStringLiteral("3 yeni sipariş onay bekliyor."));
    QVERIFY(!uyari->findChild<QLabel *>(QStringLiteral("resim"))->pixmap().isNull());
    QVERIFY(uyari->isVisible());
    QVERIFY(uyari->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(uyari->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The frame's bottom-right corner lies exactly on that of the primary screen's available area.
    QCOMPARE(uyari->frameGeometry().bottomRight(), QGuiApplication::primaryScreen()->availableGeometry().bottomRight());
    delete uyari;
  }

  // Fades in every 25 ms in ten steps, stays 3000 ms, fades out every 50 ms in ten steps
  // and frees itself.
  void solmaVeKendiniSilme() {
    QPointer<TfrmPopupMessage> uyari = PopupMessage(QStringLiteral("Uyarı"), 1);
    QVERIFY(opaklik(uyari, 0.0));
    for (int adim = 1; adim <= 10; ++adim) {
      QCOMPARE(uyari->asama(), TfrmPopupMessage::Asama::GirisSolmasi);
      QCOMPARE(uyari->tikAraligi(), 25);
      uyari->tik();
      QVERIFY(opaklik(uyari, adim / 10.0));
    }
    QCOMPARE(uyari->asama(), TfrmPopupMessage::Asama::Bekleme);
    QCOMPARE(uyari->tikAraligi(), 3000);
    // The tick that ends the wait leaves the opacity at full; only the ticks after it fade the
    // window out.
    uyari->tik();
    QVERIFY(opaklik(uyari, 1.0));
    for (int adim = 1; adim <= 10; ++adim) {
      QCOMPARE(uyari->asama(), TfrmPopupMessage::Asama::CikisSolmasi);
      QCOMPARE(uyari->tikAraligi(), 50);
      uyari->tik();
      QVERIFY(opaklik(uyari, (10 - adim) / 10.0));
    }
    QCOMPARE(uyari->asama(), TfrmPopupMessage::Asama::Bitti);
    QVERIFY(!uyari->isVisible());
    silinenleriSil();
    QVERIFY(uyari.isNull());
  }

  void tiklama() {
    QPointer<TfrmPopupMessage> uyari = PopupMessage(QStringLiteral("Uyarı"), 1);
    QSignalSpy tiklandi(uyari.data(), &TfrmPopupMessage::UyariTiklandi);
    // A click on the message label counts as a click on the warning and emits the signal once.
    QTest::mouseClick(uyari->findChild<QLabel *>(QStringLiteral("mesaj")), Qt::LeftButton);
    QCOMPARE(tiklandi.count(), 1);
    delete uyari;
  }
};

QTEST_MAIN(PopupMessageTest)
#include "PopupMessageTest.moc"
