#pragma once

#include <QString>

class Connection;

// The one part being added to the basket or to a quotation: its prices for the current
// customer and what the basket already holds of it. One instance lives with the main
// window; every request overwrites it.
class TStok {
public:
  QString StokKodu;
  QString StokAdi;
  double ListeFiat = 0;
  double NetFiat = 0;
  double KdvliNetFiyat = 0;
  QString StokDurum;
  int MinSiparis = 0;
  bool Yeni = false;
  int Image = 0;
  int KoliAdedi = 0;
  QString Birim;
  double SiparisMiktar = 0;
  double CepIsk = 0;
  int IskontoKisit = 0;
  int KayitNumarasi = 0;
  QString GonderimYeri;
  QString SatirNot;
  bool AcilSevk = false;

  // Fills the fetched fields for StokKodu and the customer. A part the customer has no
  // sales row for leaves them empty and zero, so the zero-price refusal of the basket
  // applies to it.
  void BilgiGetir(Connection &db, const QString &cariKodu);
};
