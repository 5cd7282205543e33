#pragma once

#include "core/Dialogs.h"

#include <QPointer>
#include <QWidget>

// Dialogs answered by the user through the program's message and question windows. They
// stand over the window the user is working in: a modal window that is up (the order
// window during its posting, the error window) rather than the main window behind it, so
// that closing a message gives the focus back to that window and never brings the main
// window over it.
class PencereDialogs : public Dialogs {
public:
  explicit PencereDialogs(QWidget *pencere) : pencere_(pencere) {}

  void MesajGoster(const QString &metin, int tur) override;
  bool OnayAl(const QString &metin) override;

private:
  QWidget *ust() const;

  // The main window may already be gone while a late message is shown on the way out.
  QPointer<QWidget> pencere_;
};
