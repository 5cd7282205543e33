#include "ui/AracSatiri.h"

#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>

namespace {
// Watches the window's width and the toolbars' own (a button shown after the login
// widens its toolbar without the window changing).
class AracSatiriBekcisi : public QObject {
public:
  AracSatiriBekcisi(QMainWindow &pencere, QToolBar &ilk, QToolBar &ikinci)
      : QObject(&pencere), pencere_(&pencere), ilk_(&ilk), ikinci_(&ikinci) {
    pencere.installEventFilter(this);
    ilk.installEventFilter(this);
    ikinci.installEventFilter(this);
    yerlestir();
  }

  bool eventFilter(QObject *nesne, QEvent *olay) override {
    if (olay->type() == QEvent::Resize || olay->type() == QEvent::LayoutRequest || olay->type() == QEvent::Show)
      yerlestir();
    return QObject::eventFilter(nesne, olay);
  }

private:
  void yerlestir() {
    if (!pencere_ || !ilk_ || !ikinci_)
      return;
    // The toolbars' hints are their whole length, whatever room they have now, so the
    // choice does not swing between the two.
    const int gereken = ilk_->sizeHint().width() + ikinci_->sizeHint().width();
    const bool ayri = gereken > pencere_->width();
    if (ayri == pencere_->toolBarBreak(ikinci_))
      return;
    if (ayri)
      pencere_->insertToolBarBreak(ikinci_);
    else
      pencere_->removeToolBarBreak(ikinci_);
  }

  QPointer<QMainWindow> pencere_;
  QPointer<QToolBar> ilk_;
  QPointer<QToolBar> ikinci_;
};
} // namespace

void AracSatiriniSigdir(QMainWindow &pencere, QToolBar &ilk, QToolBar &ikinci) {
  new AracSatiriBekcisi(pencere, ilk, ikinci);
}
