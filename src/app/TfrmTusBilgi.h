#pragma once

#include <QDialog>

// The list of keyboard shortcuts; a salesman also sees his own shortcuts beside the
// customer's.
class TfrmTusBilgi : public QDialog {
  Q_OBJECT
public:
  explicit TfrmTusBilgi(bool plasiyer, QWidget *parent = nullptr);
};
