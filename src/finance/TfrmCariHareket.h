#pragma once

#include "finance/CariHesap.h"
#include "finance/FinansSayfasiBaglami.h"

#include <QWidget>

class QAbstractItemModel;
class QChartView;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class TListeModeli;
class TfrmPreloader;

// The finance page's "Cari Hareket": the current customer's account movements with the
// debit, credit and balance totals, the printed statement of this and the previous year,
// and the debt-aging report.
class TfrmCariHareket : public QWidget {
  Q_OBJECT
public:
  explicit TfrmCariHareket(FinansSayfasiBaglami baglam, QWidget *parent = nullptr);

  // "Cari Hesap Getir": the statement and, when it has rows, the totals; the newest
  // movement is made current. A long statement takes a while: the wait window shows
  // while it is read.
  void btnCariHesapGetirClick();
  // "Cari Hesap Yazdır": always reloads first, so the print shows the current movements.
  void btnCariHesapYazdirClick();
  // "Yaşlandırma Hesapla": ages the balance of the reloaded statement.
  void btnYaslandirmaClick();
  // "Önceki Sene ": prints the previous year; the screen is left as it is.
  void btnOncekiSeneClick();
  // A double-click on an invoice movement asks for the invoice detail.
  void grdCariHareketDblClick(int satir);
  // A new current customer: nothing of the previous one stays on screen.
  void Temizle();
  void setBekleme(TfrmPreloader *bekleme) { bekleme_ = bekleme; }

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }
  QLabel *numBorcToplami() const { return numBorcToplami_; }
  QLabel *numAlacakToplami() const { return numAlacakToplami_; }
  QLabel *numBakiye() const { return numBakiye_; }
  QLabel *lblBakiye() const { return lblBakiye_; }
  QMenu *ppCariHareket() const { return ppCariHareket_; }
  QChartView *grfBakiye() const { return grfBakiye_; }

signals:
  void excelAktar(const QAbstractItemModel &model);
  void faturaDetayIstendi(const QString &faturaNo, const QString &cariKodu, const QString &cariIsim);

private:
  void toplamlariGoster(const CariToplamlari &t);

  FinansSayfasiBaglami baglam_;
  CariHesap cariHesap_;
  TListeModeli *model_;
  QTableView *grid_;
  QLabel *numBorcToplami_;
  QLabel *numAlacakToplami_;
  QLabel *numBakiye_;
  QLabel *lblBakiye_;
  QMenu *ppCariHareket_;
  QChartView *grfBakiye_;
  TfrmPreloader *bekleme_ = nullptr;
  // The grid's movements, row for row, for the chart, the print and the double-click.
  QVector<CariHareketi> hareketler_;
  // What the totals panel shows, for the printed statement.
  CariToplamlari sonToplamlar_;
};
