#pragma once

#include "basket/HizliSiparisGirdisi.h"

// The rows of an Excel workbook's first sheet (.xlsx), each cell as its text: a number as
// it would be typed (a whole number without decimals, a fraction with the Turkish comma),
// a shared or inline text as it stands. At most enFazlaSatir non-empty rows are read;
// kesildi tells that the sheet has more.
struct XlsxOkuma {
  QVector<TabloSatiri> tablo;
  bool kesildi = false;
  QString hata; // a damaged or foreign file: why it cannot be read
};
XlsxOkuma xlsxTablosu(const QString &yol, int enFazlaSatir);
