#include "support/ModalCevap.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace modal_detail {

namespace {
QString pencereAdi(const QWidget *pencere) {
  if (!pencere)
    return QStringLiteral("none");
  return QStringLiteral("%1 \"%2\"").arg(QLatin1String(pencere->metaObject()->className()), pencere->windowTitle());
}

QByteArray calisanTest() {
  return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
}

void kapat(QWidget *pencere) {
  if (auto *diyalog = qobject_cast<QDialog *>(pencere); diyalog && diyalog->isVisible())
    diyalog->reject();
  else if (pencere && pencere->isVisible())
    pencere->close();
}
} // namespace

void bekle(const char *beklenen, std::function<bool(QWidget *)> cevapla, int beklemeMs) {
  // The test (function and data row) that scheduled the answer: a wait that outlives it
  // stops, so it neither fails nor answers a window of a later test.
  const QByteArray test = calisanTest();
  auto *yoklayici = new QTimer(qApp);
  const QDeadlineTimer son(beklemeMs);
  QObject::connect(yoklayici, &QTimer::timeout, yoklayici,
                   [yoklayici, son, test, beklenen, cevapla = std::move(cevapla)]() mutable {
                     if (calisanTest() != test) {
                       yoklayici->deleteLater();
                       return;
                     }
                     QPointer<QWidget> etkin = QApplication::activeModalWidget();
                     if (etkin && cevapla(etkin)) {
                       yoklayici->deleteLater();
                       // A check that failed inside the answer left its window open.
                       if (QTest::currentTestFailed())
                         kapat(etkin);
                       return;
                     }
                     if (!son.hasExpired())
                       return;
                     yoklayici->deleteLater();
                     const QString mesaj =
                         QStringLiteral("The modal window %1 did not open; the modal window up is: %2")
                             .arg(QLatin1String(beklenen), pencereAdi(etkin));
                     QTest::qFail(qPrintable(mesaj), __FILE__, __LINE__);
                     kapat(etkin);
                   });
  yoklayici->start(0);
}

} // namespace modal_detail
