#pragma once

#include "catalogue/TStok.h"
#include "config/YerlesikDegerler.h"
#include "errors/HataRaporu.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"
#include "ui/GridRenkleri.h"
#include "ui/SayfaKaydi.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class HataYakalayici;
class KendiVarligi;
class SirketErp;
class TGiris;
class TVarlikKanali;
struct AktarimAyarlari;
struct ErpOturumAyarlari;
struct HataOlayi;

// What the main window is built from: the build's values, the folder of Ayarlar.ini and,
// for tests, the dialogs that answer instead of the real windows.
struct AnaPencereKurulumu {
  YerlesikDegerler yerlesik;
  QString ayarKlasoru;
  Dialogs *dialogs = nullptr;
  // Ends the process; the program queues the application's quit, tests record it.
  std::function<void()> programiSonlandir;
};

// The program's run apart from its window: the connections, the session and the login, the
// timers, the presence keep-alive, the ERP session and the handling of escaped errors. A
// child of the main window, which it asks only for what the screen shows.
class UygulamaBaglami : public QObject {
  Q_OBJECT
public:
  // What the context asks of the window it serves.
  struct Pencere {
    QWidget *pencere;
    std::function<void()> okumayiTekrarla;
    // The window's orderly shutdown, which ends the context's run too.
    std::function<void()> kapat;
    std::function<void(const QString &cariKodu)> musteriYukle;
  };

  UygulamaBaglami(AnaPencereKurulumu kurulum, Pencere pencere);
  ~UygulamaBaglami() override;

  ProgramNesneleri &nesneler() { return *nesneler_; }
  TDataListeModul &veri() { return *veri_; }
  TProperties &ayarlar() { return *ayarlar_; }
  TProgramUser &kullanici() { return kullanici_; }
  TAyar &ayar() { return ayar_; }
  OturumBayraklari &bayraklar() { return bayraklar_; }
  Dialogs &dialogs() { return *dialogs_; }
  TfrmPreloader *bekleme() { return preloader_; }
  bool kapandi() const { return kapandi_; }

  // A timer of the program, stopped at the end and held while the user logs in again.
  QTimer *zamanlayici(const QString &ad, int aralik, bool yenidenGiristeDurur = true);

  // Shows the login window modally; sabitKod fixes the user code (logging in again).
  void GirisEkraniAc(const QString &sabitKod = QString());
  // Reads the server settings after the login.
  const AyarGorunumu &AyarlariOku();
  void sifreDegistir(bool zorunlu);
  bool BaglantiKontrol();
  void YenidenGiris();
  void VarligiBildir();
  void VersiyonKontrol();
  // The timers, the session on the server and the connection; once.
  void kapat();
  void programiBitir();
  void HataYakala(const HataOlayi &olay);

  // The ERP session's settings of the posting and of the delivery-note windows, and the
  // ERP that writes its printed documents into the user's data folder.
  AktarimAyarlari aktarimAyarlari() const;
  ErpOturumAyarlari erpOturumAyarlari() const;
  std::unique_ptr<SirketErp> erpUret();

private:
  void baglantiyiKur();
  void hataYakalayiciyiKur();
  bool GuncellemeVarsaCalistir();
  bool HataPenceresiGoster(const HataBilgisi &bilgi);
  QStringList Sirlar() const;

  AnaPencereKurulumu kurulum_;
  Pencere pencere_;
  std::unique_ptr<TProperties> ayarlar_;
  TProgramUser kullanici_;
  TAyar ayar_;
  TStok stok_;
  OturumBayraklari bayraklar_;
  AyarGorunumu gorunum_;
  GridRenkleri gridRenkleri_;
  std::unique_ptr<Dialogs> kendiDialoglari_;
  Dialogs *dialogs_ = nullptr;
  std::unique_ptr<TDataListeModul> veri_;
  TfrmPreloader *preloader_ = nullptr;
  std::unique_ptr<TGiris> giris_;
  std::unique_ptr<HataYakalayici> hataYakalayici_;
  TVarlikKanali *kanal_ = nullptr;
  std::unique_ptr<KendiVarligi> kendiVarligi_;
  std::unique_ptr<ProgramNesneleri> nesneler_;
  QList<QTimer *> zamanlayicilar_;
  QList<QTimer *> surekliZamanlayicilar_;
  bool kapandi_ = false;
  bool yenidenGirisSuruyor_ = false;
};
