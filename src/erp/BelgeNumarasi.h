#pragma once

#include <QString>

class Connection;

// Document numbers: the series text followed by its counter, zero-padded to 15
// characters in all.
namespace BelgeNumarasi {
constexpr int Uzunluk = 15;
QString bicimle(const QString &seri, qint64 sayac);
// Takes the series' next number inside the caller's transaction (or one of its own),
// so two workstations never get the same number.
QString al(Connection &db, const QString &seri);
} // namespace BelgeNumarasi
