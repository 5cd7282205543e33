/*
 * Wires the distributor's notices, the two banner strips, the marquee line and two toolbar buttons
 * into the main window through a SayfaKaydi. MesajlariKaydet runs the setup steps; seritleriKur
 * builds the strips and their timers and hands them to seritleriBaslat, which waits for the
 * AyarlarOkundu event to set intervals and show what the view settings enable. Timers are created
 * through kayit.zamanlayici and started only from event handlers, so nothing ticks before the
 * settings are read. The lambdas hold the ProgramNesneleri and the SayfaKaydi by reference, so
 * both must outlive the window.
 */
#include "messages/MesajKaydi.h"

#include "config/TProperties.h"
#include "core/Dialogs.h"
#include "db/TDataListeModul.h"
#include "messages/IstekSikayet.h"
#include "messages/Reklamlar.h"
#include "messages/TBannerSeridi.h"
#include "messages/TKayanYazi.h"
#include "messages/TfrmBildirim.h"
#include "messages/TumMesajlar.h"
#include "messages/YuruyenYazi.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"
#include "ui/MasaustuAdresi.h"
#include "ui/ModalKapaninca.h"
#include "ui/SayfaKaydi.h"

#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {
// Fixed height of the footer strip in pixels.
constexpr int FooterYuksekligi = 54;

// The strips and their timers, carried from seritleriKur to seritleriBaslat and copied into its
// handler; only pointers, the widgets themselves have the window as parent.
struct Seritler {
  TBannerSeridi *ust;
  TBannerSeridi *alt;
  TKayanYazi *kayanYazi;
  QTimer *ustZamanlayici;
  QTimer *altZamanlayici;
  QTimer *yaziZamanlayici;
};

// The notices: one at the login, then every few minutes. A notice never comes up over a
// window the user is working in (a print preview, a question, another notice): its timer
// stands still until the last modal window has closed, and the tick runs then (the tick
// starts its timer again).
void reklamlariKur(SayfaKaydi &kayit) {
  ProgramNesneleri &n = kayit.nesneler();
  QWidget *pencere = kayit.pencere();
  // One shower is shared by both timer handlers and the login handler, so it lives as long as any
  // of them; each notice opens as a modal TfrmBildirim titled with the company name.
  auto gosterici = std::make_shared<ReklamGosterici>(n.veri.dbSirket, n.kullanici, [&n, pencere](const Reklam &r) {
    TfrmBildirim bildirim(n.ayarlar.Company, r, pencere);
    bildirim.exec();
  });
  // Each timer gets its own connection, which owns its copy of tik; when the program has closed,
  // tik does not run and the timer stays stopped.
  const auto bekleyerek = [&kayit, pencere](QTimer *zamanlayici, std::function<void()> tik) {
    QObject::connect(zamanlayici, &QTimer::timeout, pencere, [&kayit, pencere, zamanlayici, tik = std::move(tik)] {
      zamanlayici->stop();
      ModalKapaninca(pencere, [&kayit, tik] {
        if (!kayit.islemler().programKapandi())
          tik();
      });
    });
  };
  // tmrReklam fires a little over every five minutes; tmrReklam2 starts without an interval and
  // receives one once the settings are read.
  QTimer *reklam = kayit.zamanlayici(QStringLiteral("tmrReklam"), 302000);
  QTimer *reklam2 = kayit.zamanlayici(QStringLiteral("tmrReklam2"), 0);
  bekleyerek(reklam, [gosterici, reklam] { gosterici->tmrReklamTimer(*reklam); });
  bekleyerek(reklam2, [&n, gosterici, reklam2] { gosterici->tmrReklam2Timer(*reklam2, n.ayar.MessageTime); });
  kayit.olayaBaglan(Olay::Giris, [gosterici] { gosterici->AcilisGoster(); });
  kayit.olayaBaglan(Olay::AyarlarOkundu, [&n, reklam, reklam2] {
    // MessageTime minutes plus half a minute: with 10 the interval is 10 * 60000 + 30000 = 630000
    // ms, so the repeat query, which asks for showings at least MessageTime minutes old, finds its
    // notice already due.
    reklam2->setInterval(n.ayar.MessageTime * 60000 + 30000);
    reklam->start();
    reklam2->start();
  });
}

