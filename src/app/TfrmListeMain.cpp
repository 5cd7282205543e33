#include "app/TfrmListeMain.h"

#include "analysis/AnalizSayfalari.h"
#include "analysis/TfrmAnalizListesi.h"
#include "app/GridExceleAktar.h"
#include "app/Guncelleme.h"
#include "app/KapanisSorusu.h"
#include "app/PencereDialogs.h"
#include "app/Renk.h"
#include "app/SiparisUyarisi.h"
#include "app/TIslemlerSayfasi.h"
#include "app/TfrmAbout.h"
#include "app/TfrmCalculator.h"
#include "app/TfrmGuncelleme.h"
#include "app/TfrmTusBilgi.h"
#include "basket/TfrmSepet.h"
#include "basket/TfrmTakipListesiKontrol.h"
#include "basket/VadeKontrol.h"
#include "catalogue/DovizKuru.h"
#include "catalogue/TRehber.h"
#include "catalogue/TfrmArama.h"
#include "catalogue/TfrmResim.h"
#include "config/Ayarlar.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "core/Saat.h"
#include "db/KilitBekleme.h"
#include "erp/SirketErp.h"
#include "errors/HataYakala.h"
#include "finance/TfrmFinans.h"
#include "maintenance/Kataloglar.h"
#include "maintenance/OemArama.h"
#include "maintenance/TfrmGrupBakim.h"
#include "maintenance/TfrmKataloglar.h"
#include "maintenance/TfrmOemFiyat.h"
#include "maintenance/TfrmRobot.h"
#include "maintenance/TfrmStokHareket.h"
#include "maintenance/TfrmTumStokHareket.h"
#include "messages/Reklamlar.h"
#include "orders/TFrmSiparisDetay.h"
#include "orders/TfrmPlsSiparisBakiye.h"
#include "orders/TfrmSiparisBakiyeIslemleri.h"
#include "orders/TfrmSiparisBirlestirme.h"
#include "orders/TfrmSiparisKapatma.h"
#include "orders/TfrmSiparisOnay.h"
#include "orders/TfrmSiparisler.h"
#include "presence/KendiVarligi.h"
#include "presence/TVarlikKanali.h"
#include "quotes/TfrmOncekiTeklifler.h"
#include "quotes/TfrmTeklif.h"
#include "session/Giris.h"
#include "session/GirisYardimcilari.h"
#include "session/MusteriYukle.h"
#include "session/Oturum.h"
#include "session/SifreDegistir.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TfrmPreloader.h"
#include "session/UzaktanYardim.h"
#include "ui/AracSatiri.h"
#include "ui/KisaltilanEtiket.h"
#include "ui/TWebSayfasi.h"
#include "ui/TfrmUserPasswordChange.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <type_traits>

namespace {
const QString DestekHatti = QStringLiteral("NUV Yazılım Destek Hattı: 0850 000 00 00");

QString gradyan(const QColor &bas, const QColor &son) {
  return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(bas.name(), son.name());
}
} // namespace

TfrmListeMain::TfrmListeMain(AnaPencereKurulumu kurulum) : kurulum_(std::move(kurulum)) {
  setObjectName(QStringLiteral("frmListeMain"));
  // The data module comes with the main window: the pages are built on its connection.
  veri_ = std::make_unique<TDataListeModul>();
  FormCreate();
  preloader_ = new TfrmPreloader(this);
  giris_ = std::make_unique<TGiris>(*veri_, *ayarlar_, kullanici_);
  // A lost connection is opened again behind the wait window, which stays painted while
  // the attempts wait for the server.
  veri_->dbSirket.setReconnectHooks({[this](bool bekliyor) {
                                       if (bekliyor)
                                         preloader_->Goster(TfrmPreloader::YenidenBaglanmaMetni());
                                       else
                                         preloader_->Gizle();
                                     },
                                     [this](std::chrono::milliseconds sure) { preloader_->Bekle(sure); }});
  // Another workstation's lock on the embedded database: the wait window comes at once and
  // stays while the statement is tried again (the error handler closes it if time runs out).
  KilitBeklemesiKur(veri_->dbSirket, {[this](bool bekliyor) {
                                        if (bekliyor)
                                          preloader_->Goster(TfrmPreloader::KilitBeklemeMetni());
                                        else if (!veri_->dbSirket.reconnecting())
                                          preloader_->Gizle();
                                      },
                                      [this](std::chrono::milliseconds sure) { preloader_->Bekle(sure); }});

  // The presence channel announces the workstation from program start, before the login.
  kanal_ = new TVarlikKanali(kullanici_, [this] { return ayarlar_->ServisHost(); }, TVarlikKanali::ServisPortu, this);
  kendiVarligi_ = std::make_unique<KendiVarligi>(
      veri_->dbSirket, kullanici_, [this] { return ayarlar_->FCompanyBr; },
      VersiyonAl(QCoreApplication::applicationFilePath()), &YerelAdres);
  connect(&veri_->tmrKontrol, &QTimer::timeout, this, &TfrmListeMain::VarlikTik);
  // The same minute keeps the user's session alive on the server.
  connect(&veri_->tmrKontrol, &QTimer::timeout, this, [this] {
    if (bayraklar_.girisYapildi && !kapandi_)
      Oturum::CanliTut(veri_->dbSirket, kullanici_);
  });
  veri_->tmrKontrol.start();
}

void TfrmListeMain::VarlikTik() {
  kanal_->CanliTut();
  KendiVarliginiYaz();
}

// Only a logged-in user has a row; before the login the channel alone announces the
// workstation.
void TfrmListeMain::KendiVarliginiYaz() {
  if (bayraklar_.girisYapildi && !kapandi_)
    kendiVarligi_->Tik(kanal_->Bagli());
}

TfrmListeMain::~TfrmListeMain() { KilitBeklemesiKur(veri_->dbSirket, {}); }

