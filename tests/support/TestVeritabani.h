#pragma once

#include "Connection.h"

#include <QTemporaryDir>
#include <memory>

// A fresh embedded database built from schema/ in a temporary folder, opened on a
// connection of its own. Each test case takes a new one, so cases never see each
// other's rows.
class TestVeritabani {
public:
  TestVeritabani();
  Connection &db() { return *db_; }
  QString file() const { return file_; }
  ConnectionSettings settings() const;

private:
  QTemporaryDir dir_;
  QString file_;
  std::unique_ptr<Connection> db_;
};
