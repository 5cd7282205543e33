#pragma once

#include <QTabWidget>
#include <QWidget>

class Connection;
class Dialogs;
class QAbstractItemModel;
class QDate;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class TListeModeli;
class TfrmStokTakibi;
struct OturumBayraklari;
struct TProgramUser;

// What the orders page is built from. The objects belong to the main window and outlive
// the page; the lists are always read for the customer that is current at that moment.
struct SiparisSayfasiBaglami {
  Connection &db;
  const TProgramUser &kullanici;
  const OturumBayraklari &bayraklar;
  Dialogs &dialogs;
};

// The tab of the current customer's orders in one state: the orders above, the lines of
// the focused one below ("Stok Bilgileri"). Read each time the tab is shown.
class TSiparisListesi : public QWidget {
  Q_OBJECT
public:
  // onay: "H" the orders not yet posted, "E" the posted ones, which show what the
  // posting recorded too.
  TSiparisListesi(const SiparisSayfasiBaglami &baglam, const QString &onay, QWidget *parent = nullptr);

  // Once logged in: reads the orders and their lines again.
  void Oku();

  TListeModeli *siparisler() const { return siparisler_; }
  TListeModeli *satirlar() const { return satirlar_; }
  // The lines of the focused order, as the detail grid shows them.
  QSortFilterProxyModel *seciliSatirlar() const { return seciliSatirlar_; }
  QTableView *grdSiparis() const { return grdSiparis_; }
  QTableView *grdSatir() const { return grdSatir_; }
  QPushButton *btnTekrarSiparis() const { return btnTekrarSiparis_; }
  // "Tekrar Sipariş Ver": the focused order, when there is one, to be ordered again.
  void btnTekrarSiparisClick();

signals:
  void tekrarSiparis(qint64 siparisNo);

protected:
  void showEvent(QShowEvent *olay) override;

private:
  void SiparisSecildi(const QModelIndex &hucre);

  SiparisSayfasiBaglami baglam_;
  QString onay_;
  TListeModeli *siparisler_;
  TListeModeli *satirlar_;
  QSortFilterProxyModel *seciliSatirlar_;
  QTableView *grdSiparis_;
  QTableView *grdSatir_;
  QPushButton *btnTekrarSiparis_;
};

// The tab "Sipariş Bakiyeleri": the current customer's open ERP order lines dated within
// the two days, read when the tab is shown and with "Getir".
class TSiparisBakiyeleri : public QWidget {
  Q_OBJECT
public:
  explicit TSiparisBakiyeleri(const SiparisSayfasiBaglami &baglam, QWidget *parent = nullptr);

  // The default range, the whole year of the day given.
  void TarihleriAyarla(const QDate &bugun);
  // "Getir": once logged in, reads the balances again.
  void btnGetirClick();

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }
  QDateEdit *dtIlkTarih() const { return dtIlkTarih_; }
  QDateEdit *dtSonTarih() const { return dtSonTarih_; }
  QPushButton *btnGetir() const { return btnGetir_; }
  QLabel *lblNetTutarToplam() const { return lblNetTutarToplam_; }
  QMenu *ppSiparisBakiye() const { return ppSiparisBakiye_; }
  QPushButton *btnSiparisIslemleri() const { return btnSiparisIslemleri_; }
  // "Sipariş İşlemleri" (salesmen only): requests on the listed lines, when there are any.
  void btnSiparisIslemleriClick();

signals:
  void excelAktar(const QAbstractItemModel &model);

protected:
  void showEvent(QShowEvent *olay) override;
  // "Getir" is the tab's default button: Enter, which the date boxes and the grid leave
  // unhandled, runs it.
  void keyPressEvent(QKeyEvent *olay) override;

private:
  SiparisSayfasiBaglami baglam_;
  QDateEdit *dtIlkTarih_;
  QDateEdit *dtSonTarih_;
  QPushButton *btnGetir_;
  TListeModeli *model_;
  QTableView *grid_;
  QLabel *lblNetTutarToplam_;
  QMenu *ppSiparisBakiye_;
  QPushButton *btnSiparisIslemleri_;
};

// The orders page (tabSiparis): the current customer's pending and posted orders, his
// open order balances and his watch list. Showing a tab, or the page, reads the tab shown
// again once logged in, so a customer change takes effect when a tab is shown.
//
// The main window hosts it and wires: the toolbar button "Sipariş" (show the page),
// TarihleriAyarla when it is prepared after login, excelAktar and tekrarSiparis (the
// basket's quick order).
class TfrmSiparisler : public QTabWidget {
  Q_OBJECT
public:
  explicit TfrmSiparisler(SiparisSayfasiBaglami baglam, QWidget *parent = nullptr);

  // The balance tab's default dates, from today's date.
  void TarihleriAyarla(const QDate &bugun);

  TSiparisListesi *tabOnaylanmamis() const { return tabOnaylanmamis_; }
  TSiparisListesi *tabOnaylanmis() const { return tabOnaylanmis_; }
  TSiparisBakiyeleri *tabSiparisBakiye() const { return tabSiparisBakiye_; }
  TfrmStokTakibi *tabStokTakibi() const { return tabStokTakibi_; }

signals:
  void excelAktar(const QAbstractItemModel &model);
  // "Tekrar Sipariş Ver" of the pending or the posted orders.
  void tekrarSiparis(qint64 siparisNo);

private:
  TSiparisListesi *tabOnaylanmamis_;
  TSiparisListesi *tabOnaylanmis_;
  TSiparisBakiyeleri *tabSiparisBakiye_;
  TfrmStokTakibi *tabStokTakibi_;
};
