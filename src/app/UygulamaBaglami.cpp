#include "app/UygulamaBaglami.h"

#include "app/Guncelleme.h"
#include "app/PencereDialogs.h"
#include "app/Renk.h"
#include "app/TfrmGuncelleme.h"
#include "config/Ayarlar.h"
#include "core/Hatalar.h"
#include "db/KilitBekleme.h"
#include "db/TDataListeModul.h"
#include "erp/ErpOturumu.h"
#include "erp/SiparisAktarimi.h"
#include "erp/SirketErp.h"
#include "errors/EpostaAyarlari.h"
#include "errors/HataYakala.h"
#include "errors/TfrmHata.h"
#include "presence/KendiVarligi.h"
#include "presence/TVarlikKanali.h"
#include "session/Giris.h"
#include "session/GirisYardimcilari.h"
#include "session/Oturum.h"
#include "session/SifreDegistir.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TfrmPreloader.h"
#include "ui/TfrmUserPasswordChange.h"

#include <QApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

namespace {
GridRenkleri gridRenkleriOku(const TProperties &p) {
  return {RenkCevir(p.FP_GridFirstColor), RenkCevir(p.FP_GridNextColor),   RenkCevir(p.FP_GridCostCoulmn),
          RenkCevir(p.FP_GridKmpColor),   RenkCevir(p.FP_GridActiveColor), RenkCevir(p.FP_GridActiveTextColor),
          RenkCevir(p.FP_HeaderTextColor)};
}

QString versiyon() { return VersiyonAl(QCoreApplication::applicationFilePath()); }
} // namespace

UygulamaBaglami::UygulamaBaglami(AnaPencereKurulumu kurulum, Pencere pencere)
    : QObject(pencere.pencere), kurulum_(std::move(kurulum)), pencere_(std::move(pencere)) {
  // The data module comes first: the pages are built on its connection.
  veri_ = std::make_unique<TDataListeModul>();
  ayarlar_ = std::make_unique<TProperties>(kurulum_.yerlesik, kurulum_.ayarKlasoru);
  gridRenkleri_ = gridRenkleriOku(*ayarlar_);
  if (kurulum_.dialogs) {
    dialogs_ = kurulum_.dialogs;
  } else {
    kendiDialoglari_ = std::make_unique<PencereDialogs>(pencere_.pencere);
    dialogs_ = kendiDialoglari_.get();
  }
  preloader_ = new TfrmPreloader(pencere_.pencere);
  giris_ = std::make_unique<TGiris>(*veri_, *ayarlar_, kullanici_);
  nesneler_ = std::make_unique<ProgramNesneleri>(ProgramNesneleri{*veri_, *ayarlar_, kullanici_, ayar_, bayraklar_,
                                                                  stok_, *dialogs_, preloader_, gorunum_, gridRenkleri_,
                                                                  kurulum_.ayarKlasoru});
  hataYakalayiciyiKur();
  baglantiyiKur();
}

UygulamaBaglami::~UygulamaBaglami() { KilitBeklemesiKur(veri_->dbSirket, {}); }

void UygulamaBaglami::hataYakalayiciyiKur() {
  const QString logDosyasi = HataLogDosyasi(QCoreApplication::applicationFilePath());
  hataYakalayici_ = std::make_unique<HataYakalayici>(HataYakalayici::Baglam{
      *dialogs_,
      logDosyasi,
      VeriKlasoru() + QLatin1Char('/') + QFileInfo(logDosyasi).fileName(),
      [this] { return BaglantiKontrol(); },
      [this] { pencere_.okumayiTekrarla(); },
      // An error met during a reconnect's pauses leaves the reconnect's wait window up.
      [this] {
        if (!veri_->dbSirket.reconnecting())
          preloader_->Gizle();
      },
      [this](const HataBilgisi &bilgi) { return HataPenceresiGoster(bilgi); },
      [this] { programiBitir(); },
      [this] { return pencere_.pencere->windowTitle(); },
      versiyon(),
      [this] { return Sirlar(); },
      [this] { YenidenGiris(); },
      [this](const QString &mesaj) { giris_->BaglantiKoptu(*dialogs_, [this] { programiBitir(); }, mesaj); },
  });
}

void UygulamaBaglami::baglantiyiKur() {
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
      veri_->dbSirket, kullanici_, [this] { return ayarlar_->FCompanyBr; }, versiyon(), &YerelAdres);
  connect(&veri_->tmrKontrol, &QTimer::timeout, this, [this] {
    kanal_->CanliTut();
    VarligiBildir();
  });
  // The same minute keeps the user's session alive on the server.
  connect(&veri_->tmrKontrol, &QTimer::timeout, this, [this] {
    if (bayraklar_.girisYapildi && !kapandi_)
      Oturum::CanliTut(veri_->dbSirket, kullanici_);
  });
  veri_->tmrKontrol.start();
}

// Only a logged-in user has a row; before the login the channel alone announces the
// workstation.
void UygulamaBaglami::VarligiBildir() {
  if (bayraklar_.girisYapildi && !kapandi_)
    kendiVarligi_->Tik(kanal_->Bagli());
}

QTimer *UygulamaBaglami::zamanlayici(const QString &ad, int aralik, bool yenidenGiristeDurur) {
  auto *t = new QTimer(this);
  t->setObjectName(ad);
  t->setInterval(aralik);
  (yenidenGiristeDurur ? zamanlayicilar_ : surekliZamanlayicilar_).append(t);
  return t;
}

