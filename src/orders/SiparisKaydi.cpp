/*
 * Registers the order pages and office windows on the page registry and wires their timers,
 * buttons and shared operations. SiparisSayfalariniKaydet builds the dealer's order list and the
 * salesman's balances, then calls siparisOnayiKur and bakiyeIslemleriniKur, and returns the
 * approval page. Many lambdas here capture kayit or the registry's ProgramNesneleri by reference,
 * so the registry must outlive every page, button and timer set up here. The ERP transfer settings
 * are read through the SiparisErpBaglami function each time an order window opens, not when it is
 * registered.
 */
#include "orders/SiparisKaydi.h"

#include "core/Saat.h"
#include "db/TDataListeModul.h"
#include "orders/TFrmSiparisDetay.h"
#include "orders/TfrmPlsSiparisBakiye.h"
#include "orders/TfrmSiparisBakiyeIslemleri.h"
#include "orders/TfrmSiparisBirlestirme.h"
#include "orders/TfrmSiparisKapatma.h"
#include "orders/TfrmSiparisOnay.h"
#include "orders/TfrmSiparisler.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"
#include "ui/SayfaKaydi.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <type_traits>

namespace {
// Opens an order in the order window, modally.
void siparisAc(SayfaKaydi &kayit, const SiparisErpBaglami &erp, qint64 siparisNo) {
  ProgramNesneleri &n = kayit.nesneler();
  CerceveIslemleri &islem = kayit.islemler();
  // These two adapters let the detail window ask for an aging printout or a reorder; they only
  // forward to the frame's operations, captured by reference.
  const auto yaslandirma = [&islem](const QString &cari, double borc) { islem.yaslandirmaYazdir(cari, borc); };
  const auto tekrar = [&islem](qint64 no, const QString &cari) { islem.tekrarSiparisVer(no, cari); };
  // erp.aktarim() is called here, so each opening gets the transfer settings as they are at that
  // moment.
  TFrmSiparisDetay pencere(SiparisDetayBaglami{n.veri.dbSirket, n.dialogs, erp.aktarim(), n.ayar.Yaslandirma,
                                               erp.kernelUretici, yaslandirma, tekrar},
                           siparisNo, kayit.pencere());
  // exec blocks until the user closes the window; the window lives on the stack and is destroyed
  // when this function returns.
  pencere.exec();
}

// The office's side of order balances: the salesmen's requests, and in "İşlemler" the
// delivery-note and line-closing windows, opened empty.
void bakiyeIslemleriniKur(SayfaKaydi &kayit, const SiparisErpBaglami &erp) {
  ProgramNesneleri &n = kayit.nesneler();
  const BakiyeIslemSayfasiBaglami baglam{n.veri.dbSirket, n.dialogs, erp.oturum, erp.kernelUretici};
  auto *talepler = new TfrmSiparisBakiyeIslemleri(baglam, kayit.bolum(Bolum::SatisDestek));
  kayit.sekmeEkle(Bolum::SatisDestek, 20, talepler, talepler->windowTitle());
  ExceleBagla(kayit, talepler);

  // One helper adds both buttons: the window class travels as a std::type_identity tag, so the
  // same code builds either window. baglam is copied into the click handler, so each click sees
  // the same database, dialogs and settings function.
  const auto dugme = [&kayit, baglam](const QString &baslik, const char *ad, const QString &aciklama,
                                      auto pencereTuru) {
    QPushButton *b = kayit.islemEkle(QStringLiteral("Sipariş İşlemleri"), baslik, aciklama, QLatin1String(ad));
    QObject::connect(b, &QPushButton::clicked, b, [&kayit, baglam] {
      using Pencere = typename decltype(pencereTuru)::type;
      Pencere pencere(baglam.db, baglam.dialogs, baglam.erpAyarlari(), baglam.kernelUretici, kayit.pencere());
      // Each click builds a fresh window; when NetsisAc returns false it is never shown and is
      // destroyed as the handler ends.
      if (pencere.NetsisAc())
        pencere.exec();
    });
  };
  dugme(QStringLiteral("Sipariş İrsaliyeleştirme"), "btnSiparisIrsaliyelestirme",
        QStringLiteral("Açık sipariş satırlarından irsaliye keser."), std::type_identity<TfrmSiparisBirlestirme>{});
  dugme(QStringLiteral("Sipariş Kapatma"), "btnSiparisKapatma",
        QStringLiteral("Teslim edilmeyecek sipariş satırlarını kapatır."), std::type_identity<TfrmSiparisKapatma>{});
}

// "Sipariş Onay": read every minute for the office, which is alerted while orders wait.
TfrmSiparisOnay *siparisOnayiKur(SayfaKaydi &kayit, const SiparisErpBaglami &erp) {
  ProgramNesneleri &n = kayit.nesneler();
  // The first callback opens a clicked order in the detail window; the second reads programAktif
  // at call time, since n is captured by reference.
  auto *onay = new TfrmSiparisOnay(SiparisOnaySayfasiBaglami{n.veri.dbSirket, n.kullanici, n.dialogs,
                                                             [&kayit, erp](qint64 no) { siparisAc(kayit, erp, no); },
                                                             [&n] { return n.bayraklar.programAktif; }},
                                   kayit.bolum(Bolum::SatisDestek));
  kayit.sekmeEkle(Bolum::SatisDestek, 10, onay, QStringLiteral("Sipariş Onay"), [onay] { onay->Yenile(); });
  // 60000 ms is the one-minute period; the timer is created stopped.
  QTimer *zamanlayici = kayit.zamanlayici(QStringLiteral("tmrSiparisOnay"), 60000);
  QObject::connect(zamanlayici, &QTimer::timeout, onay, [onay] { onay->Yenile(); });
  // The first reading comes a minute after the login.
  kayit.olayaBaglan(Olay::AyarlarOkundu, [&n, zamanlayici] {
    // Only central users get the timer started; for other users the approval page is never
    // refreshed by the timer.
    if (n.kullanici.merkezKullanicisi())
      zamanlayici->start();
  });
  kayit.islemler().siparisAc = [&kayit, erp](qint64 no) { siparisAc(kayit, erp, no); };
  // Before login, or for a user who is not central, the alert does nothing; otherwise it switches
  // to the approval page and brings the main window to the front.
  kayit.islemler().siparisOnayGoster = [&kayit, &n, onay] {
    if (!n.bayraklar.girisYapildi || !n.kullanici.merkezKullanicisi())
      return;
    kayit.sayfayaGit(onay);
    QWidget *pencere = kayit.pencere();
    if (pencere->isMinimized())
      pencere->setWindowState(pencere->windowState() & ~Qt::WindowMinimized);
    pencere->raise();
    pencere->activateWindow();
  };
  return onay;
}
} // namespace

