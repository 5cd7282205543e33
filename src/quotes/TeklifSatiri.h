#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

class ResultSet;

// A line of a quotation. The line's number, who added it and its net price come with the
// page's list, the part's first picture with the printed one; otherwise they are empty.
// A part the catalogue no longer lists has no name and brand.
struct TeklifSatiri {
  int id = 0;
  QString stokKodu;
  QString stokAdi;
  QString marka;
  double miktar = 0;
  double fiyat = 0;
  double iskonto = 0; // per cent
  double netFiyat = 0;
  double netTutar = 0; // by the money rule
  QString kayitId;
  QByteArray resim;
};

// The lines of a quotation's result, in its order. A result without one of the columns
// every line list has, or a page's list (one with ID) without KAYITID or NETFIYAT, throws
// VeritabaniHatasi naming the column.
QVector<TeklifSatiri> TeklifSatirlariOku(const ResultSet &rs);
