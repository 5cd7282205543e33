/*
 * A banner strip widget: BannerDongusu holds the items loaded through yukle and the current
 * position, Tik, Ileri and Geri move that position, and goster redraws the current item's picture
 * scaled to the label. The unscaled picture is kept in pixmap_ so that each resize scales it
 * afresh. A double-click looks up the current item's action and emits aramaIstendi or
 * baglantiIstendi, with the strip's timer stopped while the signal is handled. The timer belongs
 * to the caller and is only referenced here.
 */
#include "messages/TBannerSeridi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TBannerSeridi::TBannerSeridi(std::function<QVector<BannerOgesi>()> yukle, std::function<int()> tekrar,
                             QTimer &zamanlayici, QWidget *parent)
    : QWidget(parent), dongu_(std::move(yukle)), tekrar_(std::move(tekrar)), zamanlayici_(zamanlayici) {
  setToolTip(QStringLiteral("Detaylar için çift tıklayınız.."));
  auto *duzen = new QHBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  duzen->setSpacing(0);
  resim_ = new QLabel(this);
  resim_->setObjectName(QStringLiteral("resim"));
  resim_->setMinimumSize(1, 1);
  // Ignored size policy keeps a large picture from growing the label and the strip; the picture is
  // scaled to the label instead.
  resim_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  resim_->setAlignment(Qt::AlignCenter);
  // Double-clicks reach the strip through the picture.
  resim_->setAttribute(Qt::WA_TransparentForMouseEvents);
  duzen->addWidget(resim_, 1);

  auto *oklar = new QVBoxLayout;
  oklar->setContentsMargins(0, 0, 0, 0);
  const auto ok = [&](const QString &ad, const QString &ipucu, Qt::ArrowType yon, void (TBannerSeridi::*islem)()) {
    auto *d = new QToolButton(this);
    d->setObjectName(ad);
    d->setToolTip(ipucu);
    d->setArrowType(yon);
    d->setAutoRaise(true);
    connect(d, &QToolButton::clicked, this, islem);
    oklar->addWidget(d);
  };
  ok(QStringLiteral("btnIleri"), QStringLiteral("İleri"), Qt::RightArrow, &TBannerSeridi::Ileri);
  ok(QStringLiteral("btnGeri"), QStringLiteral("Geri"), Qt::LeftArrow, &TBannerSeridi::Geri);
  duzen->addLayout(oklar);
}

void TBannerSeridi::Tik() {
  // tekrar_ is asked at each tick, so the repeat setting current at that moment is used.
  dongu_.Tik(tekrar_());
  goster();
}

void TBannerSeridi::Ileri() {
  dongu_.Ileri();
  goster();
}

void TBannerSeridi::Geri() {
  dongu_.Geri();
  goster();
}

void TBannerSeridi::goster() {
  // Cleared first, so no current item or an unreadable picture leaves nothing of the previous
  // picture.
  pixmap_ = QPixmap();
  // A picture that cannot be read leaves the strip empty until the next one.
  if (const BannerOgesi *oge = dongu_.mevcut())
    pixmap_.loadFromData(oge->resim);
  resim_->setPixmap(sigdirilmis());
}

// The picture as large as the strip allows without distorting it (a circle stays a
// circle); the strip's background shows beside it.
QPixmap TBannerSeridi::sigdirilmis() const {
  if (pixmap_.isNull() || resim_->width() <= 0 || resim_->height() <= 0)
    return {};
  // A 1200x300 picture in an 800x90 strip becomes 360x90: height decides, and width keeps the 4:1
  // ratio.
  return pixmap_.scaled(resim_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void TBannerSeridi::resizeEvent(QResizeEvent *olay) {
  QWidget::resizeEvent(olay);
  // Rescaled from the unscaled pixmap_, not from the picture shown, so growing the strip loses no
  // quality.
  resim_->setPixmap(sigdirilmis());
}

QPixmap TBannerSeridi::gosterilen() const { return resim_->pixmap(); }

void TBannerSeridi::mouseDoubleClickEvent(QMouseEvent *olay) {
  QWidget::mouseDoubleClickEvent(olay);
  CiftTiklandi();
}

void TBannerSeridi::CiftTiklandi() {
  const BannerOgesi *oge = dongu_.mevcut();
  if (!oge)
    return;
  // The rotation waits while the action runs, so the item cannot change under it.
  const bool calisiyor = zamanlayici_.isActive();
  zamanlayici_.stop();
  // A strip whose timer was not running is left stopped after the action.
  const auto devam = qScopeGuard([&] {
    if (calisiyor)
      zamanlayici_.start();
  });
  const BannerEylemi eylem = BannerEylemiBul(*oge);
  // Any other action kind does nothing.
  if (eylem.tur == BannerEylemi::Arama)
    emit aramaIstendi(eylem.aramaText, eylem.marka);
  else if (eylem.tur == BannerEylemi::Baglanti)
    emit baglantiIstendi(eylem.adres);
}
