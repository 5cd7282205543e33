#pragma once

#include "app/Guncelleme.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The update window: reads the update-control file and tells the user which version to
// install, what is new in it, and where to download it from.
class TfrmGuncelleme : public QDialog {
  Q_OBJECT
public:
  TfrmGuncelleme(const QString &kuruluVersiyon, const QString &adres, const QString &logKlasoru,
                 QWidget *parent = nullptr);

  // Fetches the control file and shows what it says; runs by itself once the window
  // is first shown.
  void kontrolEt();

protected:
  void showEvent(QShowEvent *event) override;

private:
  void goster(const GuncellemeBilgisi &bilgi);
  void indir();

  QString kuruluVersiyon_;
  QString adres_;
  QString logKlasoru_;
  QString indirmeAdresi_;
  bool kontrolEdildi_ = false;

  QLabel *sunucuVersiyon_;
  QLabel *durum_;
  QPlainTextEdit *notlar_;
  QPushButton *indir_;
};
