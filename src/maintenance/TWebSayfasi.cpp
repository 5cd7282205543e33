/*
 * Shows a page either in an embedded browser, when built with B2B_GOMULU_TARAYICI, or by handing
 * it to the desktop's browser and leaving a label that says so. The constructor builds only one of
 * the two widgets, and Yukle records the address before showing it.
 */
#include "TWebSayfasi.h"

#include "Kataloglar.h"

#include <QDesktopServices>
#include <QLabel>
#include <QVBoxLayout>

#ifdef B2B_GOMULU_TARAYICI
#include <QWebEngineView>
#endif

TWebSayfasi::TWebSayfasi(QWidget *parent)
    : QWidget(parent), acici_([](const QUrl &adres) { QDesktopServices::openUrl(adres); }) {
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
#ifdef B2B_GOMULU_TARAYICI
  tarayici_ = new QWebEngineView(this);
  duzen->addWidget(tarayici_, 1);
#else
  lblBilgi_ = new QLabel(this);
  lblBilgi_->setObjectName(QStringLiteral("lblBilgi"));
  lblBilgi_->setAlignment(Qt::AlignCenter);
  lblBilgi_->setWordWrap(true);
  duzen->addWidget(lblBilgi_, 1);
#endif
}

bool TWebSayfasi::GomuluTarayiciVar() {
#ifdef B2B_GOMULU_TARAYICI
  return true;
#else
  return false;
#endif
}

void TWebSayfasi::Yukle(const QUrl &adres) {
  adres_ = adres;
#ifdef B2B_GOMULU_TARAYICI
  static_cast<QWebEngineView *>(tarayici_)->setUrl(adres);
#else
  // The label shows the address as given, while the opener receives the result of MasaustuAdresi.
  lblBilgi_->setText(QStringLiteral("Sayfa tarayıcınızda açıldı:\n%1").arg(adres.toDisplayString()));
  acici_(MasaustuAdresi(adres));
#endif
}
