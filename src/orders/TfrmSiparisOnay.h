#pragma once

#include "orders/SiparisOnay.h"

#include <QWidget>
#include <functional>

class Connection;
class Dialogs;
class QCheckBox;
class QTableView;
class TListeModeli;
struct TProgramUser;

// What the list "Sipariş Onay" is built from. The objects belong to the main window and
// outlive the page. siparisAc shows the order window modally for an order;
// programAktif tells whether the program is the active application.
struct SiparisOnaySayfasiBaglami {
  Connection &db;
  const TProgramUser &kullanici;
  Dialogs &dialogs;
  std::function<void(qint64 siparisNo)> siparisAc;
  std::function<bool()> programAktif;
};

// The tab "Sipariş Onay" of the sales-support page: every order waiting for the office,
// with its lock state, opened into the order window, locked and unlocked, and a failed
// transfer shown and put back to waiting.
//
// The main window drives Yenile from tmrSiparisOnay and acts on the alert: it plays the
// sound and shows the desktop alert that bildirim asks for.
class TfrmSiparisOnay : public QWidget {
  Q_OBJECT
public:
  explicit TfrmSiparisOnay(SiparisOnaySayfasiBaglami baglam, QWidget *parent = nullptr);

  // A tick of tmrSiparisOnay and "Yenile": reads the list again; a failed reading keeps
  // the list as it was. The alert follows every successful reading.
  void Yenile();
  // "Sipariş Aç" and a double-click on the grid.
  void btnSiparisAcClick();
  // "Kilitle / Aç".
  void btnKilitleClick();
  // "Hata  Göster".
  void HataGoster();

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }

signals:
  // After a reading that found orders while nobody is looking at the list.
  void bildirim(const SiparisOnay::Bildirim &b);

protected:
  // The list is read when the user turns to it, not only at the next tick.
  void showEvent(QShowEvent *olay) override;

private:
  SiparisOnay::Durum durum() const;
  // The focused row of a list that is open and has rows.
  std::optional<BekleyenSiparis> odakliSatir() const;

  SiparisOnaySayfasiBaglami baglam_;
  QCheckBox *chkSes_;
  QCheckBox *chkMesaj_;
  QCheckBox *chkKilitliler_;
  TListeModeli *model_;
  QTableView *grid_;
};