void TfrmListeMain::FormCreate() {
  ayarlar_ = std::make_unique<TProperties>(kurulum_.yerlesik, kurulum_.ayarKlasoru);
  if (kurulum_.dialogs) {
    dialogs_ = kurulum_.dialogs;
  } else {
    kendiDialoglari_ = std::make_unique<PencereDialogs>(this);
    dialogs_ = kendiDialoglari_.get();
  }
  const QString logDosyasi = HataLogDosyasi(QCoreApplication::applicationFilePath());
  hataYakalayici_ = std::make_unique<HataYakalayici>(HataYakalayici::Baglam{
      *dialogs_,
      logDosyasi,
      VeriKlasoru() + QLatin1Char('/') + QFileInfo(logDosyasi).fileName(),
      [this] { return BaglantiKontrol(); },
      [this] { OkumayiTekrarla(); },
      // An error met during a reconnect's pauses leaves the reconnect's wait window up.
      [this] {
        if (!veri_->dbSirket.reconnecting())
          preloader_->Gizle();
      },
      [this](const HataBilgisi &bilgi) { return HataPenceresiGoster(bilgi); },
      [this] { programiBitir(); },
      [this] { return windowTitle(); },
      VersiyonAl(QCoreApplication::applicationFilePath()),
      [this] { return Sirlar(); },
      [this] { YenidenGiris(); },
      [this](const QString &mesaj) { giris_->BaglantiKoptu(*dialogs_, [this] { programiBitir(); }, mesaj); },
  });

  ZamanlayicilariKur();
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState durum) { durum == Qt::ApplicationActive ? ActivePrg() : DeactivePrg(); });

  AraclariKur();
  SayfalariKur();
  DurumCubugunuKur();
  MesajlariKur();
  GorunumAyarla();

  auto *cariSecim = new QShortcut(QKeySequence(QStringLiteral("Ctrl+1")), this);
  connect(cariSecim, &QShortcut::activated, this, &TfrmListeMain::ackCariSecim);

  auto *hesap = new QShortcut(QKeySequence(QStringLiteral("Ctrl+H")), this);
  connect(hesap, &QShortcut::activated, this, [this] {
    if (!hesapMakinesi_) {
      hesapMakinesi_ = new TfrmCalculator(this);
      hesapMakinesi_->setAttribute(Qt::WA_DeleteOnClose);
      connect(hesapMakinesi_, &QObject::destroyed, this, [this] { hesapMakinesi_ = nullptr; });
    }
    hesapMakinesi_->show();
    hesapMakinesi_->raise();
  });
}

QTimer *TfrmListeMain::zamanlayici(const QString &ad, int aralik) {
  auto *t = new QTimer(this);
  t->setObjectName(ad);
  t->setInterval(aralik);
  return t;
}

void TfrmListeMain::ZamanlayicilariKur() {
  tmrTakipListesi_ = zamanlayici(QStringLiteral("tmrTakipListesi"), 7200000);
  tmrReklam_ = zamanlayici(QStringLiteral("tmrReklam"), 302000);
  tmrReklam2_ = zamanlayici(QStringLiteral("tmrReklam2"), 0);
  tmrSiparisOnay_ = zamanlayici(QStringLiteral("tmrSiparisOnay"), 60000);
  tmrYuruyenYazi_ = zamanlayici(QStringLiteral("tmrYuruyenYazi"), 30000);
  tmrBanner_ = zamanlayici(QStringLiteral("tmrBanner"), 0);
  tmrFooter_ = zamanlayici(QStringLiteral("tmrFooter"), 0);
  tmrAktif_ = zamanlayici(QStringLiteral("tmrAktif"), 1000);
  connect(tmrTakipListesi_, &QTimer::timeout, this, [this] { sepetSayfasi_->tmrTakipListesiTimer(*tmrTakipListesi_); });
  connect(tmrSiparisOnay_, &QTimer::timeout, this, [this] { siparisOnaySayfasi_->Yenile(); });
  connect(tmrAktif_, &QTimer::timeout, this, &TfrmListeMain::aktifSaatTik);
}

void TfrmListeMain::AraclariKur() {
  tbSayfalar_ = addToolBar(QStringLiteral("Sayfalar"));
  tbSayfalar_->setObjectName(QStringLiteral("tbSayfalar"));
  tbSayfalar_->setMovable(false);
  tbAraclar_ = addToolBar(QStringLiteral("Araçlar"));
  tbAraclar_->setObjectName(QStringLiteral("tbAraclar"));
  tbAraclar_->setMovable(false);
  AracSatiriniSigdir(*this, *tbSayfalar_, *tbAraclar_);

  const auto aracDugmesi = [this](const QString &ipucu, const QString &simge, auto islem) {
    auto *dugme = new QToolButton(tbAraclar_);
    dugme->setToolTip(ipucu);
    dugme->setIcon(QIcon(simge));
    dugme->setAutoRaise(true);
    connect(dugme, &QToolButton::clicked, this, islem);
    tbAraclar_->addWidget(dugme);
    return dugme;
  };
  aracDugmesi(QStringLiteral("NUV Yazılım"), QStringLiteral(":/app/arac_hakkinda.svg"),
              [this] { TfrmAbout(this).exec(); });
  aracDugmesi(QStringLiteral("Uzaktan Yardım"), QStringLiteral(":/app/arac_destek.svg"),
              [this] { UzaktanYardimBaslat(*dialogs_); });
  aracDugmesi(QStringLiteral("Takip Listesi Denetle"), QStringLiteral(":/app/arac_takip.svg"), [this] {
    if (bayraklar_.girisYapildi)
      sepetSayfasi_->tmrTakipListesiTimer(*tmrTakipListesi_);
  });
  aracDugmesi(QStringLiteral("Şifre değiştir"), QStringLiteral(":/app/arac_sifre.svg"), [this] {
    if (bayraklar_.girisYapildi)
      sifreDegistir(false);
  });
  aracDugmesi(QStringLiteral("Kısayol Tuşları"), QStringLiteral(":/app/arac_kisayol.svg"),
              [this] { TfrmTusBilgi(kullanici_.plasiyer(), this).exec(); });
}

QAction *TfrmListeMain::sayfaDugmesi(const QString &baslik, QWidget *sayfa) {
  auto *dugme = new QToolButton(tbSayfalar_);
  dugme->setText(baslik);
  dugme->setToolButtonStyle(Qt::ToolButtonTextOnly);
  dugme->setCheckable(true);
  dugme->setAutoExclusive(true);
  connect(dugme, &QToolButton::clicked, this, [this, sayfa] {
    if (bayraklar_.girisYapildi)
      sayfalar_->setCurrentWidget(sayfa);
  });
  // A widget on a toolbar is shown and hidden through its action.
  return tbSayfalar_->addWidget(dugme);
}

