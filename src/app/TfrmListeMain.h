#pragma once

#include "catalogue/TStok.h"
#include "config/TProperties.h"
#include "config/YerlesikDegerler.h"
#include "db/TDataListeModul.h"
#include "errors/HataRaporu.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"

#include <QMainWindow>
#include <memory>

class QAbstractItemModel;
class QAction;
class QLabel;
class QStackedWidget;
class QToolBar;
class QTimer;
class QToolButton;
class Dialogs;
class HataYakalayici;
struct HataOlayi;
struct AyarGorunumu;
class ReklamGosterici;
class TBannerSeridi;
class TKayanYazi;
class TGiris;
class TIslemlerSayfasi;
class TfrmCalculator;
class TfrmFinans;
class TfrmPreloader;
class TfrmArama;
class TfrmSepet;
class TfrmSiparisOnay;
class TfrmSiparisler;
class TfrmTeklif;
class TVarlikKanali;
class KendiVarligi;
class QTabWidget;
class SiparisUyarisi;
class TfrmKataloglar;
class TfrmOemFiyat;
class TWebSayfasi;

// What the main window is built from: the build's values, the folder of Ayarlar.ini and,
// for tests, the dialogs that answer instead of the real windows.
struct AnaPencereKurulumu {
  YerlesikDegerler yerlesik;
  QString ayarKlasoru;
  Dialogs *dialogs = nullptr;
  // Ends the process; the program queues the application's quit, tests record it.
  std::function<void()> programiSonlandir;
};

// The main window: a frame that owns the toolbar, the status bar, the timers and the
// program-wide objects, runs the start sequence and hosts the pages.
class TfrmListeMain : public QMainWindow {
  Q_OBJECT
public:
  explicit TfrmListeMain(AnaPencereKurulumu kurulum);
  ~TfrmListeMain() override;

  // The start sequence: login, then the steps that follow a successful login; shows the
  // window when the program goes on.
  void baslat();

  // Makes a customer the current customer and shows him in the name and status bars.
  void MusteriYukle(const QString &cariKodu);
  // Hands a part over to the add-to-basket dialog; origin tells where it came from.
  void SepeteEkle(const QString &stokKodu, const QString &gonderimYeri);
  void SepetiGoster();
  // Opens an order in the order window, modally.
  void SiparisAc(qint64 siparisNo);
  // Brings the list "Sipariş Onay" to the front (a click on the new-order alert).
  void SiparisOnayGoster();
  // The salesman's customer change (Ctrl+1); for every user it first checks the connection.
  void ackCariSecim();
  // Reopens the company connection; ends the program when the server is gone.
  bool BaglantiKontrol();
  // After a lost connection came back: the interrupted search again, or the page on
  // screen read again.
  void OkumayiTekrarla();
  // Orderly shutdown: timers, the session on the server, connection, preferences.
  void ProgramClose();
  // The server no longer knows the user's session: he logs in again with the same code
  // and the work goes on where it was; without a login the program ends.
  void YenidenGiris();
  // The escaped-error handler installed on the application.
  void HataYakala(const HataOlayi &olay);

  static int TimeToMinute(const QTime &zaman);
  // Minutes the program has been active so far (the search log records it).
  int aktifDakika() const;

  TProperties &ayarlar() { return *ayarlar_; }
  TProgramUser &kullanici() { return kullanici_; }
  TAyar &sunucuAyarlari() { return ayar_; }
  OturumBayraklari &bayraklar() { return bayraklar_; }
  TDataListeModul &veri() { return *veri_; }
  TfrmArama &aramaSayfasi() { return *aramaSayfasi_; }
  TfrmSepet &sepetSayfasi() { return *sepetSayfasi_; }
  TfrmSiparisOnay &siparisOnaySayfasi() { return *siparisOnaySayfasi_; }
  TfrmSiparisler &siparisSayfasi() { return *siparisSayfasi_; }
  TfrmFinans &finansSayfasi() { return *finansSayfasi_; }
  Dialogs &dialogs() { return *dialogs_; }

protected:
  void closeEvent(QCloseEvent *olay) override;

private:
  void FormCreate();
  void GorunumAyarla();
  void AraclariKur();
  void SayfalariKur();
  void AramaSayfasiniKur();
  void SepetSayfasiniKur();
  void SepetGeriBildiriminiKur();
  void SiparisSayfasiniKur();
  void PlasiyerSayfasiniKur();
  void SatisDestekSayfasiniKur();
  TIslemlerSayfasi *IslemlerSekmesi();
  void SiparisBakiyeIslemleriniKur();
  void TeklifSayfasiniKur();
  void AnalizSayfalariniKur();
  // The finance page and what it adds to the other pages and the toolbar (FinansKurulumu.cpp).
  void FinansSayfasiniKur();
  void FinansEkleriniKur();
  void FinansDugmeleriniAyarla();
  void SanalPosAc();
  // The OEM and catalogue pages, the maintenance windows of "İşlemler" and the search
  // grid's movement lists.
  void BakimSayfalariniKur();
  void OemFiyatlariGoster();
  QTabWidget *sekmeliSayfa(const QString &ad);
  void ZamanlayicilariKur();
  // The presence keep-alive: the channel to the service host and, while none answers, the
  // workstation's own row in the online list.
  void VarlikTik();
  void KendiVarliginiYaz();
  QTimer *zamanlayici(const QString &ad, int aralik);
  void DurumCubugunuKur();
  void AyarlariYukle();
  void GridAyarla();
  void VersiyonKontrol();
  bool GuncellemeVarsaCalistir();
  void ActivePrg();
  void DeactivePrg();
  void aktifSaatTik();
  void programiBitir();
  void sifreDegistir(bool zorunlu);
  // The distributor's notices, banners and scrolling texts: built with the window, their
  // timers started after login as the server settings switch them on.
  void MesajlariKur();
  void MesajlariBaslat(const AyarGorunumu &gorunum);
  bool HataPenceresiGoster(const HataBilgisi &bilgi);
  // Shows the login window modally; sabitKod fixes the user code (logging in again).
  void GirisEkraniAc(const QString &sabitKod = QString());
  QStringList Sirlar() const;
  QAction *sayfaDugmesi(const QString &baslik, QWidget *sayfa);
  // The spreadsheet export every list page hands its grid to.
  void exceleAktar(const QAbstractItemModel &model);

