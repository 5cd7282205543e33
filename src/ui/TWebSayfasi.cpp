#include "TWebSayfasi.h"

#include "MasaustuAdresi.h"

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
  gosterge_ = new QWebEngineView(this);
#else
  auto *bilgi = new QLabel(this);
  bilgi->setAlignment(Qt::AlignCenter);
  bilgi->setWordWrap(true);
  gosterge_ = bilgi;
#endif
  duzen->addWidget(gosterge_, 1);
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
  static_cast<QWebEngineView *>(gosterge_)->setUrl(adres);
#else
  const QUrl masaustu = MasaustuAdresi(adres);
  // An address may carry a key in its query (the payment page's does): the label names
  // the page only.
  static_cast<QLabel *>(gosterge_)->setText(
      QStringLiteral("Sayfa tarayıcınızda açıldı:\n%1")
          .arg(masaustu.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                   .toDisplayString(QUrl::PreferLocalFile)));
  acici_(masaustu);
#endif
}

void TWebSayfasi::Yazi(const QString &metin) {
  adres_ = QUrl();
#ifdef B2B_GOMULU_TARAYICI
  static_cast<QWebEngineView *>(gosterge_)->setHtml(QStringLiteral("<p>%1</p>").arg(metin.toHtmlEscaped()));
#else
  static_cast<QLabel *>(gosterge_)->setText(metin);
#endif
}
