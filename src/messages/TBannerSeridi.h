#pragma once

#include "messages/BannerDongusu.h"

#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

// A strip of rotating banner pictures (the top banner of the search page, the footer
// strip): the current item's picture fitted to the strip, "İleri" and "Geri", and a
// double-click that searches the advertised product or brand or opens the web link.
class TBannerSeridi : public QWidget {
  Q_OBJECT
public:
  // tekrar gives the repeat setting at each tick; the timer is the strip's own, stopped
  // while a double-click's action runs.
  TBannerSeridi(std::function<QVector<BannerOgesi>()> yukle, std::function<int()> tekrar, QTimer &zamanlayici,
                QWidget *parent = nullptr);

  // One tick of the strip's timer.
  void Tik();
  void Ileri();
  void Geri();
  // The double-click's action on the current item.
  void CiftTiklandi();

  const BannerDongusu &dongu() const { return dongu_; }
  // The picture as the strip shows it now.
  QPixmap gosterilen() const;

signals:
  void aramaIstendi(const QString &aramaText, const QString &marka);
  void baglantiIstendi(const QUrl &adres);

protected:
  void mouseDoubleClickEvent(QMouseEvent *olay) override;
  void resizeEvent(QResizeEvent *olay) override;

private:
  void goster();
  QPixmap sigdirilmis() const;

  BannerDongusu dongu_;
  std::function<int()> tekrar_;
  QTimer &zamanlayici_;
  QLabel *resim_;
  QPixmap pixmap_;
};
