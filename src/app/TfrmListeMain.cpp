/*
 * Builds and runs the main window. The constructor creates the application context with callbacks
 * back into the window. It then lays out the customer-name bar and the five status panels, fills
 * the operations the modules call, and lets the modules register their pages. baslat runs login
 * and the steps that follow it, and shows the window only if the program goes on. Loading a
 * customer refreshes the bars and tells the pages through yerlesim_'s events. Closing can ask
 * about the basket and saves the window geometry. An activity clock counts seconds only while the
 * application is active.
 */
#include "app/TfrmListeMain.h"

#include "app/AnaPencereGorunumu.h"
#include "app/GridExceleAktar.h"
#include "app/KapanisSorusu.h"
#include "app/ModulKayitlari.h"
#include "app/SayfaYerlesimi.h"
#include "basket/TfrmSepet.h"
#include "catalogue/TRehber.h"
#include "catalogue/TfrmArama.h"
#include "core/Dialogs.h"
#include "finance/TfrmFinans.h"
#include "orders/TfrmSiparisOnay.h"
#include "orders/TfrmSiparisler.h"
#include "session/MusteriYukle.h"
#include "ui/KisaltilanEtiket.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString DestekHatti = QStringLiteral("NUV Yazılım Destek Hattı: 0850 000 00 00");

// Preferences are stored per FCompanyBr value, so each value keeps its own window geometry.
QSettings tercihler(const TProperties &ayarlar) { return QSettings(QStringLiteral("NUV"), ayarlar.FCompanyBr); }
} // namespace

TfrmListeMain::TfrmListeMain(AnaPencereKurulumu kurulum) {
  setObjectName(QStringLiteral("frmListeMain"));
  // Created first, because the timer, yerlesim_ and the preferences below all come from it. Its
  // callbacks let it repeat reads, end the program and load a customer through this window.
  baglam_ = new UygulamaBaglami(std::move(kurulum), {this, [this] { OkumayiTekrarla(); }, [this] { ProgramClose(); },
                                                     [this](const QString &kod) { MusteriYukle(kod); }});
  tmrAktif_ = baglam_->zamanlayici(QStringLiteral("tmrAktif"), 1000, false);
  connect(tmrAktif_, &QTimer::timeout, this, &TfrmListeMain::aktifSaatTik);
  // The timer runs only while the application is active, so aktifSaniye_ counts active seconds
  // only; switching to another application stops it.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState durum) {
    bayraklar().programAktif = durum == Qt::ApplicationActive;
    bayraklar().programAktif ? tmrAktif_->start() : tmrAktif_->stop();
  });
  cubuklariKur();
  islemleriBagla();
  // Comes after cubuklariKur, which creates the yerlesim_ dereferenced here.
  ModulleriKaydet(*yerlesim_, *baglam_);
  statusBar()->addPermanentWidget(new QLabel(DestekHatti, this));
  lblAktifSaat_ = new QLabel(QStringLiteral("00:00:00"), this);
  lblAktifSaat_->setObjectName(QStringLiteral("lblAktifSaat"));
  statusBar()->addPermanentWidget(lblAktifSaat_);
  // Empty or unreadable saved geometry makes restoreGeometry fail, so a first run opens at
  // 1280×800.
  if (!restoreGeometry(tercihler(ayarlar()).value(QStringLiteral("AnaPencere/Geometri")).toByteArray()))
    resize(1280, 800);
  AnaPencereGorunumuKur(*this, *lblMusteriAdi_, ayarlar());
  auto *cariSecim = new QShortcut(QKeySequence(QStringLiteral("Ctrl+1")), this);
  connect(cariSecim, &QShortcut::activated, this, &TfrmListeMain::ackCariSecim);
}

// The pages go before the program's objects they were built on: the context is the
// window's first child and would otherwise be deleted before them.
TfrmListeMain::~TfrmListeMain() { delete takeCentralWidget(); }

