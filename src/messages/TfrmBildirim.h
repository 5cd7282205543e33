#pragma once

#include "messages/Reklamlar.h"

#include <QDialog>
#include <QSize>

// The window's size for a notice: a picture's size plus the frame and the button bar, or
// the fixed size where there is no picture or it cannot be read.
QSize BildirimBoyutu(const Reklam &reklam);

// The notification window: a stay-on-top tool window titled with the company title,
// showing a text notice's text or a picture notice's picture, and "Tamam".
class TfrmBildirim : public QDialog {
  Q_OBJECT
public:
  TfrmBildirim(const QString &firma, const Reklam &reklam, QWidget *parent = nullptr);

protected:
  void showEvent(QShowEvent *olay) override;
};
