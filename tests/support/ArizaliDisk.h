#pragma once

// A failing disk under the embedded engine, as a disk or a network share that goes away
// gives one: while it is broken, every read and write of a database file fails with an I/O
// error. It is the engine's default file layer while the object lives, so the connections
// opened meanwhile stand on it; one object at a time.
class ArizaliDisk {
public:
  ArizaliDisk();
  ~ArizaliDisk();
  ArizaliDisk(const ArizaliDisk &) = delete;
  ArizaliDisk &operator=(const ArizaliDisk &) = delete;

  void bozuk(bool bozuk);
};
