#pragma once

#include <QLabel>

// A one-line label that takes the room its layout gives it and never more than it has: a
// text longer than that ends in "…" and shows in full as the label's hint. A plain label
// wants its whole text's width, and where the window is narrower than that it is drawn
// over its neighbours.
class KisaltilanEtiket : public QLabel {
  Q_OBJECT
public:
  explicit KisaltilanEtiket(QWidget *parent = nullptr);

  void setTamMetin(const QString &metin);
  QString tamMetin() const { return tamMetin_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void resizeEvent(QResizeEvent *olay) override;

private:
  void kisalt();

  QString tamMetin_;
};
