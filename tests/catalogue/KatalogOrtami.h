#pragma once

#include "config/TProperties.h"
#include "db/Connection.h"
#include "session/TProgramUser.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <memory>

// A fresh database of the catalogue tests' own schema with a small catalogue:
//   A100 FREN BALATASI  KVB      equivalent group M1, a picture, complementary groups,
//                                in stock, stock note
//   A200 FREN DISKI     BREMSA   group M1, out of stock, percentage campaign
//   B100 YAG FILTRESI   FILTRON  critical, net-price campaign
//   C100 BALATA FISI, C200 BALATA YAYI (KVB): the members of A100's group 1 "Montaj Seti";
//   its group 2 "Boş Grup" has none.
// Vehicle makes FIAT (DOBLO) and FORD (FIESTA, FOCUS); main groups 01 FREN (sub-groups
// 0101 BALATA, 0102 DISK) and 02 MOTOR (0201 FILTRE). A customer BAYI01 and a salesman
// PLS01 with every column switch on; rates 1 → 32.5, 2 → 35.25.
class KatalogOrtami {
public:
  KatalogOrtami();
  Connection &db() { return *db_; }

  static TProgramUser musteri();
  static TProgramUser plasiyer();
  static TProgramUser merkez();

  // The parameters of the search procedure's calls, oldest first.
  QVector<QVariantMap> listeCagrilari();
  int aramaKayitSayisi();

  ScriptedDialogs dialogs;
  // Program-wide settings with the build's defaults, kept in the database's folder.
  TProperties &ayarlar() { return *ayarlar_; }

private:
  QTemporaryDir dir_;
  std::unique_ptr<Connection> db_;
  std::unique_ptr<TProperties> ayarlar_;
};
