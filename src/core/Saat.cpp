/*
 * Keeps one process-wide optional fixed time: simdi and bugun return it while it is set, and the
 * system clock otherwise.
 */
#include "core/Saat.h"

namespace {
std::optional<QDateTime> &sabitZaman() {
  static std::optional<QDateTime> zaman;
  return zaman;
}
} // namespace

QDateTime Saat::simdi() { return sabitZaman().value_or(QDateTime::currentDateTime()); }

QDate Saat::bugun() { return simdi().date(); }

std::optional<QDateTime> Saat::sabit() { return sabitZaman(); }

void Saat::sabitle(std::optional<QDateTime> zaman) { sabitZaman() = std::move(zaman); }
