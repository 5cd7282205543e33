/*
 * Message and question windows parented to whichever window the user is working in.
 */
#include "app/PencereDialogs.h"

#include "app/TfrmSorgu.h"
#include "app/TfrmUyari.h"

#include <QApplication>

QWidget *PencereDialogs::ust() const {
  QWidget *modal = QApplication::activeModalWidget();
  // Falls back to the main window, which reads null once it has been destroyed.
  return modal ? modal : pencere_.data();
}

void PencereDialogs::MesajGoster(const QString &metin, int tur) {
  TfrmUyari pencere(metin, tur, ust(), pencere_ ? pencere_->window()->windowTitle() : QString());
  pencere.exec();
}

bool PencereDialogs::OnayAl(const QString &metin) {
  TfrmSorgu pencere(metin, ust());
  return pencere.sor();
}
