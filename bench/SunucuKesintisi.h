#pragma once

#include "db/Connection.h"

#include <QString>
#include <QStringList>

// Cuts a PostgreSQL cluster on this machine off while a load runs: ends the sessions of a
// database, stops the server and starts it again with the options it was started with.
// The cluster's data folder comes from the administrator's connection; pg_ctl runs as the
// folder's owner (the server refuses to run as root). Failures throw ProgramHatasi.
class SunucuKesintisi {
public:
  SunucuKesintisi(ConnectionSettings yonetici, int kapaliSaniye);

  int kapaliSaniye() const { return kapaliSaniye_; }
  // Ends every session on the database but the administrator's own; gives how many.
  int oturumlariBitir(const QString &veritabani);
  // A fast shutdown: sessions end, the server is gone until baslat().
  void durdur();
  void baslat();

private:
  void pgCtl(const QStringList &arguman);

  ConnectionSettings yonetici_;
  int kapaliSaniye_;
  QString klasor_;
  QString pgCtl_;
};
