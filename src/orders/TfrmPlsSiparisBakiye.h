#pragma once

#include <QVector>
#include <QWidget>

class Connection;
class QAbstractItemModel;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class TListeModeli;
struct OturumBayraklari;
struct TProgramUser;

// What the salesman's balance tab is built from; the objects belong to the main window
// and outlive the tab.
struct PlsSiparisBakiyeBaglami {
  Connection &db;
  const TProgramUser &kullanici;
  const OturumBayraklari &bayraklar;
};

// The tab "Müşteri Sipariş Bakiyeleri" of the salesman page: the open ERP order lines of
// the salesman's customers with their sums, read with "Yenile" only.
//
// The main window adds it to the salesman page and wires excelAktar.
class TfrmPlsSiparisBakiye : public QWidget {
  Q_OBJECT
public:
  explicit TfrmPlsSiparisBakiye(PlsSiparisBakiyeBaglami baglam, QWidget *parent = nullptr);

  // "Yenile": once logged in, reads the balances of the salesman the user is restricted
  // to, of every salesman without a restriction.
  void btnYenileClick();

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }
  QPushButton *btnYenile() const { return btnYenile_; }
  QMenu *ppPlsSiparisBakiye() const { return ppPlsSiparisBakiye_; }
  // The footer: the sum of the column of that field under the grid.
  QLabel *lblToplam(const QString &alan) const;

signals:
  void excelAktar(const QAbstractItemModel &model);

private:
  struct Toplam {
    QString alan;
    bool tutar;
    QLabel *etiket;
  };

  PlsSiparisBakiyeBaglami baglam_;
  QPushButton *btnYenile_;
  TListeModeli *model_;
  QTableView *grid_;
  QMenu *ppPlsSiparisBakiye_;
  QVector<Toplam> toplamlar_;
};
