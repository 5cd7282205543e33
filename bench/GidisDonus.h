#pragma once

#include <cstdio>

class Connection;
struct pg_conn;

// Counts the round trips a server connection makes: every message after which the client
// waits for the server's answer (a simple query, or the Sync that closes an extended
// one), read from the protocol trace libpq keeps of the connection while this object
// lives. The driver hides how many of them a statement takes (a prepared statement is
// prepared, executed and deallocated by statements of their own), so they are counted
// on the wire.
class GidisDonusSayaci {
public:
  explicit GidisDonusSayaci(Connection &db);
  ~GidisDonusSayaci();
  GidisDonusSayaci(const GidisDonusSayaci &) = delete;
  GidisDonusSayaci &operator=(const GidisDonusSayaci &) = delete;

  // The round trips since the previous call (or since the counter was made).
  int say();

private:
  pg_conn *baglanti_ = nullptr;
  std::FILE *iz_ = nullptr;
  long okunan_ = 0;
};
