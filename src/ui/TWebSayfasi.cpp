/*
 * Shows a page in one of two ways, picked when the build is compiled. With an embedded browser the
 * page goes into a web view. Otherwise the address goes to the desktop's browser through acici_,
 * and a centred label reports whether it opened. The constructor creates that one widget as
 * gosterge_, and Yukle and Yazi cast it back to the same type. adres_ holds the last address given
 * to Yukle, and Yazi clears it.
 */
#include "ui/TWebSayfasi.h"

#include "ui/MasaustuAdresi.h"

#include <QDesktopServices>
#include <QLabel>
#include <QVBoxLayout>

#ifdef B2B_GOMULU_TARAYICI
#include <QWebEngineView>
#endif

TWebSayfasi::TWebSayfasi(QWidget *parent)
    : QWidget(parent), acici_([](const QUrl &adres) { return QDesktopServices::openUrl(adres); }) {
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
  // A stretch of 1 lets the view or label fill the whole widget.
  duzen->addWidget(gosterge_, 1);
}

bool TWebSayfasi::GomuluTarayiciVar() {
#ifdef B2B_GOMULU_TARAYICI
  return true;
#else
  return false;
#endif
}

bool TWebSayfasi::Yukle(const QUrl &adres) {
  adres_ = adres;
#ifdef B2B_GOMULU_TARAYICI
  static_cast<QWebEngineView *>(gosterge_)->setUrl(adres);
  // The result is true as soon as the address is set, without waiting for the page to load.
  return true;
#else
  // The address is converted by MasaustuAdresi before opening, and the label shows that converted
  // address.
  const QUrl masaustu = MasaustuAdresi(adres);
  const bool acildi = MasaustundeAc(masaustu, acici_);
  // An address may carry a key in its query (the payment page's does): the label names
  // the page only, and says that it opened only once it did.
  static_cast<QLabel *>(gosterge_)->setText(
      (acildi ? QStringLiteral("Sayfa tarayıcınızda açıldı:\n%1")
              : QStringLiteral("Sayfa tarayıcınızda açılamadı:\n%1\n\nBilgisayarınızda varsayılan bir internet "
                               "tarayıcısı tanımlı olduğunu kontrol ediniz."))
          .arg(SorgusuzAdres(masaustu)));
  return acildi;
#endif
}

void TWebSayfasi::Yazi(const QString &metin) {
  adres_ = QUrl();
#ifdef B2B_GOMULU_TARAYICI
  // The text is HTML-escaped so that it shows literally inside the paragraph.
  static_cast<QWebEngineView *>(gosterge_)->setHtml(QStringLiteral("<p>%1</p>").arg(metin.toHtmlEscaped()));
#else
  static_cast<QLabel *>(gosterge_)->setText(metin);
#endif
}
