/*
 * Builds the basket page and wires it into the main window through SayfaKaydi.
 * SepetSayfasiniKaydet creates TfrmSepet and adds it as the "Sepet" page. It gives the frame's
 * shared callbacks (add to basket, show basket, order again) to the page and connects the search
 * page's signals. It also sets up the quick-order action, the line-count feedback and the watch
 * list. The rest waits for events: titles and the user layout on AyarlarOkundu, the due-date check
 * on Gosterildi, and a reload or refresh on MusteriDegisti. The lambdas hold references to kayit,
 * its islemler and its nesneler, so these must outlive the page.
 */
#include "basket/SepetKaydi.h"

#include "basket/TfrmSepet.h"
#include "basket/TfrmTakipListesiKontrol.h"
#include "basket/VadeKontrol.h"
#include "catalogue/TfrmArama.h"
#include "db/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "ui/SayfaKaydi.h"

#include <QAction>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

namespace {
void islemleriBagla(SayfaKaydi &kayit, TfrmSepet *sepet) {
  CerceveIslemleri &islem = kayit.islemler();
  // Other pages reach the basket through these CerceveIslemleri callbacks rather than through
  // TfrmSepet itself.
  islem.sepeteEkle = [sepet](const QString &stokKodu, const QString &gonderimYeri) {
    sepet->SepeteEkle(stokKodu, gonderimYeri);
  };
  islem.sepetiGoster = [&kayit, sepet] {
    // Before login, asking for the basket does nothing.
    if (kayit.nesneler().bayraklar.girisYapildi)
      kayit.sayfayaGit(sepet);
  };
  islem.tekrarSiparisVer = [sepet](qint64 siparisNo, const QString &cariKodu) {
    sepet->TekrarSiparisVer(siparisNo, cariKodu);
  };
  // The form's own request and Ctrl+S both go through islem.sepetiGoster, so both keep its login
  // check.
  QObject::connect(sepet, &TfrmSepet::sepetiGoster, sepet, [&islem] { islem.sepetiGoster(); });
  ExceleBagla(kayit, sepet);
  auto *ackSepet = new QAction(kayit.pencere());
  ackSepet->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  QObject::connect(ackSepet, &QAction::triggered, sepet, [&islem] { islem.sepetiGoster(); });
  // Ctrl+S and the form's three scope-choice actions are registered as shortcuts of the frame.
  for (QAction *eylem : {ackSepet, sepet->ackSepetSecim(), sepet->ackMusteriSepetSecim(), sepet->ackTumSepetSecim()})
    kayit.kisayolEkle(eylem);
}

// Adding a part gives no window of its own: the status bar says it, and the "Sepet"
// button keeps the basket's line count in sight.
void geriBildirimiKur(SayfaKaydi &kayit, TfrmSepet *sepet, QAction *sepetEylemi) {
  // The page action sayfaEkle returned is taken as a QWidgetAction holding a QToolButton.
  auto *dugme = qobject_cast<QToolButton *>(qobject_cast<QWidgetAction *>(sepetEylemi)->defaultWidget());
  dugme->setObjectName(QStringLiteral("btnSepet"));
  QObject::connect(sepet, &TfrmSepet::satirSayisiDegisti, dugme, [dugme](int satirSayisi) {
    // With 3 lines the caption reads "Sepet (3)". Zero lines gives the plain caption.
    dugme->setText(satirSayisi > 0 ? QStringLiteral("Sepet (%1)").arg(satirSayisi) : QStringLiteral("Sepet"));
  });
  QObject::connect(sepet, &TfrmSepet::sepeteEklendi, sepet, [&kayit](const QString &stokKodu, int satirSayisi) {
    // Each addition reports the stock code and the new line count in the status bar.
    kayit.durumMesaji(QStringLiteral("%1 sepete eklendi. Sepette %2 satır var.").arg(stokKodu).arg(satirSayisi));
  });
}

// The watch list: checked every two hours and from its toolbar button; the salesman's
// page lists what his customers wait for.
void takipListesiniKur(SayfaKaydi &kayit, TfrmSepet *sepet) {
  ProgramNesneleri &n = kayit.nesneler();
  // 7200000 ms is two hours. The timer starts only when the settings have been read (see the end
  // of this function).
  QTimer *takip = kayit.zamanlayici(QStringLiteral("tmrTakipListesi"), 7200000);
  QObject::connect(takip, &QTimer::timeout, sepet, [sepet, takip] { sepet->tmrTakipListesiTimer(*takip); });
  QToolButton *dugme =
      AracDugmesi(QStringLiteral("Takip Listesi Denetle"), QStringLiteral(":/app/arac_takip.svg"), kayit.pencere());
  // The button runs the same check as the timer, but only after login.
  QObject::connect(dugme, &QToolButton::clicked, sepet, [&n, sepet, takip] {
    if (n.bayraklar.girisYapildi)
      sepet->tmrTakipListesiTimer(*takip);
  });
  kayit.aracEkle(dugme, 30);
  // The check form is created with the salesman's section as its parent and added there as a tab.
  auto *kontrol = new TfrmTakipListesiKontrol(n.veri.dbSirket, n.kullanici, kayit.bolum(Bolum::Plasiyer));
  kayit.sekmeEkle(Bolum::Plasiyer, 20, kontrol, kontrol->windowTitle());
  ExceleBagla(kayit, kontrol);
  kayit.olayaBaglan(Olay::AyarlarOkundu, [takip] { takip->start(); });
}
} // namespace

