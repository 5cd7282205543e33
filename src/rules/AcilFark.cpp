/*
 * Adds up, over the urgent lines only, each line's amount with VAT at acilFiyat's price minus the
 * same amount at its own price.
 */
#include "rules/AcilFark.h"

Kurus AcilFarki(const QVector<AcilFarkSatiri> &satirlar, const GenelIskontolar &genel) {
  Kurus fark;
  for (const AcilFarkSatiri &s : satirlar) {
    if (!s.acil)
      continue;
    TutarSatiri acil = s.satir;
    acil.fiyat = acilFiyat(s.satir.fiyat).toDouble();
    fark += satirTutari(acil, genel).toplam() - satirTutari(s.satir, genel).toplam();
  }
  return fark;
}