TfrmSiparisOnay &SiparisSayfalariniKaydet(SayfaKaydi &kayit, const SiparisErpBaglami &erp) {
  ProgramNesneleri &n = kayit.nesneler();
  auto *siparisler =
      new TfrmSiparisler(SiparisSayfasiBaglami{n.veri.dbSirket, n.kullanici, n.bayraklar, n.dialogs}, kayit.pencere());
  kayit.sayfaEkle({QStringLiteral("Sipariş"), siparisler, 40, {}, {}});
  ExceleBagla(kayit, siparisler);
  // A reorder from the list passes an empty customer code, unlike the detail window, which passes
  // the order's customer.
  QObject::connect(siparisler, &TfrmSiparisler::tekrarSiparis, siparisler,
                   [&kayit](qint64 no) { kayit.islemler().tekrarSiparisVer(no, {}); });
  // The list's dates are set from today only once the settings are read.
  kayit.olayaBaglan(Olay::AyarlarOkundu, [siparisler] { siparisler->TarihleriAyarla(Saat::bugun()); });

  auto *bakiyeler = new TfrmPlsSiparisBakiye(PlsSiparisBakiyeBaglami{n.veri.dbSirket, n.kullanici, n.bayraklar},
                                             kayit.bolum(Bolum::Plasiyer));
  kayit.sekmeEkle(Bolum::Plasiyer, 10, bakiyeler, bakiyeler->windowTitle());
  ExceleBagla(kayit, bakiyeler);

  TfrmSiparisOnay *onay = siparisOnayiKur(kayit, erp);
  bakiyeIslemleriniKur(kayit, erp);
  return *onay;
}
