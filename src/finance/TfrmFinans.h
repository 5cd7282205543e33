#pragma once

#include "finance/FinansSayfasiBaglami.h"

#include <QTabWidget>

class QAbstractItemModel;
class QPushButton;
class QTableView;
class TListeModeli;
class TWebSayfasi;
class TfrmCariHareket;
class TfrmPreloader;

// The main window's finance page: "Cari Hareket" and the lists of waiting cheques and
// notes, the virtual POS, card receipts, BA/BS figures and the distributor's bank
// accounts. Whenever the page is shown it opens on "Cari Hareket"; the lists load each
// time their tab is shown ("Beklemedeki Evrak Listesi" with its "Getir" only).
class TfrmFinans : public QTabWidget {
  Q_OBJECT
public:
  explicit TfrmFinans(FinansSayfasiBaglami baglam, QWidget *parent = nullptr);

  TfrmCariHareket *cariHareket() const { return cariHareket_; }
  // The list the BA/BS tab shows; the sales-support page shows the same list.
  TListeModeli *babsModeli() const { return babsModeli_; }
  TListeModeli *cekSenetModeli() const { return cekSenetModeli_; }
  TListeModeli *makbuzModeli() const { return makbuzModeli_; }
  TListeModeli *bankaModeli() const { return bankaModeli_; }
  QTableView *makbuzGridi() const { return makbuzGridi_; }
  QWidget *tabSanalPos() const { return tabSanalPos_; }
  TWebSayfasi *sanalPosSayfasi() const { return sanalPosSayfasi_; }
  // The main window's wait window, shown while "Cari Hareket" reads the statement.
  void setBekleme(TfrmPreloader *bekleme);

  void btnCekSenetGetirClick();
  // Shows the payment page of the current customer, or the page shipped with the program
  // that says there is none.
  void SanalPosGoster();
  // "Sanal Pos Makbuz": the card receipt of the focused row; nothing on an empty list.
  void SanalPosMakbuz();
  void BankaBilgileriGetir();
  // The debt-aging report of any customer for the given balance (the order window's).
  void YaslandirmaYazdir(const QString &cariKodu, double bakiye);
  // The invoice detail window, modally.
  void FaturaDetayGoster(const QString &faturaNo, const QString &cariKodu, const QString &cariIsim);
  // The salesman chose another customer.
  void MusteriDegisti();

signals:
  void excelAktar(const QAbstractItemModel &model);

protected:
  void showEvent(QShowEvent *olay) override;

private:
  void sekmeDegisti(int sira);
  QWidget *listeSekmesi(const QString &baslik, const QString &ad, TListeModeli *model, QTableView **grid,
                        QPushButton *dugme = nullptr);

  FinansSayfasiBaglami baglam_;
  TfrmCariHareket *cariHareket_;
  TListeModeli *cekSenetModeli_;
  TListeModeli *makbuzModeli_;
  TListeModeli *babsModeli_;
  TListeModeli *bankaModeli_;
  QTableView *makbuzGridi_ = nullptr;
  QWidget *tabCekSenet_;
  QWidget *tabSanalPos_;
  QWidget *tabMakbuz_;
  QWidget *tabBabs_;
  QWidget *tabBanka_;
  TWebSayfasi *sanalPosSayfasi_;
};