// The customer-name bar over the pages, and the status bar's customer fields. The
// customer's name takes the free room and ends in "…" where the window is too narrow for
// it, so that it never runs over "Terminal No" beside it.
void TfrmListeMain::cubuklariKur() {
  auto *merkez = new QWidget(this);
  auto *duzen = new QVBoxLayout(merkez);
  duzen->setContentsMargins(0, 0, 0, 0);
  duzen->setSpacing(0);
  lblMusteriAdi_ = new QLabel(merkez);
  lblMusteriAdi_->setObjectName(QStringLiteral("lblMusteriAdi"));
  lblMusteriAdi_->setMinimumHeight(28);
  lblMusteriAdi_->setIndent(8);
  duzen->addWidget(lblMusteriAdi_);
  setCentralWidget(merkez);
  yerlesim_ = new SayfaYerlesimi(*this, *duzen, *baglam_);
  for (QLabel *&panel : sbPaneller_) {
    // The panel's address tells which slot is being filled; slot 2 holds the customer title.
    const bool unvan = &panel == &sbPaneller_[2];
    panel = unvan ? new KisaltilanEtiket(this) : new QLabel(this);
    if (!unvan)
      panel->setMinimumWidth(120);
    // Only the title panel gets stretch 1, so it takes the room the 120-pixel panels leave.
    statusBar()->addWidget(panel, unvan ? 1 : 0);
  }
  sbPaneller_[2]->setObjectName(QStringLiteral("sbMusteriUnvani"));
}

// What the window itself offers the modules.
void TfrmListeMain::islemleriBagla() {
  CerceveIslemleri &islem = yerlesim_->islemler();
  islem.musteriYukle = [this](const QString &kod) { MusteriYukle(kod); };
  islem.musteriAdiMetni = [this] { return lblMusteriAdi_->text(); };
  islem.baglantiKontrol = [this] { return BaglantiKontrol(); };
  islem.aktifDakika = [this] { return aktifDakika(); };
  islem.programKapandi = [this] { return baglam_->kapandi(); };
  islem.exceleAktar = [this](const QAbstractItemModel &model) { GridExceleAktar(this, model, dialogs()); };
}

void TfrmListeMain::baslat() {
  setWindowTitle(ayarlar().Company);
  baglam_->GirisEkraniAc();
  // A cancelled or failed login returns before show, so the window never appears.
  if (!bayraklar().girisYapildi)
    return;
  if (bayraklar().sifreDegisimiZorunlu)
    baglam_->sifreDegistir(true);
  yerlesim_->olay(Olay::Giris);
  if (kullanici().plasiyer()) {
    // A salesman always works for one customer: without a choice there is nothing to do.
    const QString cari = TRehber(veri().dbSirket, this).RehberCreate(rbCari, {kullanici().PlasiyerCariKisit});
    if (cari.isEmpty()) {
      baglam_->programiBitir();
      return;
    }
    MusteriYukle(cari);
  }
  // Set only after the login and the customer load, from the settings the context reads here.
  lblMusteriAdi_->setVisible(baglam_->AyarlariOku().musteriIsmi);
  yerlesim_->olay(Olay::AyarlarOkundu);
  baglam_->VarligiBildir();
  show();
  yerlesim_->olay(Olay::Gosterildi);
  baglam_->VersiyonKontrol();
}

void TfrmListeMain::MusteriYukle(const QString &cariKodu) {
  const TProgramUser &k = kullanici();
  // k is a reference to the session user, so the bars below read its fields as they stand after
  // this load call.
  const QString kull1s = ::MusteriYukle(veri().dbSirket, kullanici(), cariKodu);
  lblMusteriAdi_->setText(k.Cariisim + ayarlar().EkBilgi);
  sbPaneller_[0]->setText(QStringLiteral("Cari Kod: ") + k.CariKodu);
  sbPaneller_[1]->setText(kull1s);
  static_cast<KisaltilanEtiket *>(sbPaneller_[2])->setTamMetin(QStringLiteral("Müşteri Ünvanı : ") + k.Cariisim);
  sbPaneller_[3]->setText(QStringLiteral("Terminal No: ") + QString::number(k.TerninalNo));
  sbPaneller_[4]->setText(QStringLiteral("K1 : ") + k.KosulKodu);
  yerlesim_->olay(Olay::MusteriDegisti);
}

