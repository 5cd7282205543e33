#pragma once

#include "catalogue/KatalogArama.h"
#include "catalogue/KolonAyarlari.h"
#include "catalogue/TAramaModeli.h"

#include <QWidget>
#include <optional>

class Connection;
class Dialogs;
class QAbstractItemModel;
class QAction;
class QMenu;
class QTableView;
class TKriterPaneli;
class TProperties;
class TUrunBilgiPaneli;
struct TProgramUser;

// What the search page is built from. The objects belong to the main window and outlive
// the page.
struct AramaSayfasiBaglami {
  Connection &db;
  const TProgramUser &kullanici;
  const TProperties &ayarlar;
  Dialogs &dialogs;
  AramaBaglami arama;
};

// The search page (tabArama): the criteria panel, the result grid and the product panel.
//
// The main window hosts it and wires: the page's activation (aramaSayfasiIstendi: show
// this page and press "Arama"); the window-wide commands actTemizle (F3), ackHizliArama
// (Ctrl+F) and ackIskonto (F12), which it adds to itself so they work from every page;
// the start sequence (BasliklariAyarla, setGridRenkleri, KriterleriYukle, GetGridValues,
// KullaniciyaGoreAyarla, setIskontoPaneliGorunur); and the signals below. A context-menu
// entry whose signal nobody has connected stays hidden.
class TfrmArama : public QWidget {
  Q_OBJECT
public:
  explicit TfrmArama(AramaSayfasiBaglami baglam, QWidget *parent = nullptr);
  ~TfrmArama() override;

  QAction *actBul() const { return actBul_; }
  QAction *actTemizle() const { return actTemizle_; }
  QAction *ackHizliArama() const { return ackHizliArama_; }
  QAction *ackIskonto() const { return ackIskonto_; }

  // Runs the search with the panel's criteria ("Bul").
  void Bul();
  // Empties the criteria and the result and brings the page up ("Temizle").
  void Temizle();
  // Brings the page up with the focus in "Hızlı Arama".
  void HizliArama();
  // The customer changed: a search with criteria runs again for his prices, otherwise the
  // result is cleared.
  void MusteriDegisti();
  // The connection came back after a loss: the search it cut off runs again with its own
  // criteria; without one, the result on screen is read again (an idle page with no
  // result stays as it is).
  void KesilenAramayiTekrarla();

  // Start sequence: the captions from the program-wide settings, the grid colours, the
  // filter lists, the user's column settings, and what the user's kind may see.
  void BasliklariAyarla();
  void setGridRenkleri(const GridRenkleri &renkler);
  void KriterleriYukle();
  void GetGridValues();
  void KullaniciyaGoreAyarla();
  void setIskontoPaneliGorunur(bool gorunur);
  // The column widths the user left, kept with the window preferences between sessions.
  QByteArray GridDurumu() const;
  void GridDurumuYukle(const QByteArray &durum);

  // Lists the parts of an equivalent group / of a complementary code list, with no other
  // criterion; the hidden criterion is emptied again afterwards.
  void MuadilAramasi(const QString &muadilKodu);
  void TamamlayiciAramasi(const QString &kodListesi);
  // A banner's search: its text in "Hızlı Arama" and its brand in the supplier box, the
  // search run as "Bul" runs it, then both boxes emptied again (the result stays).
  void BannerAramasi(const QString &aramaText, const QString &marka);
  // The distributor's top banner strip, above the criteria.
  void setUstBanner(QWidget *banner);

  const TAramaModeli &Sonuc() const { return *model_; }
  // The focused result row; none when no row is focused.
  std::optional<AramaSatiri> SeciliSatir() const;
  // Its stock code; empty when no row is focused.
  QString SeciliStokKodu() const;

signals:
  void aramaSayfasiIstendi();
  // Enter or a double-click on a part: the add-to-basket flow, origin "liste".
  void sepeteEkle(const QString &stokKodu, const QString &gonderimYeri);
  void takipListesineEkle(const QString &stokKodu);
  void cariBazdaStokHareket(const QString &stokKodu);
  void stokHareket(const QString &stokKodu);
  void teklifEkle(const QString &stokKodu);
  void excelAktar(const QAbstractItemModel &model);
  // After every application of the column settings; the basket follows the discount
  // switches.
  void kolonAyarlariUygulandi(const TKolonAyarlari &ayarlar);

protected:
  void showEvent(QShowEvent *olay) override;
  bool eventFilter(QObject *nesne, QEvent *olay) override;
  void connectNotify(const QMetaMethod &sinyal) override;
  void disconnectNotify(const QMetaMethod &sinyal) override;

private:
  void MenuyuKur();
  void GridiKur();
  void KomutlariGuncelle();
  void SonucuKapat();
  void Ara(const AramaKriterleri &kriterler);
  // The first window of a search's result; the rest is fetched with the same criteria.
  void SonucuGoster(const ResultSet &sonuc, const AramaKriterleri &kriterler);
  // The shown result read again with its own criteria, without a new log row.
  void SonucuYenile();
  void SatirDegisti();
  void HucreCiftTiklandi(const QModelIndex &hucre);
  void lblTedarikciClick();
  void AlanAyarlari();
  void ResimGoster();
  void MuadilleriniGoster();
  void TamamlayicilariGoster();
  void TamamlayiciPenceresi(const QString &stokKodu);
  void StokKoduKopyala();
  bool SatirVar() const;
  int IlkGorunenKolon() const;

  AramaSayfasiBaglami baglam_;
  TKatalogArama arama_;
  // The criteria of the shown result, whatever the panel holds by now.
  std::optional<AramaKriterleri> sonKriterler_;
  std::optional<AramaKriterleri> kesilenArama_;
  TKriterPaneli *pnlSearchNew_ = nullptr;
  QTableView *grdArama_ = nullptr;
  TAramaModeli *model_ = nullptr;
  TUrunBilgiPaneli *pnlIskonto_ = nullptr;
  QMenu *pmArama_ = nullptr;

  QAction *actBul_ = nullptr;
  QAction *actTemizle_ = nullptr;
  QAction *ackHizliArama_ = nullptr;
  QAction *ackIskonto_ = nullptr;
  QAction *mnTakipListesi_ = nullptr;
  QAction *ackResim_ = nullptr;
  QAction *mnMuadil_ = nullptr;
  QAction *mnTamamlayici_ = nullptr;
  QAction *mnExcel_ = nullptr;
  QAction *mnCariStokHareket_ = nullptr;
  QAction *mnStokHareket_ = nullptr;
  QAction *mnStokKoduKopyala_ = nullptr;
  QAction *mnTeklifEkle_ = nullptr;
};
