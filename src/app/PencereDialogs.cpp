#include "PencereDialogs.h"

#include "TfrmSorgu.h"
#include "TfrmUyari.h"

void PencereDialogs::MesajGoster(const QString &metin, int tur) {
  TfrmUyari pencere(metin, tur, pencere_);
  pencere.exec();
}

bool PencereDialogs::OnayAl(const QString &metin) {
  TfrmSorgu pencere(metin, pencere_);
  return pencere.sor();
}
