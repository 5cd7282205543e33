// The main window's part of the distributor's messages and of the error window: kept apart
// from the frame's own file, which every page's wiring touches.
#include "app/TfrmListeMain.h"

#include "catalogue/TfrmArama.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "errors/EpostaAyarlari.h"
#include "errors/TfrmHata.h"
#include "messages/IstekSikayet.h"
#include "messages/Reklamlar.h"
#include "messages/TBannerSeridi.h"
#include "messages/TKayanYazi.h"
#include "messages/TfrmBildirim.h"
#include "messages/TumMesajlar.h"
#include "messages/YuruyenYazi.h"
#include "ui/MasaustuAdresi.h"
#include "ui/ModalKapaninca.h"

#include <QApplication>
#include <QIcon>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Height in pixels of the footer strip; the top banner's height of 90 is set inline.
constexpr int FooterYuksekligi = 54;
} // namespace

// Builds the message parts once: the advertisement notices, the two banner strips, the scrolling
// text, their timer connections and two toolbar buttons. Nothing is started here; MesajlariBaslat
// shows and starts these parts later, so it depends on this having run first.
void TfrmListeMain::MesajlariKur() {
  // The callback shows each advertisement handed to it in a modal notice window that lives on the
  // stack and is closed before the callback returns.
  reklamGosterici_ = std::make_unique<ReklamGosterici>(veri_->dbSirket, kullanici_, [this](const Reklam &reklam) {
    TfrmBildirim pencere(ayarlar_->Company, reklam, this);
    pencere.exec();
  });
  // A notice never comes up over a window the user is working in (a print preview, a
  // question, another notice): its timer stands still until the last modal window has
  // closed, and the tick runs then (the tick starts its timer again).
  const auto bekleyerek = [this](QTimer *zamanlayici, std::function<void()> tik) {
    connect(zamanlayici, &QTimer::timeout, this, [this, zamanlayici, tik = std::move(tik)] {
      // Stopping before the wait keeps another timeout from queuing up while a modal window is
      // still open.
      zamanlayici->stop();
      ModalKapaninca(this, [this, tik] {
        // If the window closed during the wait, kapandi_ is set and the tick is skipped, so no
        // notice opens over a closing program.
        if (!kapandi_)
          tik();
      });
    });
  };
  bekleyerek(tmrReklam_, [this] { reklamGosterici_->tmrReklamTimer(*tmrReklam_); });
  // Both advertisement timers go through the same wait; the second one is also passed the current
  // MessageTime setting.
  bekleyerek(tmrReklam2_, [this] { reklamGosterici_->tmrReklam2Timer(*tmrReklam2_, ayar_.MessageTime); });

  // The setting is read at each call, so a change to BannerTekrar made after the strips are built
  // still applies.
  const auto bannerTekrar = [this] { return ayar_.BannerTekrar; };
  // The top banner is placed on the search page and stays hidden until MesajlariBaslat shows it.
  // It fetches its content with the ap_GetBanner procedure on the company connection.
  ustBanner_ = new TBannerSeridi([this] { return BannerGetir(veri_->dbSirket, QStringLiteral("ap_GetBanner")); },
                                 bannerTekrar, *tmrBanner_, aramaSayfasi_);
  ustBanner_->setObjectName(QStringLiteral("pnlBanner"));
  ustBanner_->setFixedHeight(90);
  ustBanner_->hide();
  aramaSayfasi_->setUstBanner(ustBanner_);
  // The footer uses the same strip type but calls ap_GetFooter and runs on its own timer, while
  // sharing the banner's repeat setting.
  footer_ = new TBannerSeridi([this] { return BannerGetir(veri_->dbSirket, QStringLiteral("ap_GetFooter")); },
                              bannerTekrar, *tmrFooter_, centralWidget());
  footer_->setObjectName(QStringLiteral("pnlFooter"));
  footer_->setFixedHeight(FooterYuksekligi);
  footer_->hide();
  kayanYazi_ = new TKayanYazi([this] { return YuruyenYazilariGetir(veri_->dbSirket, kullanici_); }, centralWidget());
  kayanYazi_->hide();
  // The central widget's layout is taken to be vertical, and the scrolling text and then the
  // footer are appended at the bottom.
  auto *merkez = static_cast<QVBoxLayout *>(centralWidget()->layout());
  merkez->addWidget(kayanYazi_);
  merkez->addWidget(footer_);

  connect(tmrBanner_, &QTimer::timeout, ustBanner_, &TBannerSeridi::Tik);
  connect(tmrFooter_, &QTimer::timeout, footer_, &TBannerSeridi::Tik);
  connect(tmrYuruyenYazi_, &QTimer::timeout, this,
          [this] { kayanYazi_->Tik(*tmrYuruyenYazi_, ayar_.YYaziTekrar, ayar_.YaziHizi); });
  for (TBannerSeridi *serit : {ustBanner_, footer_}) {
    connect(serit, &TBannerSeridi::aramaIstendi, this, [this](const QString &aramaText, const QString &marka) {
      // A banner's search request first switches to the search page, then runs the search with the
      // given text and brand.
      sayfalar_->setCurrentWidget(aramaSayfasi_);
      aramaSayfasi_->BannerAramasi(aramaText, marka);
    });
    // A banner's link that no browser took is said, and named without its query.
    connect(serit, &TBannerSeridi::baglantiIstendi, this, [this](const QUrl &adres) {
      if (!MasaustundeAc(adres))
        dialogs_->MesajGoster(QStringLiteral("Sayfa tarayıcınızda açılamadı: %1").arg(SorgusuzAdres(adres)), Dikkat);
    });
  }

  auto *footerAc = new QShortcut(QKeySequence(Qt::Key_F11), this);
  connect(footerAc, &QShortcut::activated, this, [this] {
    // F11 does nothing unless FooterIsActive is set; MesajlariBaslat sets it when the bottom
    // banner is enabled.
    if (ayar_.FooterIsActive)
      footer_->setVisible(footer_->isHidden());
  });

  // Adds a flat toolbar button whose action runs only after login; a click before that is ignored.
  const auto dugme = [this](const QString &ipucu, const QString &simge, auto islem) {
    auto *d = new QToolButton(tbAraclar_);
    d->setToolTip(ipucu);
    d->setIcon(QIcon(simge));
    d->setAutoRaise(true);
    connect(d, &QToolButton::clicked, this, [this, islem] {
      if (bayraklar_.girisYapildi)
        islem();
    });
    tbAraclar_->addWidget(d);
  };
  dugme(QStringLiteral("Tüm Mesajları Göster"), QStringLiteral(":/app/arac_mesajlar.svg"),
        [this] { TfrmTumMesajlar(TumMesajlar(veri_->dbSirket, kullanici_), this).exec(); });
  dugme(QStringLiteral("İstek Şikayet"), QStringLiteral(":/app/arac_istek.svg"),
        [this] { TfrmIstekSikayet(veri_->dbSirket, kullanici_, *dialogs_, this).exec(); });
}