void TfrmListeMain::SayfalariKur() {
  auto *merkez = new QWidget(this);
  auto *duzen = new QVBoxLayout(merkez);
  duzen->setContentsMargins(0, 0, 0, 0);
  duzen->setSpacing(0);

  lblMusteriAdi_ = new QLabel(merkez);
  lblMusteriAdi_->setObjectName(QStringLiteral("lblMusteriAdi"));
  lblMusteriAdi_->setMinimumHeight(28);
  lblMusteriAdi_->setIndent(8);
  duzen->addWidget(lblMusteriAdi_);

  // The pages have no visible tabs: the tool buttons switch them. Each page's own tabs
  // belong to the module that fills it.
  sayfalar_ = new QStackedWidget(merkez);
  sayfalar_->setObjectName(QStringLiteral("pgcAna"));
  duzen->addWidget(sayfalar_, 1);
  setCentralWidget(merkez);

  AramaSayfasiniKur();
  SepetSayfasiniKur();
  FinansSayfasiniKur();
  SiparisSayfasiniKur();
  btnStok_ = sayfaDugmesi(QStringLiteral("Stok"), sekmeliSayfa(QStringLiteral("tabStok")));
  PlasiyerSayfasiniKur();
  SatisDestekSayfasiniKur();
  TeklifSayfasiniKur();
  AnalizSayfalariniKur();
  FinansEkleriniKur();
  BakimSayfalariniKur();

  // Which of these a user sees follows his kind, once the server settings are read.
  for (QAction *dugme : {btnStok_, btnPlasiyer_, btnSatisDestek_})
    dugme->setVisible(false);
}

// The salesman's quotation page with "Teklif Ekle" of the search grid, and every earlier
// quotation on the sales-support page. The letterhead is the installing firm's: its name
// and web address, and the logo file "logo.png" beside the settings file when there is one.
void TfrmListeMain::TeklifSayfasiniKur() {
  const TeklifAntetli antet{QImage(QDir(kurulum_.ayarKlasoru).filePath(QStringLiteral("logo.png"))),
                            {ayarlar_->Company, ayarlar_->FCompanyWeb}};
  teklifSayfasi_ =
      new TfrmTeklif(TeklifSayfasiBaglami{veri_->dbSirket, kullanici_, *dialogs_, stok_, antet}, sayfalar_);
  sayfalar_->addWidget(teklifSayfasi_);
  btnTeklif_ = sayfaDugmesi(QStringLiteral("Teklif"), teklifSayfasi_);
  btnTeklif_->setVisible(false);
  // As with the basket, the status bar says that the part went in, once it has.
  connect(aramaSayfasi_, &TfrmArama::teklifEkle, this, [this](const QString &stokKodu) {
    if (teklifSayfasi_->TeklifEkle(stokKodu))
      statusBar()->showMessage(QStringLiteral("%1 teklife eklendi.").arg(stokKodu), 10000);
  });
  auto *oncekiTeklifler = new TfrmOncekiTeklifler(veri_->dbSirket, antet, std::nullopt, satisDestekSayfasi_);
  satisDestekSayfasi_->addTab(oncekiTeklifler, oncekiTeklifler->windowTitle());
}

// The analysis lists of the stock, salesman and sales-support pages; a part in a stock list
// opens its pictures or goes into the basket like one found in the search.
void TfrmListeMain::AnalizSayfalariniKur() {
  const AnalizBaglami baglam{veri_->dbSirket, kullanici_, *ayarlar_, bayraklar_, *dialogs_, preloader_};
  QVector<TfrmAnalizListesi *> listeler =
      AnalizSayfalari::StokSayfasi(sayfalar_->findChild<QTabWidget *>(QStringLiteral("tabStok")), baglam);
  listeler +=
      AnalizSayfalari::PlasiyerSayfasi(sayfalar_->findChild<QTabWidget *>(QStringLiteral("tabPlasiyer")), baglam);
  listeler += AnalizSayfalari::SatisDestekSayfasi(satisDestekSayfasi_, baglam);
  for (TfrmAnalizListesi *liste : listeler) {
    connect(liste, &TfrmAnalizListesi::excelAktar, this, &TfrmListeMain::exceleAktar);
    connect(liste, &TfrmAnalizListesi::sepeteEkle, this, &TfrmListeMain::SepeteEkle);
    connect(liste, &TfrmAnalizListesi::resimGoster, this,
            [this](const QString &kod, const QString &ad) { TfrmResim::Goster(veri_->dbSirket, kod, ad, this); });
  }
}

void TfrmListeMain::exceleAktar(const QAbstractItemModel &model) { GridExceleAktar(this, model, *dialogs_); }

QTabWidget *TfrmListeMain::sekmeliSayfa(const QString &ad) {
  auto *s = new QTabWidget(sayfalar_);
  s->setObjectName(ad);
  sayfalar_->addWidget(s);
  return s;
}

void TfrmListeMain::AramaSayfasiniKur() {
  aramaSayfasi_ =
      new TfrmArama(AramaSayfasiBaglami{veri_->dbSirket,
                                        kullanici_,
                                        *ayarlar_,
                                        *dialogs_,
                                        {[this] { return BaglantiKontrol(); }, [this] { return aktifDakika(); }}},
                    sayfalar_);
  sayfalar_->addWidget(aramaSayfasi_);
  btnArama_ = sayfaDugmesi(QStringLiteral("Arama"), aramaSayfasi_);
  connect(aramaSayfasi_, &TfrmArama::aramaSayfasiIstendi, this, [this] {
    sayfalar_->setCurrentWidget(aramaSayfasi_);
    qobject_cast<QToolButton *>(tbSayfalar_->widgetForAction(btnArama_))->setChecked(true);
  });
  connect(aramaSayfasi_, &TfrmArama::excelAktar, this, &TfrmListeMain::exceleAktar);
  // The commands of the search page work from every page.
  addActions({aramaSayfasi_->actTemizle(), aramaSayfasi_->ackHizliArama(), aramaSayfasi_->ackIskonto()});
}

