#pragma once

#include <QString>

class Connection;

// The server's own time for what one role ran, read from pg_stat_statements: the planning
// and execution time of its statements in this database, apart from the network and from
// the client's turn on a shared machine. A benchmark gives the measured workstation a role
// of its own and reads the figures over a second connection, so that reading them is not
// counted among them.
class SunucuSuresi {
public:
  // `yonetici` is connected to the measured database as a superuser (it may add the
  // extension and read every role's figures); `rol` is the role whose statements count.
  SunucuSuresi(Connection &yonetici, QString rol);

  // False when the server has not loaded pg_stat_statements (shared_preload_libraries):
  // the figures are then not given.
  bool var() const { return var_; }
  // Why it is not available, for the benchmark's output.
  const QString &neden() const { return neden_; }

  // The role's totals so far: milliseconds of planning and execution, and statements run.
  struct Toplam {
    double ms = 0;
    qint64 deyim = 0;
  };
  Toplam simdi();

  // The role's statements since the last sifirla(), most often run first, each as
  // "N× text" with its blanks run together and its text cut to `uzunluk` characters.
  QStringList deyimler(int uzunluk = 100);
  // Forgets the role's figures in this database.
  void sifirla();

private:
  Connection &db_;
  QString rol_;
  bool var_ = false;
  QString neden_;
};

// The CPU time the server process serving a connection has used, read from the operating
// system (/proc/<pid>/schedstat) where the server runs on this machine: unlike the time
// pg_stat_statements gives, it does not grow while the machine runs other work.
class SunucuIslemcisi {
public:
  explicit SunucuIslemcisi(Connection &db);

  // False for a server on another machine, or an operating system without the file.
  bool var() const { return var_; }
  // Milliseconds of CPU the server process has used so far.
  double ms() const;

private:
  QString dosya_;
  bool var_ = false;
};
