#pragma once

#include "basket/SepetIslemleri.h"
#include "catalogue/RehberTurleri.h"

#include <QWidget>
#include <functional>

class Connection;
class Dialogs;
class QAbstractItemModel;
class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class QTextEdit;
class QTimer;
class TListeModeli;
class TProperties;
struct HizliGirdi;
class TStok;
struct GridRenkleri;
struct OturumBayraklari;
struct TAyar;
struct TKolonAyarlari;
struct TProgramUser;

// What the basket page is built from. The objects belong to the main window and outlive
// the page; musteriYukle makes a customer chosen in an open-basket lookup the current
// customer (the main window then opens the basket again).
struct SepetSayfasiBaglami {
  Connection &db;
  const TProgramUser &kullanici;
  const TProperties &ayarlar;
  const TAyar &ayar;
  const OturumBayraklari &bayraklar;
  TStok &stok;
  Dialogs &dialogs;
  std::function<void(const QString &cariKodu)> musteriYukle;
};

// The basket page (tabSepet): whose lines to see, the lines with their ticks and prices,
// the order note and the totals, and the commands on them. It also hosts the flows that
// end in the basket: adding a part (SepeteEkle), the quick order and ordering an earlier
// order again (HizliSiparis, TekrarSiparisVer), placing the order (actHemenSiparis) and the
// watch list's checks.
//
// The main window hosts it and wires: the toolbar button "Sepet" and Ctrl+S (show the
// page); the window-wide lookups ackSepetSecim (Ctrl+M), ackMusteriSepetSecim (Ctrl+B)
// and ackTumSepetSecim (Ctrl+N), which it adds to itself; SepeteEkle for the part lists'
// sepeteEkle signals; actSepetOpen after a customer change; the start sequence
// (BasliklariAyarla, setGridRenkleri, KullaniciyaGoreAyarla, KolonAyarlariniUygula from
// the search page's kolonAyarlariUygulandi); the watch-list timer and toolbar button
// (tmrTakipListesiTimer); excelAktar; and the feedback of sepeteEklendi and
// satirSayisiDegisti (status bar, the "Sepet" button's count); the toolbar button "Hızlı
// Sipariş" and sepetiGoster (show the page).
class TfrmSepet : public QWidget {
  Q_OBJECT
public:
  explicit TfrmSepet(SepetSayfasiBaglami baglam, QWidget *parent = nullptr);

  QAction *ackSepetSecim() const { return ackSepetSecim_; }
  QAction *ackMusteriSepetSecim() const { return ackMusteriSepetSecim_; }
  QAction *ackTumSepetSecim() const { return ackTumSepetSecim_; }

  // Opens the basket in the chosen scope and shows its totals; a tick not yet written is
  // written first.
  void actSepetOpen();
  // The add-to-basket flow for a part; origin "liste" from the part lists, "sepet" for a
  // quantity change. The page is not refreshed here: its own callers do that.
  void SepeteEkle(const QString &stokKodu, const QString &gonderimYeri);
  // Tells the basket's line count (satirSayisiDegisti) without showing the basket, e.g.
  // for another customer.
  void SatirSayisiniBildir();
  // "Sipariş Gönder".
  void actHemenSiparis();
  // "Hızlı Sipariş": a list of part numbers and quantities into the basket at once.
  void HizliSiparis();
  // "Tekrar Sipariş Ver": an earlier order's lines at today's prices, through the quick
  // order's preview. The order's customer, where the caller knows it, must be the current one.
  void TekrarSiparisVer(qint64 siparisNo, const QString &siparisCarisi = {});
  // The watch-list check of the timer and of the toolbar button "Takip Listesi Denetle".
  void tmrTakipListesiTimer(QTimer &zamanlayici);
  // "Takip Listesine Ekle" of a part list: the wanted quantity of the part.
  void TakipListesineEkle(const QString &stokKodu);

  // Start sequence: discount captions from the program-wide settings, grid colours, what
  // the user's kind may see, and the discount columns of the column settings.
  void BasliklariAyarla();
  void setGridRenkleri(const GridRenkleri &renkler);
  void KullaniciyaGoreAyarla();
  void KolonAyarlariniUygula(const TKolonAyarlari &ayarlar);

  bool TumSepet() const;
  const SepetToplamlari &Toplamlar() const { return toplamlar_; }
  TListeModeli *model() const { return model_; }
  QTableView *GridSepet() const { return GridSepet_; }
  QRadioButton *rdoKullaniciSepeti() const { return rdoKullanici_; }
  QRadioButton *rdoTumSepet() const { return rdoTum_; }
  QCheckBox *chkSepetOnay() const { return chkSepetOnay_; }
  QTextEdit *edtNot() const { return edtNot_; }
  QPushButton *btnHemenGonder() const { return btnHemenGonder_; }
  QPushButton *btnSepetSil() const { return btnSepetSil_; }
  QPushButton *btnHizliSiparis() const { return btnHizliSiparis_; }
  QMenu *ppSepet() const { return ppSepet_; }

signals:
  void excelAktar(const QAbstractItemModel &model);
  // A part went into the basket (or its line was changed) through the add-to-basket dialog.
  void sepeteEklendi(const QString &stokKodu, int satirSayisi);
  // The lines of the basket in the page's scope, after every reading of them.
  void satirSayisiDegisti(int satirSayisi);
  // Lines went into the basket from a window of their own: the basket page is to be shown.
  void sepetiGoster();

protected:
  void showEvent(QShowEvent *olay) override;

private:
  void SayfayiKur();
  void GridiKur();
  void MenuyuKur();
  void ToplamlariGoster();
  void OnaylariYaz();
  void SatirDegisti(const QModelIndex &yeni, const QModelIndex &eski);
  void chkSepetOnayClick();
  void SattrSil1Click();
  void actSepetSil();
  void MiktarDeitir1Click();
  void mmStokKoduKopyalaSptClick();
  void AcikSepetSec(TRehberListType tur, const RehberKisiti &kisit);
  void HizliSiparisAc(const HizliGirdi *girdi, const QString &baslik);
  void HizliSiparisEklendi(int satirSayisi);
  int SeciliSatir() const;
  SepetKalemi Kalem(int satir) const;

  SepetSayfasiBaglami baglam_;
  TSepetIslemleri islemler_;
  SepetToplamlari toplamlar_;
  bool yaziliyor_ = false;

  QRadioButton *rdoKullanici_ = nullptr;
  QRadioButton *rdoTum_ = nullptr;
  QCheckBox *chkSepetOnay_ = nullptr;
  QTableView *GridSepet_ = nullptr;
  TListeModeli *model_ = nullptr;
  QTextEdit *edtNot_ = nullptr;
  QLineEdit *numBrutTutar_ = nullptr;
  QLineEdit *numIskonto_ = nullptr;
  QLineEdit *numAraToplam_ = nullptr;
  QLineEdit *numKDV_ = nullptr;
  QLineEdit *numGenelToplam_ = nullptr;
  QLineEdit *numSatirIskTutar_ = nullptr;
  QLineEdit *numAcilFark_ = nullptr;
  QPushButton *btnHemenGonder_ = nullptr;
  QPushButton *btnSepetSil_ = nullptr;
  QPushButton *btnHizliSiparis_ = nullptr;
  QMenu *ppSepet_ = nullptr;
  QAction *mnItemSepet_Excel_ = nullptr;
  QAction *ackSepetSecim_ = nullptr;
  QAction *ackMusteriSepetSecim_ = nullptr;
  QAction *ackTumSepetSecim_ = nullptr;
};