// After the search page: the basket takes the parts and watch-list entries chosen there.
void TfrmListeMain::SepetSayfasiniKur() {
  sepetSayfasi_ = new TfrmSepet(SepetSayfasiBaglami{veri_->dbSirket, kullanici_, *ayarlar_, ayar_, bayraklar_, stok_,
                                                    *dialogs_, [this](const QString &kod) { MusteriYukle(kod); }},
                                sayfalar_);
  sayfalar_->addWidget(sepetSayfasi_);
  btnSepet_ = sayfaDugmesi(QStringLiteral("Sepet"), sepetSayfasi_);
  auto *ackSepet = new QAction(this);
  ackSepet->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  connect(ackSepet, &QAction::triggered, this, [this] { SepetiGoster(); });
  addActions({ackSepet, sepetSayfasi_->ackSepetSecim(), sepetSayfasi_->ackMusteriSepetSecim(),
              sepetSayfasi_->ackTumSepetSecim()});
  connect(aramaSayfasi_, &TfrmArama::sepeteEkle, this, &TfrmListeMain::SepeteEkle);
  connect(aramaSayfasi_, &TfrmArama::takipListesineEkle, sepetSayfasi_, &TfrmSepet::TakipListesineEkle);
  connect(aramaSayfasi_, &TfrmArama::kolonAyarlariUygulandi, sepetSayfasi_, &TfrmSepet::KolonAyarlariniUygula);
  connect(sepetSayfasi_, &TfrmSepet::excelAktar, this, &TfrmListeMain::exceleAktar);
  // The quick order belongs to the basket page; it opens from every page.
  QAction *hizliSiparis = tbSayfalar_->addAction(QStringLiteral("Hızlı Sipariş"));
  tbSayfalar_->widgetForAction(hizliSiparis)->setObjectName(QStringLiteral("btnHizliSiparis"));
  connect(hizliSiparis, &QAction::triggered, sepetSayfasi_, &TfrmSepet::HizliSiparis);
  connect(sepetSayfasi_, &TfrmSepet::sepetiGoster, this, &TfrmListeMain::SepetiGoster);
  SepetGeriBildiriminiKur();
}

// Adding a part gives no window of its own: the status bar says it, and the "Sepet"
// button keeps the basket's line count in sight.
void TfrmListeMain::SepetGeriBildiriminiKur() {
  auto *dugme = qobject_cast<QToolButton *>(tbSayfalar_->widgetForAction(btnSepet_));
  dugme->setObjectName(QStringLiteral("btnSepet"));
  connect(sepetSayfasi_, &TfrmSepet::satirSayisiDegisti, dugme, [dugme](int satirSayisi) {
    dugme->setText(satirSayisi > 0 ? QStringLiteral("Sepet (%1)").arg(satirSayisi) : QStringLiteral("Sepet"));
  });
  connect(sepetSayfasi_, &TfrmSepet::sepeteEklendi, this, [this](const QString &stokKodu, int satirSayisi) {
    statusBar()->showMessage(QStringLiteral("%1 sepete eklendi. Sepette %2 satır var.").arg(stokKodu).arg(satirSayisi),
                             10000);
  });
}

void TfrmListeMain::SiparisSayfasiniKur() {
  siparisSayfasi_ =
      new TfrmSiparisler(SiparisSayfasiBaglami{veri_->dbSirket, kullanici_, bayraklar_, *dialogs_}, sayfalar_);
  sayfalar_->addWidget(siparisSayfasi_);
  sayfaDugmesi(QStringLiteral("Sipariş"), siparisSayfasi_);
  connect(siparisSayfasi_, &TfrmSiparisler::excelAktar, this, &TfrmListeMain::exceleAktar);
  connect(siparisSayfasi_, &TfrmSiparisler::tekrarSiparis, sepetSayfasi_,
          [this](qint64 siparisNo) { sepetSayfasi_->TekrarSiparisVer(siparisNo); });
}

void TfrmListeMain::PlasiyerSayfasiniKur() {
  QTabWidget *plasiyerSayfasi = sekmeliSayfa(QStringLiteral("tabPlasiyer"));
  btnPlasiyer_ = sayfaDugmesi(QStringLiteral("Plasiyer"), plasiyerSayfasi);
  auto *musteriBakiyeleri =
      new TfrmPlsSiparisBakiye(PlsSiparisBakiyeBaglami{veri_->dbSirket, kullanici_, bayraklar_}, plasiyerSayfasi);
  plasiyerSayfasi->addTab(musteriBakiyeleri, musteriBakiyeleri->windowTitle());
  connect(musteriBakiyeleri, &TfrmPlsSiparisBakiye::excelAktar, this, &TfrmListeMain::exceleAktar);
  auto *takipKontrol = new TfrmTakipListesiKontrol(veri_->dbSirket, kullanici_, plasiyerSayfasi);
  plasiyerSayfasi->addTab(takipKontrol, takipKontrol->windowTitle());
  connect(takipKontrol, &TfrmTakipListesiKontrol::excelAktar, this, &TfrmListeMain::exceleAktar);
}

void TfrmListeMain::SatisDestekSayfasiniKur() {
  satisDestekSayfasi_ = sekmeliSayfa(QStringLiteral("tabSatisDestek"));
  btnSatisDestek_ = sayfaDugmesi(QStringLiteral("Satış Destek"), satisDestekSayfasi_);
  siparisOnaySayfasi_ = new TfrmSiparisOnay(SiparisOnaySayfasiBaglami{veri_->dbSirket, kullanici_, *dialogs_,
                                                                      [this](qint64 no) { SiparisAc(no); },
                                                                      [this] { return bayraklar_.programAktif; }},
                                            satisDestekSayfasi_);
  satisDestekSayfasi_->addTab(siparisOnaySayfasi_, QStringLiteral("Sipariş Onay"));
  siparisUyarisi_ = new SiparisUyarisi(this);
  connect(siparisOnaySayfasi_, &TfrmSiparisOnay::bildirim, siparisUyarisi_, &SiparisUyarisi::goster);
  connect(siparisUyarisi_, &SiparisUyarisi::uyariTiklandi, this, &TfrmListeMain::SiparisOnayGoster);
  SiparisBakiyeIslemleriniKur();
}

// "İşlemler" on the sales-support page holds the buttons of the delivery-note and the
// maintenance windows: whoever comes first makes it.
TIslemlerSayfasi *TfrmListeMain::IslemlerSekmesi() {
  if (auto *islemler = satisDestekSayfasi_->findChild<TIslemlerSayfasi *>(QStringLiteral("tabIslemler")))
    return islemler;
  auto *islemler = new TIslemlerSayfasi(satisDestekSayfasi_);
  satisDestekSayfasi_->addTab(islemler, QStringLiteral("İşlemler"));
  return islemler;
}

