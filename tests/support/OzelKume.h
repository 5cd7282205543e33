#pragma once

#include "db/Connection.h"

#include <QProcess>
#include <QTemporaryDir>
#include <chrono>

// A PostgreSQL cluster of one test's own (scripts/pg-kume.sh), for what the run's shared
// cluster must not see: a server stopped and started again. Made and started on a free
// port when constructed, stopped and removed with the object. Throws std::runtime_error
// where no server can be made (no PostgreSQL on the machine).
class OzelKume {
public:
  OzelKume();
  ~OzelKume();
  OzelKume(const OzelKume &) = delete;
  OzelKume &operator=(const OzelKume &) = delete;

  // The superuser's connection to a database of the cluster.
  ConnectionSettings ayarlar(const QString &veritabani = QStringLiteral("postgres")) const;
  // A fast shutdown: the sessions end and the server is away until started again.
  void durdur();
  // Starts the server again once `gecikme` has passed, without waiting for it: the test
  // meanwhile meets the server away. The next call waits for the start to finish.
  void sonraBaslat(std::chrono::milliseconds gecikme);
  void baslamasiniBekle();

private:
  void betik(const QStringList &arguman);

  QTemporaryDir klasor_;
  int port_ = 0;
  QProcess baslatici_;
};
