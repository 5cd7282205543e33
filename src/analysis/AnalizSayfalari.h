#pragma once

#include <QVector>

class Connection;
class Dialogs;
class QTabWidget;
class TProperties;
class TfrmAnalizListesi;
class TfrmPreloader;
struct OturumBayraklari;
struct TProgramUser;

// What the analysis lists are built from; the objects belong to the main window and
// outlive the pages.
struct AnalizBaglami {
  Connection &db;
  const TProgramUser &kullanici;
  const TProperties &ayarlar;
  const OturumBayraklari &bayraklar;
  Dialogs &dialogs;
  // The wait window of the long lists (the brand sales); none in tests.
  TfrmPreloader *bekleme = nullptr;
};

// The analysis lists of the three pages, added as tabs; each returns its lists so that the
// main window wires their spreadsheet export, pictures and basket.
namespace AnalizSayfalari {
// "Bugün Giren Ürünler" (read again every time the page is shown), "En Çok Satan Ürünler",
// "Marka Satış Analizi" with its parts.
QVector<TfrmAnalizListesi *> StokSayfasi(QTabWidget *sayfa, const AnalizBaglami &baglam);
// "Hareketsiz Stok", "Fiyatı Değişen Ürünler", "Marka Satış Analizi" of the salesman.
QVector<TfrmAnalizListesi *> PlasiyerSayfasi(QTabWidget *sayfa, const AnalizBaglami &baglam);
// "Kritik Stok Raporu" and "Marka Satiş Analizi" for a picked salesman.
QVector<TfrmAnalizListesi *> SatisDestekSayfasi(QTabWidget *sayfa, const AnalizBaglami &baglam);
} // namespace AnalizSayfalari
