#pragma once

#include "ui/TListeModeli.h"

#include <QWidget>
#include <functional>
#include <vector>

class QAbstractItemModel;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class TfrmPreloader;
class QTableView;

// A footer figure under a column: the sum of its field (an amount or a quantity), or the
// number of rows.
struct AnalizToplami {
  QString alan;
  bool tutar;
  bool adet = false;
};

// One read-only analysis list: the inputs above, "Getir" (or "Yenile"), the grid, the
// footer sums, and a detail grid under the focused row where the list has one. The
// command closes the list, runs the page's statement and shows what came back; an empty
// result is an empty grid.
class TfrmAnalizListesi : public QWidget {
  Q_OBJECT
public:
  // Reads the list; an empty optional means the command does nothing this time.
  using Okuyucu = std::function<std::optional<ResultSet>()>;

  TfrmAnalizListesi(const QString &baslik, const QString &ad, QVector<ListeKolonu> kolonlar, QWidget *parent = nullptr);

  // The inputs go left of the command button.
  QHBoxLayout *girdiler() const { return girdiler_; }
  void setKomut(const QString &baslik, Okuyucu okuyucu);
  void setToplamlar(const QVector<AnalizToplami> &toplamlar);
  // A detail level: its columns, the field linking a detail row to the master row, and
  // its reader, run only when the master has rows.
  void setDetay(QVector<ListeKolonu> kolonlar, const QString &bag, Okuyucu okuyucu);
  // A list that takes long shows the wait window while it is read.
  void setBekleme(TfrmPreloader *bekleme) { bekleme_ = bekleme; }
  // A filter row above the grid: only the rows holding the typed text stay, and the
  // footer sums and the chart follow them.
  void setFiltre();
  // The stock actions of the stock lists: a double-click on "Resim" of a row with a
  // picture asks for its pictures, one elsewhere (or Enter) puts the part in the basket.
  void StokIslemleriniAc();

  void Getir();
  // A widget beside the grid (a chart).
  void yanaEkle(QWidget *yan);

  TListeModeli *model() const { return model_; }
  // The rows the grid shows now, in its order.
  std::vector<Row> gorunenSatirlar() const;
  TListeModeli *detayModel() const { return detay_; }
  QTableView *grid() const { return grid_; }
  QPushButton *btnGetir() const { return btnGetir_; }
  QLabel *lblToplam(const QString &alan) const;

signals:
  // After every reading, once the list and its sums show the new rows.
  void listelendi();
  void excelAktar(const QAbstractItemModel &model);
  void resimGoster(const QString &stokKodu, const QString &stokAdi);
  void sepeteEkle(const QString &stokKodu, const QString &gonderimYeri);

protected:
  bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
  void ToplamlariYaz();
  // The model row of a grid cell.
  int kaynakSatiri(const QModelIndex &hucre) const;
  void DetayGoster();
  void HucreCiftTiklandi(const QModelIndex &hucre);

  QHBoxLayout *girdiler_;
  QPushButton *btnGetir_;
  TListeModeli *model_;
  QSortFilterProxyModel *suzgec_;
  QTableView *grid_;
  QHBoxLayout *orta_;
  QHBoxLayout *altSatir_;
  QVector<std::pair<AnalizToplami, QLabel *>> toplamlar_;
  Okuyucu okuyucu_;
  TListeModeli *detay_ = nullptr;
  QString bag_;
  Okuyucu detayOkuyucu_;
  ResultSet detaySatirlari_;
  bool stokIslemleri_ = false;
  TfrmPreloader *bekleme_ = nullptr;
};
