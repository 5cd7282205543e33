#pragma once

#include <QDialog>

// The maker's window behind the "NUV Yazılım" picture button.
class TfrmAbout : public QDialog {
  Q_OBJECT
public:
  explicit TfrmAbout(QWidget *parent = nullptr);
};
