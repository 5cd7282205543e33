#pragma once

#include "messages/YuruyenYazi.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// How fast and how long a scrolling text runs. The server's scroll delay (YAZIHIZI) was
// the pause between steps of a few pixels; its usual value, 120 ms, gives the readable
// 60 px/s. A smaller delay runs faster, a larger one slower, but never so slow that a
// long text takes minutes nor so fast that it cannot be read.
namespace KayanYaziHizi {
// Pixels per second for the scroll delay; no delay (0 or unset) is the usual speed.
double PikselHizi(int yaziHizi);
// One pass: the text comes in at the right edge and leaves at the left, in ms.
int GecisSuresiMs(int satirGenisligi, int metinGenisligi, double pikselHizi);
// A text stays at least its own duration and always for whole passes, so the next text
// starts only after the current one has run through completely.
int GosterimSuresiMs(int sureSaniye, int gecisMs);
} // namespace KayanYaziHizi

// The marquee line: the current scrolling text moving from right to left, its hint the
// same text. Its tick takes the next text of the rotation and sets the rotation timer to
// as long as that text needs.
class TKayanYazi : public QWidget {
  Q_OBJECT
public:
  TKayanYazi(std::function<QVector<YuruyenYazi>()> yukle, QWidget *parent = nullptr);

  // One tick of tmrYuruyenYazi; tekrar is the repeat setting, yaziHizi the server's
  // scroll delay.
  void Tik(QTimer &zamanlayici, int tekrar, int yaziHizi);

  QString metin() const { return metin_; }
  const YaziDongusu &dongu() const { return dongu_; }
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent *olay) override;

private:
  YaziDongusu dongu_;
  QString metin_;
  double pikselHizi_ = 60;
  // The position follows the clock rather than counting steps, so a busy moment that
  // delays a repaint never slows the text down or makes it overrun its time.
  QElapsedTimer gecen_;
  QTimer boyama_;
};
