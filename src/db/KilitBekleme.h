#pragma once

#include <QSqlError>
#include <chrono>
#include <functional>

class Connection;

// Another process holding the embedded database's write lock (a second workstation on the
// same file, a backup): a statement refused for it is tried again until the connection's
// time-out runs out, and the program says at once that it waits instead of freezing for
// the engine's whole busy time.
struct KilitBeklemesi {
  // True when the waiting starts (the wait window shows), false when it is over.
  std::function<void(bool)> bekliyor;
  // A pause between two tries that keeps the program painted.
  std::function<void(std::chrono::milliseconds)> dur;
};

// What the program does for the connection's waits; without it the thread sleeps. Whoever
// sets it clears it (an empty one) before the connection or its window goes.
void KilitBeklemesiKur(const Connection &db, const KilitBeklemesi &beklemesi);

// Runs `dene` (one try of a statement, true when it ran); while the embedded engine refuses
// it for another connection's lock (`hata` gives the try's error), waits and tries again,
// for at most the connection's time-out. The last try's result.
bool KilitBekleyerek(Connection &db, const std::function<bool()> &dene, const std::function<QSqlError()> &hata);

// How long the engine itself waits for a lock before a statement comes back refused.
inline constexpr int IlkKilitBeklemesiMs = 200;
