#pragma once

#include "quotes/TeklifIslemleri.h"
#include "quotes/TeklifYazdirma.h"

#include <QWidget>

class Connection;
class Dialogs;
class QAction;
class QAbstractItemModel;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TListeModeli;
class TStok;
struct TProgramUser;

// What the quotation page is built from; the objects belong to the main window and
// outlive the page.
struct TeklifSayfasiBaglami {
  Connection &db;
  const TProgramUser &kullanici;
  Dialogs &dialogs;
  TStok &stok;
  TeklifAntetli antet;
};

// The quotation page ("Teklif"): the current customer's open quotation with its lines,
// note and totals, and the commands that save, print and delete it. It reloads every time
// it is shown.
//
// The main window adds it as a page and hands "Teklif Ekle" of the search grid to
// TeklifEkle.
class TfrmTeklif : public QWidget {
  Q_OBJECT
public:
  explicit TfrmTeklif(TeklifSayfasiBaglami baglam, QWidget *parent = nullptr);

  // Reads the open quotation again into the page.
  void Yukle();
  // The entry dialog for a part; true when the quotation changed.
  bool TeklifEkle(const QString &stokKodu);
  // "Miktar Değiştir" and the double-click: the entry dialog for the focused line.
  void MiktarDegistir();
  void SatirSil();
  void btnKaydetClick();
  void btnYazdirClick();
  void btnSilClick();
  void btnPdfClick();
  // "Önceki Teklifler": the current customer's quotations, saved ones included, to print
  // one again.
  void btnOncekiTekliflerClick();
  // The printed quotation written straight to a file, for sending to the customer.
  void PdfYaz(const QString &dosya);

  const TTeklifIslemleri &islemler() const { return islemler_; }
  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }
  QLineEdit *edtTeklifNo() const { return edtTeklifNo_; }
  QDateEdit *edtTarih() const { return edtTarih_; }
  QPlainTextEdit *memNot() const { return memNot_; }
  // The total box of "Brüt Tutar", "İskonto", "Ara Toplam", "KDV" or "Genel Toplam".
  QLineEdit *toplamKutusu(int sira) const { return toplamlar_[sira]; }

protected:
  void showEvent(QShowEvent *olay) override;

private:
  // Shows what the operations last read; they reload after every command themselves.
  void Goster();
  // The focused row; the grid shows the operations' lines row for row.
  int SeciliSatir() const;

  TeklifSayfasiBaglami baglam_;
  TTeklifIslemleri islemler_;
  QLineEdit *edtTeklifNo_;
  QDateEdit *edtTarih_;
  TListeModeli *model_;
  QTableView *grid_;
  QMenu *pmSatir_;
  QPlainTextEdit *memNot_;
  QLineEdit *toplamlar_[5] = {};
  QPushButton *btnKaydet_;
  QPushButton *btnYazdir_;
  QPushButton *btnPdf_;
  QPushButton *btnSil_;
  QPushButton *btnOncekiTeklifler_;
};
