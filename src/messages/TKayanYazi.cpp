/*
 * Draws a scrolling text line: YaziDongusu chooses the next text at each tick of the rotation
 * timer, and KayanYaziHizi turns the server's settings into a speed and a showing time. Tik sets
 * the text, the speed and the rotation timer's interval, then restarts the clock and the 33 ms
 * repaint timer. paintEvent places the text from the time since that restart, not from a count of
 * steps.
 */
#include "messages/TKayanYazi.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr double OlaganHiz = 60;
constexpr int OlaganGecikme = 120;
constexpr double EnYavas = 30;
constexpr double EnHizli = 120;
// About 30 pictures a second: smooth to the eye, cheap for the machine.
constexpr int BoyamaAraligiMs = 33;
} // namespace

double KayanYaziHizi::PikselHizi(int yaziHizi) {
  if (yaziHizi <= 0)
    return OlaganHiz;
  // A delay of 60 ms gives 60 * 120 / 60 = 120 px/s; 240 ms gives 30; 10 ms would give 720 and is
  // held at 120.
  return std::clamp(OlaganHiz * OlaganGecikme / yaziHizi, EnYavas, EnHizli);
}

int KayanYaziHizi::GecisSuresiMs(int satirGenisligi, int metinGenisligi, double pikselHizi) {
  // Even an empty line takes a moment, so the rotation never spins.
  return std::max(1000, int(std::ceil((satirGenisligi + metinGenisligi) * 1000.0 / pikselHizi)));
}

int KayanYaziHizi::GosterimSuresiMs(int sureSaniye, int gecisMs) {
  // 45 s with 20000 ms passes gives ceil(2.25) = 3 passes, so 60000 ms; a negative duration counts
  // as 0 and still gets one pass.
  const int gecisler = std::max(1, int(std::ceil(std::max(0, sureSaniye) * 1000.0 / gecisMs)));
  return gecisler * gecisMs;
}

TKayanYazi::TKayanYazi(std::function<QVector<YuruyenYazi>()> yukle, QWidget *parent)
    : QWidget(parent), dongu_(std::move(yukle)) {
  setObjectName(QStringLiteral("mrqYazi"));
  boyama_.setInterval(BoyamaAraligiMs);
  connect(&boyama_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

QSize TKayanYazi::sizeHint() const { return {200, fontMetrics().height() + 6}; }

void TKayanYazi::Tik(QTimer &zamanlayici, int tekrar, int yaziHizi) {
  const std::optional<YuruyenYazi> yazi = dongu_.Tik(tekrar);
  // With no text the current text, speed and timer interval stay as they were.
  if (!yazi)
    return;
  metin_ = yazi->yazi;
  setToolTip(metin_);
  pikselHizi_ = KayanYaziHizi::PikselHizi(yaziHizi);
  const int gecis = KayanYaziHizi::GecisSuresiMs(width(), fontMetrics().horizontalAdvance(metin_), pikselHizi_);
  zamanlayici.setInterval(KayanYaziHizi::GosterimSuresiMs(yazi->sure, gecis));
  gecen_.start();
  boyama_.start();
  update();
}

void TKayanYazi::paintEvent(QPaintEvent *) {
  if (!gecen_.isValid())
    return;
  const int metinGenisligi = fontMetrics().horizontalAdvance(metin_);
  const double yol = width() + metinGenisligi;
  // The modulo wraps the position so the text enters again at the right edge after each pass; at
  // least 1.0 keeps the divisor above zero.
  const double gidilen = std::fmod(gecen_.elapsed() * pikselHizi_ / 1000.0, std::max(1.0, yol));
  QPainter boya(this);
  boya.drawText(QRectF(width() - gidilen, 0, metinGenisligi + 1, height()), Qt::AlignVCenter, metin_);
}