Seritler seritleriKur(SayfaKaydi &kayit) {
  ProgramNesneleri &n = kayit.nesneler();
  // Read at every tick, so the strips follow the current BannerTekrar value.
  const auto bannerTekrar = [&n] { return n.ayar.BannerTekrar; };
  QTimer *banner = kayit.zamanlayici(QStringLiteral("tmrBanner"), 0);
  QTimer *footer = kayit.zamanlayici(QStringLiteral("tmrFooter"), 0);
  // The top strip loads from ap_GetBanner, the footer from ap_GetFooter; both use the same repeat
  // setting.
  auto *ust = new TBannerSeridi([&n] { return BannerGetir(n.veri.dbSirket, QStringLiteral("ap_GetBanner")); },
                                bannerTekrar, *banner, kayit.pencere());
  ust->setObjectName(QStringLiteral("pnlBanner"));
  ust->setFixedHeight(90);
  ust->hide();
  // The top strip is placed by the page's operations, not added to the bottom area like the
  // marquee and the footer.
  kayit.islemler().ustBanneriYerlestir(ust);
  auto *alt = new TBannerSeridi([&n] { return BannerGetir(n.veri.dbSirket, QStringLiteral("ap_GetFooter")); },
                                bannerTekrar, *footer, kayit.pencere());
  alt->setObjectName(QStringLiteral("pnlFooter"));
  alt->setFixedHeight(FooterYuksekligi);
  alt->hide();
  auto *kayanYazi =
      new TKayanYazi([&n] { return YuruyenYazilariGetir(n.veri.dbSirket, n.kullanici); }, kayit.pencere());
  kayanYazi->hide();
  kayit.altaEkle(kayanYazi);
  kayit.altaEkle(alt);

  QObject::connect(banner, &QTimer::timeout, ust, &TBannerSeridi::Tik);
  QObject::connect(footer, &QTimer::timeout, alt, &TBannerSeridi::Tik);
  QTimer *yuruyenYazi = kayit.zamanlayici(QStringLiteral("tmrYuruyenYazi"), 30000);
  // The marquee's tick receives its timer so it can set the timer's interval to as long as the new
  // text needs; both settings are read at each tick.
  QObject::connect(yuruyenYazi, &QTimer::timeout, kayanYazi,
                   [&n, kayanYazi, yuruyenYazi] { kayanYazi->Tik(*yuruyenYazi, n.ayar.YYaziTekrar, n.ayar.YaziHizi); });
  for (TBannerSeridi *serit : {ust, alt}) {
    // A banner's search request goes on to the page's banner search with the text and the brand.
    QObject::connect(serit, &TBannerSeridi::aramaIstendi, serit,
                     [&kayit](const QString &aramaText, const QString &marka) {
                       kayit.islemler().bannerAramasi(aramaText, marka);
                     });
    // A banner's link that no browser took is said, and named without its query.
    QObject::connect(serit, &TBannerSeridi::baglantiIstendi, serit, [&n](const QUrl &adres) {
      if (!MasaustundeAc(adres))
        n.dialogs.MesajGoster(QStringLiteral("Sayfa tarayıcınızda açılamadı: %1").arg(SorgusuzAdres(adres)), Dikkat);
    });
  }
  // F11 shows or hides the footer, but only once FooterIsActive is set, which seritleriBaslat does
  // when the footer is switched on.
  auto *footerAc = new QShortcut(QKeySequence(Qt::Key_F11), kayit.pencere());
  QObject::connect(footerAc, &QShortcut::activated, alt, [&n, alt] {
    if (n.ayar.FooterIsActive)
      alt->setVisible(alt->isHidden());
  });
  return {ust, alt, kayanYazi, banner, footer, yuruyenYazi};
}

// The strips start as the server settings switch them on.
void seritleriBaslat(SayfaKaydi &kayit, const Seritler &s) {
  ProgramNesneleri &n = kayit.nesneler();
  kayit.olayaBaglan(Olay::AyarlarOkundu, [&n, s] {
    // BannerSure is in seconds: 8 gives an 8000 ms rotation for both strips.
    s.ustZamanlayici->setInterval(n.ayar.BannerSure * 1000);
    s.altZamanlayici->setInterval(n.ayar.BannerSure * 1000);
    if (n.gorunum.ustBanner) {
      s.ust->show();
      s.ustZamanlayici->start();
      // An immediate tick shows the first picture without waiting a whole interval.
      s.ust->Tik();
    }
    if (n.gorunum.altBanner) {
      n.ayar.FooterIsActive = true;
      s.alt->show();
      s.altZamanlayici->start();
      s.alt->Tik();
    }
    if (n.gorunum.yuruyenYazi) {
      s.kayanYazi->show();
      // The marquee has no immediate tick: its first text comes after the timer's 30-second start
      // interval.
      s.yaziZamanlayici->start();
    }
  });
}

void dugmeleriKur(SayfaKaydi &kayit) {
  ProgramNesneleri &n = kayit.nesneler();
  QWidget *pencere = kayit.pencere();
  // A button does nothing until the login has been made; sira gives its place on the toolbar.
  const auto dugme = [&kayit, &n](const QString &ipucu, const QString &simge, int sira, auto islem) {
    QToolButton *d = AracDugmesi(ipucu, simge, kayit.pencere());
    QObject::connect(d, &QToolButton::clicked, d, [&n, islem] {
      if (n.bayraklar.girisYapildi)
        islem();
    });
    kayit.aracEkle(d, sira);
  };
  dugme(QStringLiteral("Tüm Mesajları Göster"), QStringLiteral(":/app/arac_mesajlar.svg"), 80,
        [&n, pencere] { TfrmTumMesajlar(TumMesajlar(n.veri.dbSirket, n.kullanici), pencere).exec(); });
  dugme(QStringLiteral("İstek Şikayet"), QStringLiteral(":/app/arac_istek.svg"), 90,
        [&n, pencere] { TfrmIstekSikayet(n.veri.dbSirket, n.kullanici, n.dialogs, pencere).exec(); });
}
} // namespace

void MesajlariKaydet(SayfaKaydi &kayit) {
  reklamlariKur(kayit);
  seritleriBaslat(kayit, seritleriKur(kayit));
  dugmeleriKur(kayit);
}
