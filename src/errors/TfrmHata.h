#pragma once

#include "errors/EpostaAyarlari.h"
#include "errors/HataRaporu.h"

#include <QDialog>
#include <functional>

class Dialogs;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the error window needs beyond its fields: who to tell, whose report it is, where
// the mail goes, and (for tests) how the file to save is chosen.
struct HataPenceresiBaglami {
  Dialogs &dialogs;
  HataRaporSahibi sahip;
  EpostaAyarlari eposta;
  // The mailbox password, deciphered.
  QString epostaSifresi;
  // Asks where to save the report; empty when cancelled. Unset: the save dialog.
  std::function<QString(QWidget *)> kayitYeriSor;
};

// The error window "Hata": the error's fields, and "Hata Gönder", "Kaydet", "Çıkış" and
// "Devam".
class TfrmHata : public QDialog {
  Q_OBJECT
public:
  TfrmHata(HataPenceresiBaglami baglam, const HataBilgisi &bilgi, QWidget *parent = nullptr);

  // Sounds the system beep and shows the window modally; true when "Çıkış" was chosen.
  bool Goster();
  bool cikisSecildi() const { return cikis_; }

  void btnGonderClick();
  void btnKaydetClick();

protected:
  void showEvent(QShowEvent *olay) override;

private:
  QLineEdit *alan(const QString &ad, const QString &deger);

  HataPenceresiBaglami baglam_;
  HataBilgisi bilgi_;
  bool cikis_ = false;
};
