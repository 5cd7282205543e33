/*
 * Builds the main window's content at start: the program's tool buttons and the Ctrl+H calculator
 * first, then each module's registration in a fixed order. Registrations hand each other what they
 * return: the search page goes to the basket and quote pages, and the order-approval page feeds
 * the new-order alert.
 */
#include "app/ModulKayitlari.h"

#include "analysis/AnalizKaydi.h"
#include "app/SiparisUyarisi.h"
#include "app/TfrmAbout.h"
#include "app/TfrmCalculator.h"
#include "app/TfrmTusBilgi.h"
#include "app/UygulamaBaglami.h"
#include "basket/SepetKaydi.h"
#include "catalogue/AramaKaydi.h"
#include "erp/SirketErp.h"
#include "finance/FinansKaydi.h"
#include "maintenance/BakimKaydi.h"
#include "messages/MesajKaydi.h"
#include "orders/SiparisKaydi.h"
#include "orders/TfrmSiparisOnay.h"
#include "quotes/TeklifKaydi.h"
#include "session/TProgramUser.h"
#include "session/UzaktanYardim.h"
#include "ui/SayfaKaydi.h"

#include <QPointer>
#include <QShortcut>
#include <QToolButton>

namespace {
void araclariKur(SayfaKaydi &kayit, UygulamaBaglami &baglam) {
  QWidget *pencere = kayit.pencere();
  // Each button is placed on the tool bar at its place number, and clicks run with the window as
  // context, so they stop with the window.
  const auto dugme = [&kayit, pencere](const QString &ipucu, const QString &simge, int sira, auto islem) {
    QToolButton *d = AracDugmesi(ipucu, simge, pencere);
    QObject::connect(d, &QToolButton::clicked, pencere, islem);
    kayit.aracEkle(d, sira);
  };
  dugme(QStringLiteral("NUV Yazılım"), QStringLiteral(":/app/arac_hakkinda.svg"), 10,
        [pencere] { TfrmAbout(pencere).exec(); });
  dugme(QStringLiteral("Uzaktan Yardım"), QStringLiteral(":/app/arac_destek.svg"), 20,
        [&baglam] { UzaktanYardimBaslat(baglam.dialogs()); });
  // Before login this button does nothing.
  dugme(QStringLiteral("Şifre değiştir"), QStringLiteral(":/app/arac_sifre.svg"), 40, [&baglam] {
    if (baglam.bayraklar().girisYapildi)
      baglam.sifreDegistir(false);
  });
  dugme(QStringLiteral("Kısayol Tuşları"), QStringLiteral(":/app/arac_kisayol.svg"), 50,
        [&baglam, pencere] { TfrmTusBilgi(baglam.kullanici().plasiyer(), pencere).exec(); });

  auto *hesap = new QShortcut(QKeySequence(QStringLiteral("Ctrl+H")), pencere);
  QObject::connect(hesap, &QShortcut::activated, pencere,
                   [pencere, hesapMakinesi = QPointer<TfrmCalculator>()]() mutable {
                     if (!hesapMakinesi) {
                       hesapMakinesi = new TfrmCalculator(pencere);
                       hesapMakinesi->setAttribute(Qt::WA_DeleteOnClose);
                     }
                     hesapMakinesi->show();
                     hesapMakinesi->raise();
                   });
}
} // namespace

void ModulleriKaydet(SayfaKaydi &kayit, UygulamaBaglami &baglam) {
  araclariKur(kayit, baglam);
  // The search page is registered before the basket and quote pages that take it.
  TfrmArama &arama = AramaSayfasiniKaydet(kayit);
  SepetSayfasiniKaydet(kayit, arama);
  FinansSayfalariniKaydet(kayit);
  // The three callbacks ask baglam each time they are called rather than once here.
  TfrmSiparisOnay &siparisOnay =
      SiparisSayfalariniKaydet(kayit, {[&baglam] { return baglam.aktarimAyarlari(); },
                                       [&baglam] { return baglam.erpOturumAyarlari(); },
                                       [&baglam]() -> std::unique_ptr<ErpKernel> { return baglam.erpUret(); }});
  // The office hears of new orders with a sound and an alert that brings the list up.
  auto *uyari = new SiparisUyarisi(kayit.pencere());
  QObject::connect(&siparisOnay, &TfrmSiparisOnay::bildirim, uyari, &SiparisUyarisi::goster);
  // Clicking the alert opens the order-approval list.
  QObject::connect(uyari, &SiparisUyarisi::uyariTiklandi, uyari, [&kayit] { kayit.islemler().siparisOnayGoster(); });
  TeklifSayfalariniKaydet(kayit, arama);
  AnalizSayfalariniKaydet(kayit);
  BakimSayfalariniKaydet(kayit);
  MesajlariKaydet(kayit);
}