void TfrmListeMain::ackCariSecim() {
  // The connection is checked before the salesman test, so every logged-in user gets the check
  // even when nothing follows.
  if (!bayraklar().girisYapildi || !BaglantiKontrol() || !kullanici().plasiyer())
    return;
  const QString cari = TRehber(veri().dbSirket, this).RehberCreate(rbCari, {kullanici().PlasiyerCariKisit});
  if (!cari.isEmpty())
    MusteriYukle(cari);
}

void TfrmListeMain::SepeteEkle(const QString &stokKodu, const QString &gonderimYeri) {
  yerlesim_->islemler().sepeteEkle(stokKodu, gonderimYeri);
}

void TfrmListeMain::SepetiGoster() { yerlesim_->islemler().sepetiGoster(); }

void TfrmListeMain::SiparisAc(qint64 siparisNo) { yerlesim_->islemler().siparisAc(siparisNo); }

void TfrmListeMain::SiparisOnayGoster() { yerlesim_->islemler().siparisOnayGoster(); }

bool TfrmListeMain::BaglantiKontrol() { return baglam_->BaglantiKontrol(); }

// Only reads are repeated: the search the lost connection cut off, or the list on screen.
// A write the user confirmed is never sent again behind his back; the page read again
// shows whether it went through.
void TfrmListeMain::OkumayiTekrarla() {
  if (bayraklar().girisYapildi && !baglam_->kapandi())
    yerlesim_->gorunenSayfayiYenile();
}

void TfrmListeMain::closeEvent(QCloseEvent *olay) {
  // Once the program has already ended, or nobody logged in, the window closes without the basket
  // question.
  if (baglam_->kapandi() || !bayraklar().girisYapildi) {
    ProgramClose();
    olay->accept();
    return;
  }
  const bool dolu = KapanisSorusu::SepetDoluMu(veri().dbSirket, kullanici().CariKodu);
  // Kapat falls out of the switch into the orderly close below; the other answers keep the window
  // open.
  switch (KapanisSorusu::Sor(dialogs(), dolu)) {
  case KapanisSorusu::Kapat:
    break;
  case KapanisSorusu::SepeteGit:
    SepetiGoster();
    // Opens the basket and then, like Vazgec, refuses the close.
    [[fallthrough]];
  case KapanisSorusu::Vazgec:
    olay->ignore();
    return;
  }
  ProgramClose();
  olay->accept();
}

void TfrmListeMain::ProgramClose() {
  // Makes repeat calls, such as closeEvent after the context has ended the program, do nothing
  // once the context reports it closed.
  if (baglam_->kapandi())
    return;
  baglam_->kapat();
  // The same key the constructor restores from.
  tercihler(ayarlar()).setValue(QStringLiteral("AnaPencere/Geometri"), saveGeometry());
  yerlesim_->olay(Olay::Kapaniyor);
}

void TfrmListeMain::YenidenGiris() { baglam_->YenidenGiris(); }

void TfrmListeMain::HataYakala(const HataOlayi &olay) { baglam_->HataYakala(olay); }

// For example, 14:35 gives 875.
int TfrmListeMain::TimeToMinute(const QTime &zaman) { return zaman.hour() * 60 + zaman.minute(); }

// 3725 seconds becomes 01:02:05, which gives 62 minutes. QTime wraps at midnight, so the count
// restarts after 24 active hours.
int TfrmListeMain::aktifDakika() const { return TimeToMinute(QTime(0, 0).addSecs(aktifSaniye_)); }

void TfrmListeMain::aktifSaatTik() {
  ++aktifSaniye_;
  lblAktifSaat_->setText(QTime(0, 0).addSecs(aktifSaniye_).toString(QStringLiteral("hh:mm:ss")));
}

// findChild searches all descendants and returns the first page of that type; the module must have
// registered one.
TfrmArama &TfrmListeMain::aramaSayfasi() { return *findChild<TfrmArama *>(); }
TfrmSepet &TfrmListeMain::sepetSayfasi() { return *findChild<TfrmSepet *>(); }
TfrmSiparisOnay &TfrmListeMain::siparisOnaySayfasi() { return *findChild<TfrmSiparisOnay *>(); }
TfrmSiparisler &TfrmListeMain::siparisSayfasi() { return *findChild<TfrmSiparisler *>(); }
TfrmFinans &TfrmListeMain::finansSayfasi() { return *findChild<TfrmFinans *>(); }
