#pragma once

#include "maintenance/GrupBakimi.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QTableWidget;

// "Muadil Stok Tanımlama" and "Tamamlayıcı Grup Stok Tanımlama": the groups of one kind
// on the left, the current group's parts on the right, each with a box for a new entry.
// A group's name is changed in its cell; Delete removes the focused group or part.
class TfrmGrupBakim : public QDialog {
  Q_OBJECT
public:
  TfrmGrupBakim(Connection &db, Dialogs &dialogs, const GrupTuru &tur, QWidget *parent = nullptr);

  TGrupBakimi &Islemler() { return bakim_; }
  // The key of the current group, if any.
  std::optional<qint64> SeciliGrup() const;
  void GrupSec(qint64 grupId);

  void GruplariYenile();
  void UyeleriYenile();
  void YeniGrup();
  void YeniUye();
  void GrupAra();
  void StokAra();
  void SeciliGrubuSil();
  void SeciliUyeyiSil();

protected:
  bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
  void GrupAdiDegisti(int satir);

  Connection &db_;
  TGrupBakimi bakim_;
  QTableWidget *grdGrup_ = nullptr;
  QTableWidget *grdUye_ = nullptr;
  QLineEdit *edtYeniGrup_ = nullptr;
  QLineEdit *edtYeniUye_ = nullptr;
  bool dolduruluyor_ = false;
};