// The office's side of order balances: the salesmen's requests, and in "İşlemler" the
// delivery-note and line-closing windows, opened empty.
void TfrmListeMain::SiparisBakiyeIslemleriniKur() {
  Connection &db = veri_->dbSirket;
  const QString belgeKlasoru = VeriKlasoru() + QStringLiteral("/Belgeler");
  BakiyeIslemSayfasiBaglami baglam{db, *dialogs_,
                                   [this] {
                                     return ErpOturumAyarlari{ayar_.AktarimSirketi, kullanici_.TicarisetUser,
                                                              kullanici_.TicarisetPassword, ayarlar_->SubeKodu,
                                                              kullanici_.PlasiyerKodu};
                                   },
                                   [sirket = &db, belgeKlasoru] {
                                     return std::make_unique<SirketErp>(*sirket, belgeKlasoru);
                                   }};
  auto *talepler = new TfrmSiparisBakiyeIslemleri(baglam, satisDestekSayfasi_);
  satisDestekSayfasi_->addTab(talepler, talepler->windowTitle());
  connect(talepler, &TfrmSiparisBakiyeIslemleri::excelAktar, this, &TfrmListeMain::exceleAktar);

  TIslemlerSayfasi *islemler = IslemlerSekmesi();
  const auto dugme = [this, islemler, baglam](const QString &baslik, const char *ad, const QString &aciklama,
                                              auto pencereTuru) {
    QPushButton *b = islemler->islemEkle(QStringLiteral("Sipariş İşlemleri"), baslik, aciklama, QLatin1String(ad));
    connect(b, &QPushButton::clicked, this, [this, baglam] {
      using Pencere = typename decltype(pencereTuru)::type;
      Pencere pencere(baglam.db, baglam.dialogs, baglam.erpAyarlari(), baglam.kernelUretici, this);
      if (pencere.NetsisAc())
        pencere.exec();
    });
  };
  dugme(QStringLiteral("Sipariş İrsaliyeleştirme"), "btnSiparisIrsaliyelestirme",
        QStringLiteral("Açık sipariş satırlarından irsaliye keser."), std::type_identity<TfrmSiparisBirlestirme>{});
  dugme(QStringLiteral("Sipariş Kapatma"), "btnSiparisKapatma",
        QStringLiteral("Teslim edilmeyecek sipariş satırlarını kapatır."), std::type_identity<TfrmSiparisKapatma>{});
}

void TfrmListeMain::BakimSayfalariniKur() {
  oemSayfasi_ = new TfrmOemFiyat(veri_->dbNUV, [this] { return OemBaglantiAyarlari(*ayarlar_); }, *dialogs_, sayfalar_);
  sayfalar_->addWidget(oemSayfasi_);
  oemWebSayfasi_ = new TWebSayfasi(sayfalar_);
  oemWebSayfasi_->setObjectName(QStringLiteral("tabOemWeb"));
  sayfalar_->addWidget(oemWebSayfasi_);
  // One button for two pages: which one shows is the server's choice, made at each click.
  auto *oem = new QToolButton(tbSayfalar_);
  oem->setText(QStringLiteral("Oem Fiyatlar"));
  oem->setCheckable(true);
  oem->setAutoExclusive(true);
  connect(oem, &QToolButton::clicked, this, &TfrmListeMain::OemFiyatlariGoster);
  btnOem_ = tbSayfalar_->addWidget(oem);

  katalogSayfasi_ = new TfrmKataloglar(veri_->dbSirket, *dialogs_, sayfalar_);
  sayfalar_->addWidget(katalogSayfasi_);
  // The list is read again every time the page is brought up.
  QAction *kataloglar = sayfaDugmesi(QStringLiteral("Kataloglar"), katalogSayfasi_);
  connect(qobject_cast<QToolButton *>(tbSayfalar_->widgetForAction(kataloglar)), &QToolButton::clicked, this, [this] {
    if (bayraklar_.girisYapildi)
      katalogSayfasi_->Yenile();
  });

  TIslemlerSayfasi *islemler = IslemlerSekmesi();
  const auto islem = [&](const QString &baslik, const QString &aciklama, auto ac) {
    connect(islemler->islemEkle(QStringLiteral("Katalog Tanımları"), baslik, aciklama, baslik), &QPushButton::clicked,
            this, ac);
  };
  islem(QStringLiteral("Muadil Ürün Tanımlama"),
        QStringLiteral("Birbirinin yerine geçen ürünlerin gruplarını düzenler."),
        [this] { TfrmGrupBakim(veri_->dbSirket, *dialogs_, MuadilGrubu(), this).exec(); });
  islem(QStringLiteral("Tamamlayıcı Ürün Tanımlama"), QStringLiteral("Birlikte satılan ürünlerin gruplarını düzenler."),
        [this] { TfrmGrupBakim(veri_->dbSirket, *dialogs_, TamamlayiciGrubu(), this).exec(); });
  islem(QStringLiteral("Robot Kelime Kayıtları"),
        QStringLiteral("Aramada yanlış yazılan kelimelerin doğrularını tanımlar."),
        [this] { TfrmRobot(veri_->dbSirket, *dialogs_, this).exec(); });

  const auto hareketBaglami = [this](const QString &stokKodu) {
    const ResultSet &sonuc = aramaSayfasi_->Sonuc().Sonuc();
    QString stokAdi;
    for (int i = 0; i < sonuc.size() && stokAdi.isEmpty(); ++i)
      if (sonuc.row(i).text(QStringLiteral("stok_kodu")) == stokKodu)
        stokAdi = sonuc.row(i).text(QStringLiteral("stok_adi"));
    return StokHareketBaglami{veri_->dbSirket, kullanici_.CariKodu, kullanici_.Cariisim, stokKodu, stokAdi};
  };
  connect(aramaSayfasi_, &TfrmArama::cariBazdaStokHareket, this,
          [this, hareketBaglami](const QString &kod) { TfrmStokHareket(hareketBaglami(kod), this).exec(); });
  connect(aramaSayfasi_, &TfrmArama::stokHareket, this,
          [this, hareketBaglami](const QString &kod) { TfrmTumStokHareket(hareketBaglami(kod), this).exec(); });
}

