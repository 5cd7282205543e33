/*
 * Assembles the finance tab widget: the account-movement page first, then the waiting cheques and
 * notes, the virtual POS web page, card receipts, BA/BS and bank accounts, each list backed by its
 * own TListeModeli. Loading is driven by tab changes: sekmeDegisti reloads the receipt, BA/BS and
 * bank lists and the POS page each time their tab becomes current, but only once the login flag is
 * set; the cheque list loads only through its button. The account page's Excel request is relayed
 * through this widget's excelAktar, and its invoice request opens the modal detail window here.
 */
#include "finance/TfrmFinans.h"

#include "config/TProperties.h"
#include "finance/BorcYaslandirma.h"
#include "finance/CariKimlik.h"
#include "finance/FinansKolonlari.h"
#include "finance/FinansListeleri.h"
#include "finance/SanalPos.h"
#include "finance/TFrmFaturaDetay.h"
#include "finance/TfrmCariHareket.h"
#include "session/TProgramUser.h"
#include "ui/TListeModeli.h"
#include "ui/TWebSayfasi.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmFinans::TfrmFinans(FinansSayfasiBaglami baglam, QWidget *parent) : QTabWidget(parent), baglam_(std::move(baglam)) {
  setObjectName(QStringLiteral("tabFinans"));
  cariHareket_ = new TfrmCariHareket(baglam_, this);
  addTab(cariHareket_, cariHareket_->windowTitle());
  connect(cariHareket_, &TfrmCariHareket::excelAktar, this, &TfrmFinans::excelAktar);
  connect(cariHareket_, &TfrmCariHareket::faturaDetayIstendi, this, &TfrmFinans::FaturaDetayGoster);

  cekSenetModeli_ = new TListeModeli(FinansKolonlari::cekSenet(), this);
  // The button starts without a parent; listeSekmesi reparents it into the tab. grid is a scratch
  // slot: of the list grids only the receipt grid is kept.
  auto *btnGetir = new QPushButton(QStringLiteral("Getir"));
  btnGetir->setObjectName(QStringLiteral("btnCekSenetGetir"));
  connect(btnGetir, &QPushButton::clicked, this, &TfrmFinans::btnCekSenetGetirClick);
  QTableView *grid = nullptr;
  tabCekSenet_ = listeSekmesi(QStringLiteral("Beklemedeki Evrak Listesi"), QStringLiteral("tabCekSenet"),
                              cekSenetModeli_, &grid, btnGetir);

  tabSanalPos_ = new QWidget(this);
  tabSanalPos_->setObjectName(QStringLiteral("tabSanalPos"));
  auto *posDuzen = new QVBoxLayout(tabSanalPos_);
  auto *btnYenile = new QPushButton(QStringLiteral("Sayfayı Yenile"), tabSanalPos_);
  btnYenile->setObjectName(QStringLiteral("btnSayfayiYenile"));
  connect(btnYenile, &QPushButton::clicked, this, &TfrmFinans::SanalPosGoster);
  auto *posUst = new QHBoxLayout;
  posUst->addWidget(btnYenile);
  posUst->addStretch();
  posDuzen->addLayout(posUst);
  sanalPosSayfasi_ = new TWebSayfasi(tabSanalPos_);
  sanalPosSayfasi_->setObjectName(QStringLiteral("wbSanalPos"));
  if (baglam_.adresAc)
    sanalPosSayfasi_->setMasaustuAcici(baglam_.adresAc);
  posDuzen->addWidget(sanalPosSayfasi_, 1);
  addTab(tabSanalPos_, QStringLiteral("Sanal Pos"));

  makbuzModeli_ = new TListeModeli(FinansKolonlari::bankaMakbuz(), this);
  tabMakbuz_ =
      listeSekmesi(QStringLiteral("Pos Makbuzları"), QStringLiteral("tabPosMakbuz"), makbuzModeli_, &makbuzGridi_);
  // Double-click and the menu's single action both open the receipt of the current row.
  connect(makbuzGridi_, &QTableView::doubleClicked, this, &TfrmFinans::SanalPosMakbuz);
  auto *ppMakbuz = new QMenu(this);
  connect(ppMakbuz->addAction(QStringLiteral("Sanal Pos Makbuz")), &QAction::triggered, this,
          &TfrmFinans::SanalPosMakbuz);
  makbuzGridi_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(makbuzGridi_, &QWidget::customContextMenuRequested, this,
          [this, ppMakbuz](const QPoint &yer) { ppMakbuz->popup(makbuzGridi_->viewport()->mapToGlobal(yer)); });

  babsModeli_ = new TListeModeli(FinansKolonlari::babs(), this);
  tabBabs_ = listeSekmesi(QStringLiteral("BA / BS"), QStringLiteral("tabBABS"), babsModeli_, &grid);
  bankaModeli_ = new TListeModeli(FinansKolonlari::bankaBilgileri(), this);
  tabBanka_ = listeSekmesi(QStringLiteral("Banka Hesapları"), QStringLiteral("tabBankaHesaplari"), bankaModeli_, &grid);

  // Connected after every tab exists, so the first addTab, which makes a tab current, triggers no
  // load during construction.
  connect(this, &QTabWidget::currentChanged, this, &TfrmFinans::sekmeDegisti);
}

