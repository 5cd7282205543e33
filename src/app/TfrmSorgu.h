#pragma once

#include <QDialog>

// The question window of OnayAl. Only "Evet" accepts; "Hayır", Esc and the title bar's
// close button all reject.
class TfrmSorgu : public QDialog {
  Q_OBJECT
public:
  explicit TfrmSorgu(const QString &metin, QWidget *parent = nullptr);

  // Shows the window modally; true only when it was closed with "Evet".
  bool sor();
};
