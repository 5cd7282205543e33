#pragma once

#include "orders/SiparisKilit.h"

#include <QDialog>

class Connection;
class Dialogs;
class QLineEdit;
class QPlainTextEdit;

// The lock dialog of the list "Sipariş Onay": locks an order under a password and a
// reason, or opens a locked one with its password. It is accepted only when the order
// changed (or turned out to have been changed by someone else), so the list knows to
// read itself again.
class TfrmSiparisKilit : public QDialog {
  Q_OBJECT
public:
  TfrmSiparisKilit(Connection &db, Dialogs &dialogs, SiparisKilit::Kilit kilit, QString kullaniciKodu,
                   QWidget *parent = nullptr);

  QLineEdit *edtSifre() const { return edtSifre_; }
  QPlainTextEdit *memAciklama() const { return memAciklama_; }

  // "Tamam": an empty or wrong password keeps the dialog open on the password box.
  void accept() override;

private:
  Connection &db_;
  Dialogs &dialogs_;
  SiparisKilit::Kilit kilit_;
  QString kullaniciKodu_;
  QLineEdit *edtSifre_;
  QPlainTextEdit *memAciklama_;
};