// Adds a tab with an optional button row above a grid; the grid is named "grd" plus the tab name
// after its first three characters, so "tabBABS" gives "grdBABS". The grid comes back through the
// out pointer.
QWidget *TfrmFinans::listeSekmesi(const QString &baslik, const QString &ad, TListeModeli *model, QTableView **grid,
                                  QPushButton *dugme) {
  auto *sekme = new QWidget(this);
  sekme->setObjectName(ad);
  auto *duzen = new QVBoxLayout(sekme);
  if (dugme) {
    dugme->setParent(sekme);
    auto *ust = new QHBoxLayout;
    ust->addWidget(dugme);
    ust->addStretch();
    duzen->addLayout(ust);
  }
  *grid = ListeGridi(model, QStringLiteral("grd") + ad.mid(3), sekme);
  duzen->addWidget(*grid, 1);
  addTab(sekme, baslik);
  return sekme;
}

void TfrmFinans::showEvent(QShowEvent *olay) {
  // Every show starts on the account page; if another tab was current this emits currentChanged,
  // for which sekmeDegisti has no branch.
  setCurrentWidget(cariHareket_);
  QTabWidget::showEvent(olay);
}

void TfrmFinans::sekmeDegisti(int sira) {
  // Before login nothing loads, and a tab chosen then stays empty until it is left and chosen
  // again.
  if (!baglam_.bayraklar.girisYapildi)
    return;
  QWidget *sekme = widget(sira);
  if (sekme == tabSanalPos_)
    SanalPosGoster();
  else if (sekme == tabMakbuz_)
    makbuzModeli_->Ac(FinansListeleri::bankaMakbuz(baglam_.db, baglam_.kullanici.CariKodu));
  else if (sekme == tabBabs_)
    babsModeli_->Ac(FinansListeleri::babs(baglam_.db, baglam_.kullanici.CariKodu));
  else if (sekme == tabBanka_)
    BankaBilgileriGetir();
}

void TfrmFinans::btnCekSenetGetirClick() {
  cekSenetModeli_->Ac(FinansListeleri::cekSenet(baglam_.db, baglam_.kullanici.CariKodu));
}

void TfrmFinans::BankaBilgileriGetir() { bankaModeli_->Ac(FinansListeleri::bankaBilgileri(baglam_.db)); }

void TfrmFinans::SanalPosGoster() {
  // Without the POS option the shipped information page loads; otherwise the address is built from
  // the URL, customer code, key and user code, and is loaded only when tarayiciyaVerilebilir
  // accepts it.
  if (!baglam_.ayarlar.SanalPos) {
    sanalPosSayfasi_->Yukle(SanalPos::bilgiSayfasi());
    return;
  }
  // The address carries the POS key: the page shows it to no one (the label of a build
  // without the embedded browser names the page without its query).
  const QUrl adres = SanalPos::adres(baglam_.ayarlar.SanalPosUrl, baglam_.kullanici.CariKodu,
                                     baglam_.ayarlar.PosAnahtari(), SanalPos::kullaniciKodu(baglam_.kullanici));
  if (SanalPos::tarayiciyaVerilebilir(adres))
    sanalPosSayfasi_->Yukle(adres);
  else
    sanalPosSayfasi_->Yazi(QStringLiteral("Sanal pos adresi tanımlı değil."));
}

void TfrmFinans::setBekleme(TfrmPreloader *bekleme) { cariHareket_->setBekleme(bekleme); }

void TfrmFinans::SanalPosMakbuz() {
  if (!makbuzModeli_->SatirVar())
    return;
  // With no current index row() is -1, so qMax falls back to the first row; the SatirVar check
  // keeps empty lists out.
  const int satir = qMax(0, makbuzGridi_->currentIndex().row());
  baglam_.raporGoster(SanalPos::makbuz(KartOdemesiOku(makbuzModeli_->Satir(satir)), baglam_.ayarlar.Company,
                                       baglam_.ayarlar.FCompanyWeb));
}

void TfrmFinans::YaslandirmaYazdir(const QString &cariKodu, double bakiye) {
  // The session identity goes along only for the logged-in customer's code; for any other code
  // kimlik stays empty.
  std::optional<CariKimlik> kimlik;
  if (cariKodu == baglam_.kullanici.CariKodu)
    kimlik = CariKimlik::oturumdan(baglam_.kullanici);
  const std::optional<Rapor> rapor = BorcYaslandirma(baglam_.db, baglam_.dialogs).Hazirla(cariKodu, bakiye, kimlik);
  if (rapor)
    baglam_.raporGoster(*rapor);
}

void TfrmFinans::FaturaDetayGoster(const QString &faturaNo, const QString &cariKodu, const QString &cariIsim) {
  // The window lives on the stack and exec() blocks until it closes.
  TFrmFaturaDetay pencere(baglam_.db, faturaNo, cariKodu, cariIsim, baglam_.raporGoster, this);
  pencere.exec();
}

// Only the account page and the cheque and receipt lists are cleared; receipts reload on their
// next tab change, cheques only on Getir, and the BA/BS and bank lists are left as they are.
void TfrmFinans::MusteriDegisti() {
  cariHareket_->Temizle();
  cekSenetModeli_->Kapat();
  makbuzModeli_->Kapat();
}