  AnaPencereKurulumu kurulum_;
  std::unique_ptr<TProperties> ayarlar_;
  TProgramUser kullanici_;
  TAyar ayar_;
  TStok stok_;
  OturumBayraklari bayraklar_;
  std::unique_ptr<Dialogs> kendiDialoglari_;
  Dialogs *dialogs_ = nullptr;
  std::unique_ptr<TDataListeModul> veri_;
  TfrmPreloader *preloader_ = nullptr;
  std::unique_ptr<TGiris> giris_;
  std::unique_ptr<HataYakalayici> hataYakalayici_;
  TVarlikKanali *kanal_ = nullptr;
  std::unique_ptr<KendiVarligi> kendiVarligi_;
  bool kapandi_ = false;
  bool yenidenGirisSuruyor_ = false;
  int aktifSaniye_ = 0;

  // Children named after their function, so a test finds them without reaching in;
  // some are only declared with their intervals for the later work.
  QTimer *tmrTakipListesi_ = nullptr;
  QTimer *tmrReklam_ = nullptr;
  QTimer *tmrReklam2_ = nullptr;
  QTimer *tmrSiparisOnay_ = nullptr;
  QTimer *tmrYuruyenYazi_ = nullptr;
  QTimer *tmrBanner_ = nullptr;
  QTimer *tmrFooter_ = nullptr;
  QTimer *tmrAktif_ = nullptr;

  QToolBar *tbSayfalar_ = nullptr;
  QToolBar *tbAraclar_ = nullptr;
  QStackedWidget *sayfalar_ = nullptr;
  QLabel *lblMusteriAdi_ = nullptr;
  QLabel *sbPaneller_[5] = {};
  QLabel *sbDestek_ = nullptr;
  QLabel *lblAktifSaat_ = nullptr;
  QLabel *lblDoviz_ = nullptr;
  TfrmArama *aramaSayfasi_ = nullptr;
  TfrmSepet *sepetSayfasi_ = nullptr;
  QAction *btnSepet_ = nullptr;
  QAction *btnArama_ = nullptr;
  QAction *btnStok_ = nullptr;
  QAction *btnPlasiyer_ = nullptr;
  QAction *btnSatisDestek_ = nullptr;
  TfrmSiparisler *siparisSayfasi_ = nullptr;
  QTabWidget *satisDestekSayfasi_ = nullptr;
  TfrmSiparisOnay *siparisOnaySayfasi_ = nullptr;
  SiparisUyarisi *siparisUyarisi_ = nullptr;
  TfrmCalculator *hesapMakinesi_ = nullptr;
  std::unique_ptr<ReklamGosterici> reklamGosterici_;
  TBannerSeridi *ustBanner_ = nullptr;
  TBannerSeridi *footer_ = nullptr;
  TKayanYazi *kayanYazi_ = nullptr;
  TfrmTeklif *teklifSayfasi_ = nullptr;
  QAction *btnTeklif_ = nullptr;
  TfrmFinans *finansSayfasi_ = nullptr;
  QAction *btnFinans_ = nullptr;
  QToolButton *btnSanalPos_ = nullptr;
  TfrmOemFiyat *oemSayfasi_ = nullptr;
  TWebSayfasi *oemWebSayfasi_ = nullptr;
  TfrmKataloglar *katalogSayfasi_ = nullptr;
  QAction *btnOem_ = nullptr;
};
