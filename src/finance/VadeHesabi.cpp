/*
 * Keeps a running amount-weighted average due date: each row stores the figures up to and
 * including itself, so after a delete or a base-date change every row is recomputed in order from
 * the first.
 */
#include "finance/VadeHesabi.h"

#include <cmath>

bool VadeHesabi::ekle(QDate vade, double tutar) {
  // The negated test also rejects NaN; entry numbers keep rising after deletes, and only temizle
  // resets them.
  if (!(tutar > 0))
    return false;
  VadeSatiri satir;
  satir.incKeyNo = ++sonNo_;
  satir.vade = vade;
  satir.tutar = tutar;
  hesapla(satir);
  satirlar_.append(satir);
  return true;
}

// Example: 100 due in 10 days, then 300 due in 30, gives t 400, w 1000 + 9000 = 10000 and gun 25
// on the second row.
void VadeHesabi::hesapla(VadeSatiri &satir) {
  t_ += satir.tutar;
  w_ += double(bazTarih_.daysTo(satir.vade)) * satir.tutar;
  satir.toplam = t_;
  satir.gun = qint64(std::nearbyint(w_ / t_));
  satir.ortVade = bazTarih_.addDays(satir.gun);
}

void VadeHesabi::yenidenHesapla() {
  t_ = 0;
  w_ = 0;
  for (VadeSatiri &satir : satirlar_)
    hesapla(satir);
}

void VadeHesabi::sil(qsizetype satir) {
  if (satir < 0 || satir >= satirlar_.size())
    return;
  satirlar_.removeAt(satir);
  yenidenHesapla();
}

void VadeHesabi::bazTarihDegistir(QDate bazTarih) {
  bazTarih_ = bazTarih;
  yenidenHesapla();
}

void VadeHesabi::temizle() {
  satirlar_.clear();
  sonNo_ = 0;
  t_ = 0;
  w_ = 0;
}

double VadeHesabi::toplam() const { return satirlar_.isEmpty() ? 0 : satirlar_.last().toplam; }

qint64 VadeHesabi::ortGun() const { return satirlar_.isEmpty() ? 0 : satirlar_.last().gun; }

QDate VadeHesabi::ortVade(QDate bugun) const { return satirlar_.isEmpty() ? bugun : satirlar_.last().ortVade; }
