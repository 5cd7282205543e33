#pragma once

#include "erp/SiparisAktarimi.h"
#include "orders/SiparisDetay.h"

#include <QDialog>
#include <functional>
#include <optional>

class Connection;
class Dialogs;
class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableView;
class QTextEdit;
class QToolButton;
class TListeModeli;

// What the order window is built from.
struct SiparisDetayBaglami {
  Connection &db;
  Dialogs &dialogs;
  AktarimAyarlari aktarim;  // settings of the posting; also the user code and MuhasebeOnay
  bool yaslandirma = false; // server setting Yaslandirma
  SiparisAktarimi::KernelUretici kernelUretici;
  // The debt-aging report; empty while the program has none, which hides the small
  // "Finans" button and skips the aging step of the approval.
  SiparisDetay::YaslandirmaAc yaslandirmaAc;
  // "Tekrar Sipariş Ver": the order's lines into the basket of its customer, who must be
  // the one the user works for; empty hides the button.
  std::function<void(qint64 siparisNo, const QString &cariKodu)> tekrarSiparis;
};

// "Sipariş Detay": one waiting order as the office sees it before posting: its header,
// lines, totals, the customer's balance and the margin grade, with the commands that
// approve, delete, change or post it. The window holds the ERP connection from its
// showing to its closing; the operations behind it are SiparisDetay and SiparisAktarimi.
class TFrmSiparisDetay : public QDialog {
  Q_OBJECT
public:
  TFrmSiparisDetay(SiparisDetayBaglami baglam, qint64 siparisNo, QWidget *parent = nullptr);
  ~TFrmSiparisDetay() override; // releases the ERP objects (NetsisKapat)

  // Shows the window maximised and modal; the FormShow steps run first (ERP connection,
  // reading the order); when they fail the window does not stay up.
  int exec() override;
  // Every way of closing the window releases the ERP objects.
  void done(int sonuc) override;

  // "Netsis'e Aktar".
  void actTicariExecute();
  // "Muhasebe Onay".
  void actMuhasebeOnayExecute();
  // "Siparişi Sil".
  void actSiparisSilExecute();
  // "Satir Sil" of the grid's menu, on the focused line.
  void mnSatirSilClick();
  // A double-click on a line: the quantity dialog.
  void cxGrid1DBTableView1DblClick();
  // The small button of "Finans".
  void btnRehberClick();

  TListeModeli *model() const { return model_; }
  QTableView *grid() const { return grid_; }
  QLineEdit *edtNetsisSipNo() const { return edtNetsisSipNo_; }
  QDateEdit *dtNetsisTarih() const { return dtNetsisTarih_; }
  QCheckBox *chkBasim() const { return chkBasim_; }
  QTextEdit *memCevap() const { return memCevap_; }
  QPushButton *btnMuhasebeOnay() const { return btnMuhasebeOnay_; }
  QPushButton *btnSiparisSil() const { return btnSiparisSil_; }
  QPushButton *btnNetsiseAktar() const { return btnNetsiseAktar_; }
  QPushButton *btnTekrarSiparis() const { return btnTekrarSiparis_; }
  QToolButton *btnRehber() const { return btnRehber_; }
  QAction *mnSatirSil() const { return mnSatirSil_; }

protected:
  bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
  QGroupBox *SiparisBilgileriKur();
  QGroupBox *FinansKur();
  void GridiKur();
  QGroupBox *AltToplamlarKur();
  QGroupBox *CevapKur();
  QGroupBox *NetsisBilgiKur();
  QLayout *DugmeleriKur();

  // Opening the ERP connection and reading the order; false when the window must close.
  bool FormShow();
  // Fills the boxes and the grid from what the order operations hold.
  void VerileriGoster();
  void Yenile();
  std::optional<SiparisSatiri> odakliSatir() const;
  void edtNetsisSipNoKeyUp();

  SiparisDetayBaglami baglam_;
  SiparisDetay detay_;
  SiparisAktarimi aktarim_;

  QLineEdit *edtSipNo_;
  QLineEdit *edtCariKodu_;
  QLineEdit *edtCariIsim_;
  QLineEdit *edtTarih_;
  QLineEdit *edtPlasiyer_;
  QLineEdit *edtPlasiyerKodu_;
  QTextEdit *memNot_;
  QLineEdit *edtSevkTipi_;
  QLineEdit *edtSevkFirma_;
  QLineEdit *numBorc_;
  QLineEdit *numAlacak_;
  QLineEdit *numBakiye_;
  QLineEdit *edtPuan_;
  QToolButton *btnRehber_;
  TListeModeli *model_;
  QTableView *grid_;
  QAction *mnSatirSil_;
  QLineEdit *numBrutTutar_;
  QLineEdit *numIskonto_;
  QLineEdit *numAraToplam_;
  QLineEdit *numKDV_;
  QLineEdit *numGenelToplam_;
  QLineEdit *numAcilFark_;
  QTextEdit *memCevap_;
  QLineEdit *edtNetsisSipNo_;
  QDateEdit *dtNetsisTarih_;
  QCheckBox *chkBasim_;
  QPushButton *btnMuhasebeOnay_;
  QPushButton *btnSiparisSil_;
  QPushButton *btnNetsiseAktar_;
  QPushButton *btnTekrarSiparis_;
};
