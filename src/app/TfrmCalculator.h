#pragma once

#include "app/HesapMakinesi.h"

#include <QDialog>

class QLineEdit;

// The calculator window (Ctrl+H): stays on top of the program so a figure can be worked
// out while the grid behind it stays readable. Keys are typed or clicked; Esc closes.
class TfrmCalculator : public QDialog {
  Q_OBJECT
public:
  explicit TfrmCalculator(QWidget *parent = nullptr);

  QString ekran() const;

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  void bas(QChar tus);

  HesapMakinesi hesap_;
  QLineEdit *ekran_;
};
