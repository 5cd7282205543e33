#pragma once

#include "catalogue/TStok.h"
#include "config/TProperties.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QStringList>
#include <memory>

// A fresh database with a small catalogue and no discounts, so that a part's net price is
// its list price (VAT 20 %):
//   ALTI   100.00  minimum 6, pocket-discount limit 12, in stock
//   TEK     50.00  minimum 1, no pocket discount, critical
//   SIFIR    0.00  no price
//   YOK     20.00  out of stock      YOL  30.00 in supply      SU3  40.00 "3SU"
// Customers BAYI01 and the walk-in customer M.
class SepetOrtami {
public:
  SepetOrtami();
  Connection &db() { return veritabani_.db(); }
  TestVeritabani &veritabani() { return veritabani_; }

  // BAYI01 at terminal 2; salesman PLS01 working for BAYI01; office user MERKEZ.
  static TProgramUser musteri();
  static TProgramUser plasiyer();
  static TProgramUser merkez();

  // A basket line as another workstation would have written it; returns its key.
  qint64 satirEkle(const TProgramUser &yazan, const QString &stokKodu, double miktar, int onay = 1);

  // The rows of a statement, columns joined by "|", in the statement's order; read on the
  // test's connection, or on the one given (the owner's, for a table the workstations
  // only write).
  QStringList satirlar(const QString &sql);
  QStringList satirlar(const QString &sql, Connection &db);
  int sayi(const QString &sql);
  int sayi(const QString &sql, Connection &db);

  ScriptedDialogs dialogs;
  TAyar ayar;
  TStok stok;
  TProperties &ayarlar() { return *ayarlar_; }

private:
  TestVeritabani veritabani_;
  std::unique_ptr<TProperties> ayarlar_;
};