void UygulamaBaglami::GirisEkraniAc(const QString &sabitKod) {
  GirisBaglami baglam{*ayarlar_,
                      kullanici_,
                      bayraklar_,
                      *giris_,
                      *dialogs_,
                      *preloader_,
                      [this, sabitKod] { return sabitKod.isEmpty() && GuncellemeVarsaCalistir(); },
                      pencere_.musteriYukle,
                      [this] { programiBitir(); },
                      sabitKod};
  TfrmGirisEkrani girisEkrani(std::move(baglam), pencere_.pencere);
  girisEkrani.exec();
}

const AyarGorunumu &UygulamaBaglami::AyarlariOku() {
  gorunum_ = ::AyarlariOku(veri_->dbSirket, ayar_, *ayarlar_);
  kanal_->AppUserKontrol();
  return gorunum_;
}

void UygulamaBaglami::sifreDegistir(bool zorunlu) {
  SifreDegistir islem(veri_->dbSirket, kullanici_, *dialogs_, zorunlu);
  TfrmUserPasswordChange pencere(islem, RenkCevir(ayarlar_->FP_FormColor), pencere_.pencere);
  pencere.exec();
  bayraklar_.sifreDegisimiZorunlu = false;
}

bool UygulamaBaglami::BaglantiKontrol() {
  if (!giris_->BaglantiKontrol(*dialogs_, [this] { programiBitir(); }))
    return false;
  kanal_->AppUserKontrol();
  return true;
}

// The server no longer knows the user's session: he logs in again with the same code and
// the work goes on where it was; without a login the program ends.
void UygulamaBaglami::YenidenGiris() {
  if (kapandi_ || yenidenGirisSuruyor_ || !bayraklar_.girisYapildi)
    return;
  yenidenGirisSuruyor_ = true;
  const auto bitince = qScopeGuard([this] { yenidenGirisSuruyor_ = false; });
  // While the user logs in again nothing else asks the server for anything.
  QList<QTimer *> calisan;
  for (QTimer *t : zamanlayicilar_ + QList<QTimer *>{&veri_->tmrKontrol})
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
      pencere_.musteriYukle(kullanici_.CariKodu);
    } catch (const ProgramHatasi &hata) {
      dialogs_->MesajGoster(hata.mesaj(), Dikkat);
    }
  }
}

void UygulamaBaglami::VersiyonKontrol() {
  if (versiyon() == ayar_.Versiyon)
    return;
  TfrmGuncelleme sihirbaz(versiyon(), GuncellemeAdresi(ayarlar_->GuncellemeSunucusu(), ayarlar_->FCompanyBr),
                          ProgramKlasoru(), pencere_.pencere);
  sihirbaz.exec();
}

bool UygulamaBaglami::GuncellemeVarsaCalistir() {
  if (ayarlar_->GuncellemeSunucusu().isEmpty())
    return false;
  const QString adres = GuncellemeAdresi(ayarlar_->GuncellemeSunucusu(), ayarlar_->FCompanyBr);
  const GuncellemeBilgisi bilgi = GuncellemeGetir(adres, ProgramKlasoru());
  if (!bilgi.ok || VersiyonKarsilastir(bilgi.versiyon, versiyon()) <= 0)
    return false;
  TfrmGuncelleme sihirbaz(versiyon(), adres, ProgramKlasoru(), pencere_.pencere);
  sihirbaz.exec();
  return true;
}

void UygulamaBaglami::kapat() {
  if (kapandi_)
    return;
  kapandi_ = true;
  veri_->tmrKontrol.stop();
  kanal_->Kapat();
  kendiVarligi_->Kapat();
  for (QTimer *t : zamanlayicilar_ + surekliZamanlayicilar_)
    t->stop();
  Oturum::Kapat(veri_->dbSirket, kullanici_);
  if (veri_->dbSirket.isOpen())
    veri_->dbSirket.close();
}

void UygulamaBaglami::programiBitir() {
  pencere_.kapat();
  if (kurulum_.programiSonlandir)
    kurulum_.programiSonlandir();
}

void UygulamaBaglami::HataYakala(const HataOlayi &olay) {
  QWidget *aktif = QApplication::activeWindow();
  hataYakalayici_->HataYakala(aktif ? aktif->objectName() : QString(), olay);
}

QStringList UygulamaBaglami::Sirlar() const {
  QStringList sirlar{kullanici_.TicarisetPassword, kullanici_.OturumAnahtari};
  try {
    sirlar << ayarlar_->PosAnahtari() << ayarlar_->EpostaSifresi() << ayarlar_->VeritabaniSifresi();
  } catch (const AyarHatasi &) {
    // Values that cannot be deciphered cannot show up in a message either.
  }
  return sirlar;
}

bool UygulamaBaglami::HataPenceresiGoster(const HataBilgisi &bilgi) {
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
                   bilgi, pencere_.pencere);
  return pencere.Goster();
}

AktarimAyarlari UygulamaBaglami::aktarimAyarlari() const {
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
  return aktarim;
}

ErpOturumAyarlari UygulamaBaglami::erpOturumAyarlari() const {
  return {ayar_.AktarimSirketi, kullanici_.TicarisetUser, kullanici_.TicarisetPassword, ayarlar_->SubeKodu,
          kullanici_.PlasiyerKodu};
}

// Printed ERP documents are kept with the user's data, as PDF files.
std::unique_ptr<SirketErp> UygulamaBaglami::erpUret() {
  return std::make_unique<SirketErp>(veri_->dbSirket, VeriKlasoru() + QStringLiteral("/Belgeler"));
}
