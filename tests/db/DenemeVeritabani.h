#pragma once

#include "db/Connection.h"

#include <QTemporaryDir>
#include <memory>

// The db tests' own small schema, compiled in under this prefix; it does not depend on
// the program's tables.
inline const QString denemeSemasi = QStringLiteral(":/testsema");

// A fresh database built from the tests' schema in a temporary folder, opened on a
// connection of its own, with three products: A1 (10.5, 5 pieces), B2 (20, 3) and C3
// (NULL price, 0).
class DenemeVeritabani {
public:
  DenemeVeritabani();
  Connection &db() { return *db_; }
  QString file() const { return file_; }
  QString folder() const { return dir_.path(); }

private:
  QTemporaryDir dir_;
  QString file_;
  std::unique_ptr<Connection> db_;
};

// Opens a connection of its own on an existing embedded database file.
std::unique_ptr<Connection> baglan(const QString &file);
