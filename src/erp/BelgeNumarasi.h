#pragma once

#include <QString>

class Connection;

// Document numbers: the series text followed by its counter, zero-padded to 15
// characters in all. A number already on a document (typed by hand earlier) is never
// given again: the counter moves past it.
namespace BelgeNumarasi {
constexpr int Uzunluk = 15;
QString bicimle(const QString &seri, qint64 sayac);
// The number the series would give now, without taking it: what an order window shows
// before the order is saved. A series seen for the first time gets its row here.
QString siradaki(Connection &db, const QString &seri);
// Takes the series' next free number inside the caller's transaction (or one of its
// own), so two workstations never get the same number and a rolled-back save leaves no
// gap.
QString al(Connection &db, const QString &seri);
} // namespace BelgeNumarasi
