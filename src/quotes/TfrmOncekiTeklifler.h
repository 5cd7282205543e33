#pragma once

#include "core/ResultSet.h"
#include "quotes/TeklifYazdirma.h"

#include <QWidget>
#include <optional>

class Connection;
class QLineEdit;
class QMenu;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class TListeModeli;

// "Önceki Teklifler" of the sales-support page: every quotation of every customer, and
// under the chosen one its lines ("Stok Bilgileri"). Read again every time it is shown.
// Given a customer code it lists that customer's quotations only, as the quotation page
// shows them. "Teklif Yazdır" prints the chosen quotation again.
class TfrmOncekiTeklifler : public QWidget {
  Q_OBJECT
public:
  TfrmOncekiTeklifler(Connection &db, TeklifAntetli antet, std::optional<QString> cariKodu = std::nullopt,
                      QWidget *parent = nullptr);

  void Yukle();
  // The number of the chosen quotation; 0 when none is chosen.
  int SeciliTeklif() const;
  // "Teklif Yazdır": the chosen quotation in the print preview; nothing without one.
  void TeklifYazdir();
  TListeModeli *model() const { return model_; }
  TListeModeli *detayModel() const { return detay_; }
  QTableView *grid() const { return grid_; }
  QLineEdit *edtFiltre() const { return edtFiltre_; }
  QPushButton *btnTeklifYazdir() const { return btnTeklifYazdir_; }

protected:
  void showEvent(QShowEvent *olay) override;

private:
  void DetayGoster();

  Connection &db_;
  TeklifAntetli antet_;
  std::optional<QString> cariKodu_;
  QLineEdit *edtFiltre_;
  QPushButton *btnTeklifYazdir_;
  QMenu *pmTeklif_;
  TListeModeli *model_;
  QSortFilterProxyModel *suzgec_;
  QTableView *grid_;
  TListeModeli *detay_;
  ResultSet tumSatirlar_;
};
