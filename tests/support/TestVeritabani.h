#pragma once

#include "db/Connection.h"

#include <QTemporaryDir>
#include <memory>

// A fresh database built from schema/, opened on a connection of its own. Each test case
// takes a new one, so cases never see each other's rows.
//
// The engine is the embedded one unless the test runs with B2B_TEST_MOTOR=postgres; then
// the database is a copy of a server template migrated once per test program, on the
// server named by B2B_TEST_PG_HOST, B2B_TEST_PG_PORT and B2B_TEST_PG_USER (a role that may
// create databases and roles), and the test connects as the workstation role, bound to an
// office user's session (which reaches every customer's rows), so every database test also
// proves that the role may do what the program does with the server's row checks on.
// Rows the workstations may not write (customers, the catalogue, the ERP's records) go in
// through sahip().
class TestVeritabani {
public:
  TestVeritabani();
  ~TestVeritabani();
  TestVeritabani(const TestVeritabani &) = delete;
  TestVeritabani &operator=(const TestVeritabani &) = delete;

  Connection &db() { return *db_; }
  // The embedded database's file (empty on the server engine).
  QString file() const { return file_; }
  ConnectionSettings settings() const;

  // Whether this test program runs on the server engine.
  static bool sunucuda();
  // The owner's connection settings to this test's server database (for checks that
  // need the owner's rights); only on the server engine.
  ConnectionSettings sahipAyarlari() const;
  // A connection with the owner's rights, for a test that changes the schema or writes
  // its fixture's rows (on the embedded engine the test's own connection).
  Connection &sahip();

  // Server engine: binds db() to a new session of this user instead (kind 0 a dealer, 1
  // a salesman, 2 the office; kisit the salesman code a restricted salesman's customers
  // carry) and returns its token. Nothing on the embedded engine, which has no sessions.
  QString oturumAc(int kullaniciTipi, const QString &kod, const QString &cari = QString(),
                   const QString &kisit = QString(), int terminal = 1);
  // Binds another connection of the test, opened with settings(), to db()'s session.
  void oturumaBagla(Connection &baglanti);

  // A failing disk where a test wants one: every row of `olay` ("BEFORE INSERT ON
  // tb_siparis") for which `kosul` holds (always, when empty) aborts its statement with
  // "disk dolu", until hataKaldir.
  void hataEkle(const QString &olay, const QString &kosul = QString());
  void hataKaldir(const QString &olay);

private:
  QTemporaryDir dir_;
  QString file_;
  QString sunucuVeritabani_;
  std::unique_ptr<Connection> db_;
  std::unique_ptr<Connection> sahip_;
  QString oturum_;
  int terminal_ = 1;
};

// The server engine's session of a test user: opened with the owner's rights (as a
// successful login opens it) and bound to the workstation connection given. Returns the
// token; empty on the embedded engine.
QString TestOturumuAc(Connection &sahip, Connection &istasyon, int kullaniciTipi, const QString &kod,
                      const QString &cari, const QString &kisit, int terminal);

// Skips the test case where it cannot run on the engine under test.
#define B2B_YALNIZ_GOMULU(neden)                                                                                       \
  do {                                                                                                                 \
    if (TestVeritabani::sunucuda())                                                                                    \
      QSKIP(neden);                                                                                                    \
  } while (false)
