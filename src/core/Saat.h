#pragma once

#include <QDateTime>
#include <optional>

// The program's clock. Everything that asks for "now" (the database's GETDATE on the
// embedded engine, date defaults, the active-time clock) goes through here so that a
// test can fix the date.
namespace Saat {
QDateTime simdi();
QDate bugun();
// The fixed time, when a test fixed the clock.
std::optional<QDateTime> sabit();
// Fixes the clock for tests; std::nullopt returns to the real time.
void sabitle(std::optional<QDateTime> zaman);
} // namespace Saat
