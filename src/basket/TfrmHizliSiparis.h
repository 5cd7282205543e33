#pragma once

#include "basket/HizliSiparis.h"

#include <QDialog>

class Connection;
class Dialogs;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class THizliSiparisModeli;
struct TAyar;
struct TProgramUser;

// "Hızlı Sipariş": a list of part numbers and quantities, pasted from a spreadsheet, typed,
// or opened from an .xlsx, .csv or text file, matched into a preview of the parts found
// with their prices and states. "Sepete Ekle" puts the accepted lines into the basket at
// once; the lines that could not go in stay in the window, to be fixed (a part chosen, a
// quantity changed, the text corrected) or copied out.
class TfrmHizliSiparis : public QDialog {
  Q_OBJECT
public:
  TfrmHizliSiparis(Connection &db, const TProgramUser &kullanici, const TAyar &ayar, Dialogs &dialogs,
                   QWidget *parent = nullptr);

  // "Önizle" (Ctrl+Enter): the text's lines matched into the preview.
  void btnOnizleClick();
  // "Aç…": a list file chosen in the file dialog.
  void btnAcClick();
  // A list file read into the text and matched into the preview.
  void DosyaAc(const QString &yol);
  // Lines read elsewhere (an earlier order's) put into the text and the preview.
  void Onizle(const HizliGirdi &girdi);
  void btnSepeteEkleClick();
  // "Reddedilenleri Kopyala": the lines that do not go in, with why, to the clipboard.
  void btnKopyalaClick();

  QPlainTextEdit *edtListe() const { return edtListe_; }
  QTableView *grdOnizleme() const { return grdOnizleme_; }
  THizliSiparisModeli *model() const { return model_; }
  QPushButton *btnAc() const { return btnAc_; }
  QPushButton *btnOnizle() const { return btnOnizle_; }
  QPushButton *btnSepeteEkle() const { return btnSepeteEkle_; }
  QPushButton *btnKopyala() const { return btnKopyala_; }
  QLabel *lblToplam() const { return lblToplam_; }

signals:
  // Lines went into the basket (their number).
  void sepeteEklendi(int satirSayisi);

private:
  void PencereyiKur();
  void ToplamiGoster();
  void MetneYaz(const QVector<GirdiSatiri> &satirlar);

  THizliSiparis islemler_;
  Dialogs &dialogs_;
  bool plasiyer_;
  QPlainTextEdit *edtListe_ = nullptr;
  QTableView *grdOnizleme_ = nullptr;
  THizliSiparisModeli *model_ = nullptr;
  QPushButton *btnAc_ = nullptr;
  QPushButton *btnOnizle_ = nullptr;
  QPushButton *btnSepeteEkle_ = nullptr;
  QPushButton *btnKopyala_ = nullptr;
  QLabel *lblToplam_ = nullptr;
};
