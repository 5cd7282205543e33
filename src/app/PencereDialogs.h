#pragma once

#include "Dialogs.h"

#include <QPointer>
#include <QWidget>

// Dialogs answered by the user through the program's message and question windows,
// centred on the given window (normally the main window).
class PencereDialogs : public Dialogs {
public:
  explicit PencereDialogs(QWidget *pencere) : pencere_(pencere) {}

  void MesajGoster(const QString &metin, int tur) override;
  bool OnayAl(const QString &metin) override;

private:
  // The main window may already be gone while a late message is shown on the way out.
  QPointer<QWidget> pencere_;
};
