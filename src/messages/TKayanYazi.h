#pragma once

#include "YuruyenYazi.h"

#include <QTimer>
#include <QWidget>

// The marquee line: the current scrolling text moving from right to left, its hint the
// same text. Its tick takes the next text of the rotation and sets the rotation timer to
// that text's duration.
class TKayanYazi : public QWidget {
  Q_OBJECT
public:
  TKayanYazi(std::function<QVector<YuruyenYazi>()> yukle, QWidget *parent = nullptr);

  // One tick of tmrYuruyenYazi; tekrar is the repeat setting, hiz the scroll delay in
  // milliseconds per step.
  void Tik(QTimer &zamanlayici, int tekrar, int hiz);

  QString metin() const { return metin_; }
  const YaziDongusu &dongu() const { return dongu_; }
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent *olay) override;

private:
  void adim();

  YaziDongusu dongu_;
  QString metin_;
  QTimer kaydirma_;
  int konum_ = 0;
};
