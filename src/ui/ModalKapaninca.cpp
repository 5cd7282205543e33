#include "ui/ModalKapaninca.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// Watches one modal window until it hides or goes; then asks again, after the event that
// closed it is over, so that the work never runs inside the closing window's own loop.
class ModalBekcisi : public QObject {
public:
  ModalBekcisi(QWidget *modal, QObject *baglam, std::function<void()> is)
      : QObject(baglam), baglam_(baglam), is_(std::move(is)) {
    modal->installEventFilter(this);
    connect(modal, &QObject::destroyed, this, &ModalBekcisi::kapandi);
  }

  bool eventFilter(QObject *nesne, QEvent *olay) override {
    if (olay->type() == QEvent::Hide)
      kapandi();
    return QObject::eventFilter(nesne, olay);
  }

private:
  void kapandi() {
    if (bitti_)
      return;
    bitti_ = true;
    QTimer::singleShot(0, baglam_, [baglam = baglam_, is = std::move(is_)]() mutable {
      if (baglam)
        ModalKapaninca(baglam, std::move(is));
    });
    deleteLater();
  }

  QPointer<QObject> baglam_;
  std::function<void()> is_;
  bool bitti_ = false;
};
} // namespace

void ModalKapaninca(QObject *baglam, std::function<void()> is) {
  if (QWidget *modal = QApplication::activeModalWidget())
    new ModalBekcisi(modal, baglam, std::move(is));
  else
    is();
}
