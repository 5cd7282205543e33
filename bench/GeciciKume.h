#pragma once

#include <QTemporaryDir>

// A PostgreSQL cluster of a benchmark's own, for a run on a machine where no server is
// given: made with the project's cluster script in a temporary folder and started on a free
// local port, then stopped and removed when the object goes, as the test scripts do. Its
// superuser is the script's "b2b_yonetici".
class GeciciKume {
public:
  // Throws ProgramHatasi saying what to do when the cluster cannot be started.
  GeciciKume();
  ~GeciciKume();
  GeciciKume(const GeciciKume &) = delete;
  GeciciKume &operator=(const GeciciKume &) = delete;

  int port() const { return port_; }

private:
  QTemporaryDir klasor_;
  int port_ = 0;
  bool calisiyor_ = false;
};