void SepetSayfasiniKaydet(SayfaKaydi &kayit, TfrmArama &arama) {
  ProgramNesneleri &n = kayit.nesneler();
  CerceveIslemleri &islem = kayit.islemler();
  // The last context member lets the basket load a customer through the frame's musteriYukle.
  auto *sepet = new TfrmSepet(SepetSayfasiBaglami{n.veri.dbSirket, n.kullanici, n.ayarlar, n.ayar, n.bayraklar, n.stok,
                                                  n.dialogs, [&islem](const QString &kod) { islem.musteriYukle(kod); }},
                              kayit.pencere());
  QAction *sepetEylemi = kayit.sayfaEkle({QStringLiteral("Sepet"), sepet, 20, [sepet] { sepet->actSepetOpen(); }, {}});
  islemleriBagla(kayit, sepet);
  // The search page's add, watch-list and column-layout signals go straight to the basket's slots.
  QObject::connect(&arama, &TfrmArama::sepeteEkle, sepet, &TfrmSepet::SepeteEkle);
  QObject::connect(&arama, &TfrmArama::takipListesineEkle, sepet, &TfrmSepet::TakipListesineEkle);
  QObject::connect(&arama, &TfrmArama::kolonAyarlariUygulandi, sepet, &TfrmSepet::KolonAyarlariniUygula);
  // The quick order belongs to the basket page; it opens from every page.
  auto *hizliSiparis = new QAction(QStringLiteral("Hızlı Sipariş"), kayit.pencere());
  // Added among the page actions, so the quick order is reachable whichever page is on screen.
  kayit.sayfaEylemiEkle(hizliSiparis, 25)->setObjectName(QStringLiteral("btnHizliSiparis"));
  QObject::connect(hizliSiparis, &QAction::triggered, sepet, &TfrmSepet::HizliSiparis);
  geriBildirimiKur(kayit, sepet, sepetEylemi);
  takipListesiniKur(kayit, sepet);
  sepet->setGridRenkleri(n.gridRenkleri);

  // Runs on every AyarlarOkundu: column titles first, then the layout for the user.
  kayit.olayaBaglan(Olay::AyarlarOkundu, [sepet] {
    sepet->BasliklariAyarla();
    sepet->KullaniciyaGoreAyarla();
  });
  // On Gosterildi, the customer's due dates are checked with the session's customer code.
  kayit.olayaBaglan(Olay::Gosterildi,
                    [&n] { VadeKontrol(n.veri.dbSirket, n.ayarlar, n.kullanici.CariKodu, n.dialogs); });
  // What is on screen follows the new customer: his basket, or the search with his prices.
  kayit.olayaBaglan(Olay::MusteriDegisti, [&kayit, &arama, sepet] {
    // With the basket on screen, it reloads for the new customer. Otherwise the search page
    // refreshes and the basket only reports its line count.
    if (kayit.gorunenSayfa() == sepet)
      sepet->actSepetOpen();
    else
      arama.MusteriDegisti();
    if (kayit.gorunenSayfa() != sepet)
      sepet->SatirSayisiniBildir();
  });
}
