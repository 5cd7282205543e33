#pragma once

#include "config/YerlesikDegerler.h"
#include "db/Connection.h"
#include "support/TestVeritabani.h"

#include <QTemporaryDir>
#include <memory>

// A whole installation in a temporary folder: the build's values enciphered with a test
// key chain, Ayarlar.ini with the workstation's mode and terminal number, and a database
// built from schema/ and filled with the demo data. The database is an embedded file, or
// with B2B_TEST_MOTOR=postgres a database of the test run's server, which the program then
// reaches as the workstation role, its rows checked against the session of whoever logs in.
class TestKurulumu {
public:
  explicit TestKurulumu(int girisSekli = 1, int terminalNo = 1);

  QString klasor() const { return dir_.path(); }
  // The embedded database's file (empty on the server engine).
  QString veritabani() const { return veritabani_; }
  const YerlesikDegerler &yerlesik() const { return yerlesik_; }
  // A connection to the installation's database as its workstations connect, for a test
  // that works on it without the program's windows; on the server it is bound to a session
  // of the office user MERKEZ, which reaches every customer's rows.
  std::unique_ptr<Connection> baglan(const QString &ad) const;
  // A connection with the owner's rights, for what a test arranges beyond the demo data
  // (rows the workstations may not write).
  Connection &sahip() const;

private:
  QTemporaryDir dir_;
  QString veritabani_;
  std::unique_ptr<TestVeritabani> sunucu_;
  mutable std::unique_ptr<Connection> dosyaSahibi_;
  YerlesikDegerler yerlesik_;
};
