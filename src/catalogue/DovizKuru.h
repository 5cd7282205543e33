#pragma once

#include <QString>

class Connection;
class TProperties;

// The rate in TL of a currency id; 0 when the rate table has no row for it.
double DovizKuruGetir(Connection &db, int dovizId);

// The captions of the currency band, the euro and the dollar rate as it shows them.
struct DovizBandi {
  QString euro;
  QString dolar;
};
DovizBandi DovizBandiGetir(Connection &db, const TProperties &ayarlar);
