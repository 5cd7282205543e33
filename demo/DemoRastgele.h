#pragma once

#include <QStringList>
#include <cstdint>
#include <random>

// A random source that gives the same numbers on every platform and standard library:
// only the engine's raw output is used (std's distributions may differ between
// implementations).
class DemoRastgele {
public:
  explicit DemoRastgele(std::uint32_t tohum) : motor_(tohum) {}
  // A whole number in [alt, ust].
  int aralik(int alt, int ust) { return alt + int(motor_() % std::uint32_t(ust - alt + 1)); }
  bool olasilik(int yuzde) { return aralik(1, 100) <= yuzde; }
  const QString &sec(const QStringList &liste) { return liste.at(aralik(0, int(liste.size()) - 1)); }

private:
  std::mt19937 motor_;
};
