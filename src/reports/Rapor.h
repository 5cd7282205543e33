#pragma once

#include "core/Saat.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A printed document described by its content only; RaporDizgisi lays it out on A4 pages
// and RaporYazici prints it. Every value is plain text that is printed as it is: nothing
// in a value is ever read as a formula or markup, so quotes and brackets print unchanged.
// No value is ever cut: a column is as wide as its content where the page allows, and
// where it does not, long texts wrap onto further lines of their row.
struct RaporKolonu {
  QString baslik;
  // The column's share of the room left over once every column is as wide as its
  // content.
  int genislik = 1;
  // Amounts and quantities: right-aligned and never broken over two lines.
  bool sagaYasli = false;
};

// A labelled value of the title band or the summary: "Label : value".
using RaporAlani = QPair<QString, QString>;

struct Rapor {
  // The letterhead at the very top of the first page: the logo on the left and the
  // firm's address lines in a frame on the right. Pictures are the image file's bytes as
  // stored (PNG or JPEG); one that cannot be read is left out, never an error.
  QByteArray logo;
  QStringList antet;
  QString baslik;               // bold and centred at the top of the first page
  QList<RaporAlani> solAlanlar; // title band, left: one under the other
  QList<RaporAlani> sagAlanlar; // title band, right
  QList<RaporKolonu> kolonlar;
  QList<QStringList> satirlar;
  // A picture per row, drawn in column `resimKolonu` (none when negative); a row whose
  // picture is missing or unreadable keeps the ordinary row height.
  int resimKolonu = -1;
  QList<QByteArray> resimler;
  // A line of sums under the columns after the last row; empty for none.
  QStringList ozetSatiri;
  QList<RaporAlani> toplamlar; // summary: a right-hand block of labelled values
  QString ozetMetni;           // summary: text on the left of that block
  QStringList paragraflar;     // free text after the summary
  // Printed in every page's footer, so a reader knows how current the figures are.
  QDateTime basimZamani = Saat::simdi();
};