void TfrmListeMain::OemFiyatlariGoster() {
  if (!bayraklar_.girisYapildi)
    return;
  if (!ayar_.WebOem) {
    sayfalar_->setCurrentWidget(oemSayfasi_);
    return;
  }
  sayfalar_->setCurrentWidget(oemWebSayfasi_);
  if (const std::optional<QUrl> adres = GosterilecekAdres(ayarlar_->OemWebAdresi()))
    oemWebSayfasi_->Yukle(*adres);
}

void TfrmListeMain::DurumCubugunuKur() {
  // The customer's name takes the free room and ends in "…" where the window is too narrow
  // for it, so that it never runs over "Terminal No" beside it.
  for (QLabel *&panel : sbPaneller_) {
    const bool unvan = &panel == &sbPaneller_[2];
    panel = unvan ? new KisaltilanEtiket(this) : new QLabel(this);
    if (!unvan)
      panel->setMinimumWidth(120);
    statusBar()->addWidget(panel, unvan ? 1 : 0);
  }
  sbPaneller_[2]->setObjectName(QStringLiteral("sbMusteriUnvani"));
  lblDoviz_ = new QLabel(this);
  lblDoviz_->setObjectName(QStringLiteral("lblDoviz"));
  lblDoviz_->setVisible(false);
  statusBar()->addPermanentWidget(lblDoviz_);
  sbDestek_ = new QLabel(DestekHatti, this);
  statusBar()->addPermanentWidget(sbDestek_);
  lblAktifSaat_ = new QLabel(QStringLiteral("00:00:00"), this);
  lblAktifSaat_->setObjectName(QStringLiteral("lblAktifSaat"));
  statusBar()->addPermanentWidget(lblAktifSaat_);
}

