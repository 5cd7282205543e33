#include "AcilFark.h"

#include <cmath>

namespace {
constexpr double AcilFarkOrani = 0.05;
}

double AcilFarki(const QVector<AcilFarkSatiri> &satirlar) {
  double fark = 0;
  for (const AcilFarkSatiri &satir : satirlar)
    if (satir.acil)
      fark += satir.netTutar * (1 + satir.kdvOrani / 100) * AcilFarkOrani;
  return std::round(fark * 100) / 100;
}
