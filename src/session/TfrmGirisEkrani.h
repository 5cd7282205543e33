#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class Dialogs;
class TGiris;
class TProperties;
class TfrmPreloader;
struct OturumBayraklari;
struct TProgramUser;

// What the login window needs from the program around it.
struct GirisBaglami {
  TProperties &ayarlar;
  TProgramUser &kullanici;
  OturumBayraklari &bayraklar;
  TGiris &giris;
  Dialogs &dialogs;
  TfrmPreloader &bekleme;
  // True when a newer version was found and the update wizard ran: the login then ends.
  std::function<bool()> guncellemeVarsaCalistir;
  // Makes the customer typed at a customer workstation the current customer.
  std::function<void(const QString &cariKodu)> musteriYukle;
  // Ends the program; the login window calls it when it closes without a login.
  std::function<void()> programiBitir;
  // Logging in again after the server ended the session: the user code is this one and
  // cannot be changed (the program goes on with the same user's work). Empty: any code.
  QString sabitKod;
};

// The login window: user code and password, the remembered entries, and the close check
// that runs the login.
class TfrmGirisEkrani : public QDialog {
  Q_OBJECT
public:
  TfrmGirisEkrani(GirisBaglami baglam, QWidget *parent = nullptr);

  // Workstation mode: 0 salesman workstation, 1 customer workstation; -1 when the
  // workstation was never provisioned (the login cannot proceed).
  int girisSekli() const { return fGirisSekli; }

  void done(int sonuc) override;

protected:
  void showEvent(QShowEvent *olay) override;
  void keyPressEvent(QKeyEvent *olay) override;

private:
  // Runs the login for "Giriş"; false keeps the window open for another try.
  bool kapatmaKontrolu(bool girisIle);
  void hatirlananlariYaz();
  void resmiGoster();

  GirisBaglami b_;
  int fGirisSekli = -1;
  bool kontrolSuruyor_ = false;
  QLabel *imgResim_;
  QLabel *lblVersiyon_;
  QLineEdit *edtKullaniciKodu_;
  QLineEdit *edtKullaniciSifre_;
  QCheckBox *chkSifre_;
  QCheckBox *chkLocal_;
};
