#pragma once

#include "core/SifreDegisimi.h"

#include <QDialog>

class QColor;
class QLineEdit;

// "Şifre Değiştirme": the user changes his own password. In forced mode (after a login
// with the initial password) it cannot be closed until the change has been made.
class TfrmUserPasswordChange : public QDialog {
  Q_OBJECT
public:
  // islem: the change the window's "Tamam" makes; it outlives the window. renk: the main
  // window's colour, which the window takes on.
  TfrmUserPasswordChange(SifreDegisimi &islem, const QColor &renk, QWidget *parent = nullptr);

  bool Zorunlu() const { return islem_.Zorunlu(); }
  void done(int sonuc) override;

protected:
  void showEvent(QShowEvent *olay) override;
  void keyPressEvent(QKeyEvent *olay) override;

private:
  void Tamam();
  QLineEdit *kutu(SifreKutusu kutu) const;

  SifreDegisimi &islem_;
  QLineEdit *edtOldPassword_;
  QLineEdit *edtNewPassword_;
  QLineEdit *edtConfirmPassword_;
};
