#include "TKayanYazi.h"

#include <QPainter>

TKayanYazi::TKayanYazi(std::function<QVector<YuruyenYazi>()> yukle, QWidget *parent)
    : QWidget(parent), dongu_(std::move(yukle)) {
  setObjectName(QStringLiteral("mrqYazi"));
  connect(&kaydirma_, &QTimer::timeout, this, &TKayanYazi::adim);
}

QSize TKayanYazi::sizeHint() const { return {200, fontMetrics().height() + 6}; }

void TKayanYazi::Tik(QTimer &zamanlayici, int tekrar, int hiz) {
  const std::optional<YuruyenYazi> yazi = dongu_.Tik(tekrar);
  kaydirma_.setInterval(std::max(1, hiz));
  if (!yazi)
    return;
  kaydirma_.stop();
  metin_ = yazi->yazi;
  setToolTip(metin_);
  konum_ = width();
  kaydirma_.start();
  update();
  // A text without a duration would make the timer fire continuously.
  zamanlayici.setInterval(std::max(1, yazi->sure) * 1000);
}

void TKayanYazi::adim() {
  const int genislik = fontMetrics().horizontalAdvance(metin_);
  konum_ = konum_ + genislik < 0 ? width() : konum_ - 1;
  update();
}

void TKayanYazi::paintEvent(QPaintEvent *) {
  QPainter boya(this);
  boya.drawText(QRect(konum_, 0, fontMetrics().horizontalAdvance(metin_) + 1, height()), Qt::AlignVCenter, metin_);
}
