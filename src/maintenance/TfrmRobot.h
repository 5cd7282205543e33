#pragma once

#include "maintenance/RobotKelimeleri.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;
class TListeModeli;

// "Robot Kelime Kayıtları": the search-word dictionary, one correct word with the wrong
// spellings users type for it, above the list of all entries. The side panel's buttons
// follow the entry being edited: add and delete while none is, save and cancel while
// one is.
class TfrmRobot : public QDialog {
  Q_OBJECT
public:
  TfrmRobot(Connection &db, Dialogs &dialogs, QWidget *parent = nullptr);

  QLineEdit *edtDogru() const { return edtDogru_; }
  QLineEdit *edtYanlis() const { return edtYanlis_; }
  const TListeModeli &Liste() const { return *model_; }

  void KayitEkle();
  void Kaydet();
  void KayitSil();
  void Vazgec();
  // Leaving "Doğru Kelime": the word's entry, or a new one for a new word.
  void DogruKelimeBirakildi();
  void SatirCiftTiklandi(int satir);

protected:
  bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
  void ListeyiYenile();
  void Bosalt();
  void Goster(const RobotKaydi &kayit);
  void setDuzenleniyor(bool duzenleniyor);

  TRobotKelimeleri kelimeler_;
  QLineEdit *edtDogru_ = nullptr;
  QLineEdit *edtYanlis_ = nullptr;
  TListeModeli *model_ = nullptr;
  QTableView *grdListe_ = nullptr;
  QPushButton *btnEkle_ = nullptr;
  QPushButton *btnKaydet_ = nullptr;
  QPushButton *btnSil_ = nullptr;
  QPushButton *btnVazgec_ = nullptr;
  RobotKaydi kayit_;
  bool kayitVar_ = false;
  bool duzenleniyor_ = false;
};