// Starts what MesajlariKur built, as far as the settings view allows. Both advertisement timers
// always start; each strip is shown only when it is enabled.
void TfrmListeMain::MesajlariBaslat(const AyarGorunumu &gorunum) {
  tmrReklam_->start();
  tmrReklam2_->start();
  if (gorunum.ustBanner) {
    ustBanner_->show();
    tmrBanner_->start();
    // Ticking at once fills the strip now instead of after the first interval; the scrolling text
    // gets no such first tick.
    ustBanner_->Tik();
  }
  if (gorunum.altBanner) {
    ayar_.FooterIsActive = true;
    footer_->show();
    tmrFooter_->start();
    footer_->Tik();
  }
  if (gorunum.yuruyenYazi) {
    kayanYazi_->show();
    tmrYuruyenYazi_->start();
  }
}

// Collects the user's ERP password and session key, then the three deciphered settings. Because
// the appends run left to right, a failure keeps whatever was read before the failing value.
QStringList TfrmListeMain::Sirlar() const {
  QStringList sirlar{kullanici_.TicarisetPassword, kullanici_.OturumAnahtari};
  try {
    sirlar << ayarlar_->PosAnahtari() << ayarlar_->EpostaSifresi() << ayarlar_->VeritabaniSifresi();
  } catch (const AyarHatasi &) {
    // Values that cannot be deciphered cannot show up in a message either.
  }
  return sirlar;
}

// Shows the error window with the company, the customer's code and name, and the e-mail settings,
// and returns the result of its Goster.
bool TfrmListeMain::HataPenceresiGoster(const HataBilgisi &bilgi) {
  QString epostaSifresi;
  try {
    epostaSifresi = ayarlar_->EpostaSifresi();
  } catch (const AyarHatasi &) {
    // A password that cannot be deciphered sends no report; the window still shows.
  }
  TfrmHata pencere(HataPenceresiBaglami{*dialogs_,
                                        {ayarlar_->Company, kullanici_.CariKodu, kullanici_.Cariisim},
                                        EpostaAyarlariOku(*ayarlar_),
                                        epostaSifresi,
                                        {}},
                   bilgi, this);
  return pencere.Goster();
}
