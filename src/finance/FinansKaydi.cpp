/*
 * Registers the finance page and everything that hangs off it with the window's SayfaKaydi.
 * FinansSayfalariniKaydet builds the TfrmFinans page and wires its customer-name source, print
 * preview, aging print hook and customer-change event. It then calls eklerKur, which adds the
 * TfrmBolgeYaslandirma and TfrmBABS tabs and the bank list, and dugmeleriKur, which adds the
 * toolbar buttons. Both helpers use the page, so they must run after it exists.
 */
#include "finance/FinansKaydi.h"

#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "finance/TFrmVade.h"
#include "finance/TfrmBABS.h"
#include "finance/TfrmBolgeYaslandirma.h"
#include "finance/TfrmFinans.h"
#include "reports/RaporYazici.h"
#include "session/TProgramUser.h"
#include "ui/SayfaKaydi.h"
#include "ui/TListeModeli.h"

#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {
void eklerKur(SayfaKaydi &kayit, TfrmFinans *finans) {
  ProgramNesneleri &n = kayit.nesneler();
  // The last three context members are left empty here, unlike the Finans page's own context.
  const FinansSayfasiBaglami baglam{n.veri.dbSirket, n.kullanici, n.ayarlar, n.bayraklar, n.dialogs, {}, {}, {}};
  auto *bolge = new TfrmBolgeYaslandirma(baglam, kayit.bolum(Bolum::Plasiyer));
  kayit.sekmeEkle(Bolum::Plasiyer, 40, bolge, bolge->windowTitle());
  ExceleBagla(kayit, bolge);
  QTabWidget *destek = kayit.bolum(Bolum::SatisDestek);
  auto *babs = new TfrmBABS(n.veri.dbSirket, finans->babsModeli(), destek);
  kayit.sekmeEkle(Bolum::SatisDestek, 60, babs, babs->windowTitle());
  ExceleBagla(kayit, babs);
  // The bank accounts stand under the buttons of "İşlemler" and are read whenever it
  // comes up.
  kayit.islemlerAltinaEkle(QStringLiteral("Banka Hesapları"),
                           ListeGridi(finans->bankaModeli(), QStringLiteral("grdIslemlerBanka"), nullptr));
  // Bank data is fetched only after sign-in and only when the tab named "tabIslemler" becomes
  // current. The lambda holds n by reference, so the program objects must outlive this connection.
  QObject::connect(destek, &QTabWidget::currentChanged, finans, [&n, destek, finans](int sira) {
    const QWidget *sekme = destek->widget(sira);
    if (n.bayraklar.girisYapildi && sekme && sekme->objectName() == QLatin1String("tabIslemler"))
      finans->BankaBilgileriGetir();
  });
}

void dugmeleriKur(SayfaKaydi &kayit, TfrmFinans *finans) {
  ProgramNesneleri &n = kayit.nesneler();
  auto *sanalPos = new QToolButton(kayit.pencere());
  sanalPos->setObjectName(QStringLiteral("btnSanalPos"));
  sanalPos->setText(QStringLiteral("Sanal Pos"));
  sanalPos->setToolButtonStyle(Qt::ToolButtonTextOnly);
  sanalPos->setAutoRaise(true);
  // Clicks before sign-in do nothing; after it, the button switches to the Finans page and its
  // virtual POS tab.
  QObject::connect(sanalPos, &QToolButton::clicked, finans, [&kayit, &n, finans] {
    if (!n.bayraklar.girisYapildi)
      return;
    kayit.sayfayaGit(finans);
    finans->setCurrentWidget(finans->tabSanalPos());
  });
  QAction *sanalPosEylemi = kayit.aracEkle(sanalPos, 60);
  // The button stays hidden until settings are read, then follows the SanalPos setting each time
  // they are read again.
  sanalPosEylemi->setVisible(false);
  kayit.olayaBaglan(Olay::AyarlarOkundu, [&n, sanalPosEylemi] { sanalPosEylemi->setVisible(n.ayarlar.SanalPos); });

  QToolButton *vade =
      AracDugmesi(QStringLiteral("Ortalama Vade Hesabı"), QStringLiteral(":/app/arac_vade.svg"), kayit.pencere());
  vade->setObjectName(QStringLiteral("btnOrtalamaVade"));
  // Each click opens a fresh modal dialog on the stack, which is destroyed when it closes.
  QObject::connect(vade, &QToolButton::clicked, finans, [&kayit] { TFrmVade(kayit.pencere()).exec(); });
  kayit.aracEkle(vade, 70);
}
} // namespace

void FinansSayfalariniKaydet(SayfaKaydi &kayit) {
  ProgramNesneleri &n = kayit.nesneler();
  CerceveIslemleri &islem = kayit.islemler();
  QWidget *pencere = kayit.pencere();
  auto *finans =
      new TfrmFinans(FinansSayfasiBaglami{n.veri.dbSirket,
                                          n.kullanici,
                                          n.ayarlar,
                                          n.bayraklar,
                                          n.dialogs,
                                          [&islem] { return islem.musteriAdiMetni(); },
                                          [pencere](const Rapor &rapor) { RaporYazici::onizle(rapor, pencere); },
                                          {}},
                     pencere);
  finans->setBekleme(n.bekleme);
  kayit.sayfaEkle({QStringLiteral("Finans"), finans, 30, {}, {}});
  ExceleBagla(kayit, finans);
  // Aging prints requested elsewhere in the frame are routed to this page with the customer code
  // and debt.
  islem.yaslandirmaYazdir = [finans](const QString &cari, double borc) { finans->YaslandirmaYazdir(cari, borc); };
  kayit.olayaBaglan(Olay::MusteriDegisti, [finans] { finans->MusteriDegisti(); });
  eklerKur(kayit, finans);
  dugmeleriKur(kayit, finans);
}
