#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What the quick order reads from a pasted or typed list, a .csv file or a spreadsheet:
// one line per part, its code and its quantity. Nothing here touches the database.

// The most lines one quick order takes: a dealer's list is tens of lines, a long one a
// few hundred; a longer list is refused whole rather than cut, so that no line is left
// out unnoticed.
inline constexpr int EnFazlaHizliSatir = 5000;
// Quantities are whole and within what a basket line sensibly holds.
inline constexpr int EnBuyukHizliMiktar = 999999;
// Part numbers are short; a longer "code" is a pasted sentence or a column taken wrongly.
inline constexpr int EnUzunHizliKod = 60;

// One line of the list. A line whose quantity or code cannot be taken keeps its place
// (with the reason), so that the dealer sees and fixes it rather than losing it.
struct GirdiSatiri {
  int satirNo = 0;      // the line's (or the sheet row's) number, from 1
  QString yazilan;      // the line as it stood: its cells joined by a tab
  QString kod;          // the part number, as typed (trimmed)
  QString miktarYazisi; // the quantity as typed; empty when none was
  int miktar = 0;       // a whole quantity, 1 when none was given
  QString hata;         // why the line cannot be taken as it is; empty when it can
  bool operator==(const GirdiSatiri &) const = default;
};

struct HizliGirdi {
  QVector<GirdiSatiri> satirlar;
  // Why the whole input was refused (nothing to read, only a header, too many lines, not a
  // list at all); empty when the lines are there.
  QString hata;
};

// A row of cells as a sheet, a .csv file or pasted text gives it.
struct TabloSatiri {
  int no = 0; // the row's number in its source, from 1
  QStringList hucreler;
};

// The lines of a table: the part number and the quantity are the first two columns that
// hold anything (a list with one column has no quantities: each is 1). A first row whose
// quantity is a word, or which names the code column ("Stok Kodu", "Parça No" ...), is a
// header and is skipped. Blank rows are skipped; invisible characters (control and format
// characters, a byte-order mark) are taken out of every cell.
HizliGirdi tablodanOku(const QVector<TabloSatiri> &tablo);

// Pasted or typed text, one part per line: cells separated by tabs (as spreadsheet programs
// copy), by ";" or ",", or "code quantity" with a blank before the quantity. Line endings of
// any kind, mixed, are taken.
QVector<TabloSatiri> metniBol(const QString &metin);

inline HizliGirdi metindenOku(const QString &metin) { return tablodanOku(metniBol(metin)); }

// A quantity cell: empty is 1; a whole number from 1 to EnBuyukHizliMiktar is taken; any
// other text gives the reason it is refused (a decimal comma or point among them:
// quantities are whole).
struct MiktarOkuma {
  int miktar = 0;
  QString hata;
};
MiktarOkuma miktarOku(const QString &hucre);
