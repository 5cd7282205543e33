/*
 * Keeps the full text apart from the shown text: each new text or resize cuts it again to the
 * current width, while the size hints ask for the full width and allow a squeeze to twelve average
 * characters.
 */
#include "ui/KisaltilanEtiket.h"

namespace {
// Room for a few letters and the ellipsis, so a squeezed label still says what it is.
constexpr int EnAzKarakter = 12;
} // namespace

KisaltilanEtiket::KisaltilanEtiket(QWidget *parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void KisaltilanEtiket::setTamMetin(const QString &metin) {
  tamMetin_ = metin;
  // The layout is told first, since the new text changes the width the label asks for.
  updateGeometry();
  kisalt();
}

QSize KisaltilanEtiket::sizeHint() const {
  const QMargins k = contentsMargins();
  return {fontMetrics().horizontalAdvance(tamMetin_) + k.left() + k.right() + 2 * margin(),
          QLabel::sizeHint().height()};
}

QSize KisaltilanEtiket::minimumSizeHint() const {
  const QMargins k = contentsMargins();
  return {fontMetrics().averageCharWidth() * EnAzKarakter + k.left() + k.right() + 2 * margin(),
          QLabel::minimumSizeHint().height()};
}

void KisaltilanEtiket::resizeEvent(QResizeEvent *olay) {
  QLabel::resizeEvent(olay);
  kisalt();
}

void KisaltilanEtiket::kisalt() {
  const QString gorunen = fontMetrics().elidedText(tamMetin_, Qt::ElideRight, contentsRect().width() - 2 * margin());
  setText(gorunen);
  // The hint holds the full text only when something was cut.
  setToolTip(gorunen == tamMetin_ ? QString() : tamMetin_);
}
