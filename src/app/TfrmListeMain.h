#pragma once

#include "app/UygulamaBaglami.h"
#include "catalogue/TStok.h"
#include "config/TProperties.h"
#include "config/YerlesikDegerler.h"
#include "db/TDataListeModul.h"
#include "errors/HataRaporu.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"

#include <QMainWindow>

class QLabel;
class QTimer;
class SayfaYerlesimi;
class TfrmArama;
class TfrmFinans;
class TfrmSepet;
class TfrmSiparisOnay;
class TfrmSiparisler;

// The main window: a frame that owns the page and tool bars, the customer-name and status
// bars and hosts the pages the modules register. The program's run (connections, session,
// timers, errors) belongs to the application context; the window's named operations hand
// over to it or to the modules.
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

  TProperties &ayarlar() { return baglam_->ayarlar(); }
  TProgramUser &kullanici() { return baglam_->kullanici(); }
  TAyar &sunucuAyarlari() { return baglam_->ayar(); }
  OturumBayraklari &bayraklar() { return baglam_->bayraklar(); }
  TDataListeModul &veri() { return baglam_->veri(); }
  Dialogs &dialogs() { return baglam_->dialogs(); }
  // The pages the modules registered, for the program's tests.
  TfrmArama &aramaSayfasi();
  TfrmSepet &sepetSayfasi();
  TfrmSiparisOnay &siparisOnaySayfasi();
  TfrmSiparisler &siparisSayfasi();
  TfrmFinans &finansSayfasi();

protected:
  void closeEvent(QCloseEvent *olay) override;

private:
  void cubuklariKur();
  void islemleriBagla();
  void aktifSaatTik();

  UygulamaBaglami *baglam_;
  SayfaYerlesimi *yerlesim_ = nullptr;
  int aktifSaniye_ = 0;
  QTimer *tmrAktif_ = nullptr;
  QLabel *lblMusteriAdi_ = nullptr;
  QLabel *sbPaneller_[5] = {};
  QLabel *lblAktifSaat_ = nullptr;
};