void TfrmListeMain::GorunumAyarla() {
  const TProperties &p = *ayarlar_;
  QSettings tercihler(QStringLiteral("NUV"), p.FCompanyBr);
  if (!restoreGeometry(tercihler.value(QStringLiteral("AnaPencere/Geometri")).toByteArray()))
    resize(1280, 800);
  aramaSayfasi_->GridDurumuYukle(tercihler.value(QStringLiteral("Arama/Kolonlar")).toByteArray());
  const GridRenkleri renkler{RenkCevir(p.FP_GridFirstColor),  RenkCevir(p.FP_GridNextColor),
                             RenkCevir(p.FP_GridCostCoulmn),  RenkCevir(p.FP_GridKmpColor),
                             RenkCevir(p.FP_GridActiveColor), RenkCevir(p.FP_GridActiveTextColor),
                             RenkCevir(p.FP_HeaderTextColor)};
  aramaSayfasi_->setGridRenkleri(renkler);
  sepetSayfasi_->setGridRenkleri(renkler);

  // The desktop skins of the original map onto one portable style.
  if (QStyle *stil = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(stil);
  // The window's colours go through the palette, so the grids and the windows opened from
  // here (lookups, dialogs) take them too.
  QPalette palet = palette();
  palet.setColor(QPalette::Window, RenkCevir(p.FP_FormColor));
  palet.setColor(QPalette::Base, RenkCevir(p.FP_GridFirstColor));
  palet.setColor(QPalette::AlternateBase, RenkCevir(p.FP_GridNextColor));
  palet.setColor(QPalette::Highlight, RenkCevir(p.FP_GridActiveColor));
  palet.setColor(QPalette::HighlightedText, RenkCevir(p.FP_GridActiveTextColor));
  setPalette(palet);
  setStyleSheet(QStringLiteral("QToolBar { background: %1; border: none; }"
                               "QToolBar QToolButton { background: %2; border: 1px solid #9a9a9a;"
                               " border-radius: 3px; padding: 3px 8px; margin: 2px; }"
                               "QToolBar QToolButton:checked { border: 2px solid #404040; }")
                    .arg(gradyan(RenkCevir(p.FP_TopBarColorStart), RenkCevir(p.FP_TopBarColorStop)),
                         gradyan(RenkCevir(p.FP_TopBarButtonColorStart), RenkCevir(p.FP_TopBarButtonColorStop))));
  lblMusteriAdi_->setStyleSheet(
      QStringLiteral("QLabel { background: %1; color: %2; font-weight: bold; font-size: 14px; }")
          .arg(gradyan(RenkCevir(p.FP_NameBarColorStar), RenkCevir(p.FP_NameBarColorStop)),
               RenkCevir(p.FP_NameBarTextColor).name()));
}

void TfrmListeMain::GirisEkraniAc(const QString &sabitKod) {
  GirisBaglami baglam{*ayarlar_,
                      kullanici_,
                      bayraklar_,
                      *giris_,
                      *dialogs_,
                      *preloader_,
                      [this, sabitKod] { return sabitKod.isEmpty() && GuncellemeVarsaCalistir(); },
                      [this](const QString &kod) { MusteriYukle(kod); },
                      [this] { programiBitir(); },
                      sabitKod};
  TfrmGirisEkrani girisEkrani(std::move(baglam), this);
  girisEkrani.exec();
}

void TfrmListeMain::baslat() {
  setWindowTitle(ayarlar_->Company);

  GirisEkraniAc();
  if (!bayraklar_.girisYapildi)
    return;

  if (bayraklar_.sifreDegisimiZorunlu)
    sifreDegistir(true);
  reklamGosterici_->AcilisGoster();
  if (kullanici_.plasiyer()) {
    // A salesman always works for one customer: without a choice there is nothing to do.
    const QString cari = TRehber(veri_->dbSirket, this).RehberCreate(rbCari, {kullanici_.PlasiyerCariKisit});
    if (cari.isEmpty()) {
      programiBitir();
      return;
    }
    MusteriYukle(cari);
  }
  AyarlariYukle();
  GridAyarla();
  kanal_->AppUserKontrol();
  KendiVarliginiYaz();
  aramaSayfasi_->KriterleriYukle();
  aramaSayfasi_->GetGridValues();
  aramaSayfasi_->KullaniciyaGoreAyarla();
  sepetSayfasi_->KullaniciyaGoreAyarla();
  tmrTakipListesi_->start();
  siparisSayfasi_->TarihleriAyarla(Saat::bugun());
  show();
  aramaSayfasi_->HizliArama();
  VadeKontrol(veri_->dbSirket, *ayarlar_, kullanici_.CariKodu, *dialogs_);
  VersiyonKontrol();
}

void TfrmListeMain::AyarlariYukle() {
  const AyarGorunumu gorunum = AyarlariOku(veri_->dbSirket, ayar_, *ayarlar_);
  lblMusteriAdi_->setVisible(gorunum.musteriIsmi);
  aramaSayfasi_->setIskontoPaneliGorunur(gorunum.fiyatSekmesi);
  tmrReklam2_->setInterval(ayar_.MessageTime * 60000 + 30000);
  tmrBanner_->setInterval(ayar_.BannerSure * 1000);
  tmrFooter_->setInterval(ayar_.BannerSure * 1000);

  btnSatisDestek_->setVisible(kullanici_.merkezKullanicisi());
  btnPlasiyer_->setVisible(kullanici_.plasiyer());
  btnStok_->setVisible(kullanici_.plasiyer());
  btnTeklif_->setVisible(kullanici_.plasiyer());
  FinansDugmeleriniAyarla();
  // The office hears of new orders: the first reading comes a minute after the login.
  if (kullanici_.merkezKullanicisi())
    tmrSiparisOnay_->start();
  MesajlariBaslat(gorunum);
}

void TfrmListeMain::GridAyarla() {
  aramaSayfasi_->BasliklariAyarla();
  sepetSayfasi_->BasliklariAyarla();
  if (ayarlar_->DovizVisible) {
    const DovizBandi band = DovizBandiGetir(veri_->dbSirket, *ayarlar_);
    lblDoviz_->setText(QStringLiteral("Euro: %1   Dolar: %2").arg(band.euro, band.dolar));
  }
  lblDoviz_->setVisible(ayarlar_->DovizVisible);
}

void TfrmListeMain::VersiyonKontrol() {
  const QString versiyon = VersiyonAl(QCoreApplication::applicationFilePath());
  if (versiyon == ayar_.Versiyon)
    return;
  TfrmGuncelleme sihirbaz(versiyon, GuncellemeAdresi(ayarlar_->GuncellemeSunucusu(), ayarlar_->FCompanyBr),
                          ProgramKlasoru(), this);
  sihirbaz.exec();
}

bool TfrmListeMain::GuncellemeVarsaCalistir() {
  if (ayarlar_->GuncellemeSunucusu().isEmpty())
    return false;
  const QString adres = GuncellemeAdresi(ayarlar_->GuncellemeSunucusu(), ayarlar_->FCompanyBr);
  const GuncellemeBilgisi bilgi = GuncellemeGetir(adres, ProgramKlasoru());
  const QString versiyon = VersiyonAl(QCoreApplication::applicationFilePath());
  if (!bilgi.ok || VersiyonKarsilastir(bilgi.versiyon, versiyon) <= 0)
    return false;
  TfrmGuncelleme sihirbaz(versiyon, adres, ProgramKlasoru(), this);
  sihirbaz.exec();
  return true;
}

void TfrmListeMain::MusteriYukle(const QString &cariKodu) {
  const QString kull1s = ::MusteriYukle(veri_->dbSirket, kullanici_, cariKodu);
  lblMusteriAdi_->setText(kullanici_.Cariisim + ayarlar_->EkBilgi);
  sbPaneller_[0]->setText(QStringLiteral("Cari Kod: ") + kullanici_.CariKodu);
  sbPaneller_[1]->setText(kull1s);
  static_cast<KisaltilanEtiket *>(sbPaneller_[2])
      ->setTamMetin(QStringLiteral("Müşteri Ünvanı : ") + kullanici_.Cariisim);
  sbPaneller_[3]->setText(QStringLiteral("Terminal No: ") + QString::number(kullanici_.TerninalNo));
  sbPaneller_[4]->setText(QStringLiteral("K1 : ") + kullanici_.KosulKodu);
  finansSayfasi_->MusteriDegisti();
  // What is on screen follows the new customer: his basket, or the search with his prices.
  if (sayfalar_->currentWidget() == sepetSayfasi_)
    sepetSayfasi_->actSepetOpen();
  else
    aramaSayfasi_->MusteriDegisti();
  if (sayfalar_->currentWidget() != sepetSayfasi_)
    sepetSayfasi_->SatirSayisiniBildir();
}

void TfrmListeMain::ackCariSecim() {
  if (!bayraklar_.girisYapildi || !BaglantiKontrol() || !kullanici_.plasiyer())
    return;
  const QString cari = TRehber(veri_->dbSirket, this).RehberCreate(rbCari, {kullanici_.PlasiyerCariKisit});
  if (!cari.isEmpty())
    MusteriYukle(cari);
}

void TfrmListeMain::SepeteEkle(const QString &stokKodu, const QString &gonderimYeri) {
  sepetSayfasi_->SepeteEkle(stokKodu, gonderimYeri);
}

void TfrmListeMain::SepetiGoster() {
  if (!bayraklar_.girisYapildi)
    return;
  qobject_cast<QToolButton *>(tbSayfalar_->widgetForAction(btnSepet_))->setChecked(true);
  sayfalar_->setCurrentWidget(sepetSayfasi_);
}

void TfrmListeMain::SiparisAc(qint64 siparisNo) {
  AktarimAyarlari aktarim;
  aktarim.aktarimSirketi = ayar_.AktarimSirketi;
  aktarim.erpKullanici = kullanici_.TicarisetUser;
  aktarim.erpSifre = kullanici_.TicarisetPassword;
  aktarim.subeKodu = ayarlar_->SubeKodu;
  aktarim.depoKodu = ayarlar_->DepoKodu;
  aktarim.kullaniciKodu = kullanici_.KullaniciKodu;
  aktarim.seriOtomatik = ayar_.SeriOtomatik;
  aktarim.seriNo = ayar_.SeriNo;
  aktarim.muhasebeOnay = ayar_.MuhasebeOnay;
  Connection &db = veri_->dbSirket;
  // Printed ERP documents are kept with the user's data, as PDF files.
  const QString belgeKlasoru = VeriKlasoru() + QStringLiteral("/Belgeler");
  const auto yaslandirma = [this](const QString &cari, double borc) { finansSayfasi_->YaslandirmaYazdir(cari, borc); };
  const auto erp = [&db, belgeKlasoru] { return std::make_unique<SirketErp>(db, belgeKlasoru); };
  const auto tekrar = [this](qint64 no, const QString &cari) { sepetSayfasi_->TekrarSiparisVer(no, cari); };
  TFrmSiparisDetay pencere(SiparisDetayBaglami{db, *dialogs_, aktarim, ayar_.Yaslandirma, erp, yaslandirma, tekrar},
                           siparisNo, this);
  pencere.exec();
}

void TfrmListeMain::SiparisOnayGoster() {
  if (!bayraklar_.girisYapildi || !kullanici_.merkezKullanicisi())
    return;
  qobject_cast<QToolButton *>(tbSayfalar_->widgetForAction(btnSatisDestek_))->setChecked(true);
  sayfalar_->setCurrentWidget(satisDestekSayfasi_);
  satisDestekSayfasi_->setCurrentWidget(siparisOnaySayfasi_);
  if (isMinimized())
    setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

bool TfrmListeMain::BaglantiKontrol() {
  if (!giris_->BaglantiKontrol(*dialogs_, [this] { programiBitir(); }))
    return false;
  kanal_->AppUserKontrol();
  return true;
}

// Only reads are repeated: the search the lost connection cut off, or the list on screen.
// A write the user confirmed is never sent again behind his back; the page read again
// shows whether it went through.
void TfrmListeMain::OkumayiTekrarla() {
  if (!bayraklar_.girisYapildi || kapandi_)
    return;
  QWidget *sayfa = sayfalar_->currentWidget();
  if (sayfa == aramaSayfasi_)
    aramaSayfasi_->KesilenAramayiTekrarla();
  else if (sayfa == sepetSayfasi_)
    sepetSayfasi_->actSepetOpen();
  else if (sayfa == teklifSayfasi_)
    teklifSayfasi_->Yukle();
  else if (sayfa == satisDestekSayfasi_ && satisDestekSayfasi_->currentWidget() == siparisOnaySayfasi_)
    siparisOnaySayfasi_->Yenile();
}

void TfrmListeMain::sifreDegistir(bool zorunlu) {
  SifreDegistir islem(veri_->dbSirket, kullanici_, *dialogs_, zorunlu);
  TfrmUserPasswordChange pencere(islem, RenkCevir(ayarlar_->FP_FormColor), this);
  pencere.exec();
  bayraklar_.sifreDegisimiZorunlu = false;
}

void TfrmListeMain::closeEvent(QCloseEvent *olay) {
  if (kapandi_ || !bayraklar_.girisYapildi) {
    ProgramClose();
    olay->accept();
    return;
  }
  const bool dolu = KapanisSorusu::SepetDoluMu(veri_->dbSirket, kullanici_.CariKodu);
  switch (KapanisSorusu::Sor(*dialogs_, dolu)) {
  case KapanisSorusu::Kapat:
    break;
  case KapanisSorusu::SepeteGit:
    SepetiGoster();
    [[fallthrough]];
  case KapanisSorusu::Vazgec:
    olay->ignore();
    return;
  }
  ProgramClose();
  olay->accept();
}

void TfrmListeMain::ProgramClose() {
  if (kapandi_)
    return;
  kapandi_ = true;
  veri_->tmrKontrol.stop();
  kanal_->Kapat();
  kendiVarligi_->Kapat();
  for (QTimer *t :
       {tmrTakipListesi_, tmrReklam_, tmrReklam2_, tmrSiparisOnay_, tmrYuruyenYazi_, tmrBanner_, tmrFooter_, tmrAktif_})
    t->stop();
  Oturum::Kapat(veri_->dbSirket, kullanici_);
  if (veri_->dbSirket.isOpen())
    veri_->dbSirket.close();
  QSettings tercihler(QStringLiteral("NUV"), ayarlar_->FCompanyBr);
  tercihler.setValue(QStringLiteral("AnaPencere/Geometri"), saveGeometry());
  tercihler.setValue(QStringLiteral("Arama/Kolonlar"), aramaSayfasi_->GridDurumu());
}

void TfrmListeMain::YenidenGiris() {
  if (kapandi_ || yenidenGirisSuruyor_ || !bayraklar_.girisYapildi)
    return;
  yenidenGirisSuruyor_ = true;
  const auto bitince = qScopeGuard([this] { yenidenGirisSuruyor_ = false; });
  // While the user logs in again nothing else asks the server for anything.
  QList<QTimer *> calisan;
  for (QTimer *t : {tmrTakipListesi_, tmrReklam_, tmrReklam2_, tmrSiparisOnay_, tmrYuruyenYazi_, tmrBanner_, tmrFooter_,
                    &veri_->tmrKontrol})
    if (t->isActive()) {
      calisan.append(t);
      t->stop();
    }
  kullanici_.OturumAnahtari.clear();
  bayraklar_.girisYapildi = false;
  GirisEkraniAc(kullanici_.KullaniciKodu);
  if (!bayraklar_.girisYapildi)
    return;
  for (QTimer *t : calisan)
    t->start();
  // A salesman goes on for the customer he was working for; a dealer's own customer was
  // loaded by the login. This runs inside the exception handler: a failure is said here.
  if (kullanici_.plasiyer() && !kullanici_.CariKodu.isEmpty()) {
    try {
      MusteriYukle(kullanici_.CariKodu);
    } catch (const ProgramHatasi &hata) {
      dialogs_->MesajGoster(hata.mesaj(), Dikkat);
    }
  }
}

void TfrmListeMain::programiBitir() {
  ProgramClose();
  if (kurulum_.programiSonlandir)
    kurulum_.programiSonlandir();
}

void TfrmListeMain::HataYakala(const HataOlayi &olay) {
  QWidget *aktif = QApplication::activeWindow();
  hataYakalayici_->HataYakala(aktif ? aktif->objectName() : QString(), olay);
}

int TfrmListeMain::TimeToMinute(const QTime &zaman) { return zaman.hour() * 60 + zaman.minute(); }

int TfrmListeMain::aktifDakika() const { return TimeToMinute(QTime(0, 0).addSecs(aktifSaniye_)); }

void TfrmListeMain::ActivePrg() {
  bayraklar_.programAktif = true;
  tmrAktif_->start();
}

void TfrmListeMain::DeactivePrg() {
  bayraklar_.programAktif = false;
  tmrAktif_->stop();
}

void TfrmListeMain::aktifSaatTik() {
  ++aktifSaniye_;
  lblAktifSaat_->setText(QTime(0, 0).addSecs(aktifSaniye_).toString(QStringLiteral("hh:mm:ss")));
}
