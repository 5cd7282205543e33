#pragma once

#include "basket/HizliSiparisGirdisi.h"

// A list file for the quick order: an .xlsx workbook (its first sheet), a .csv file or a
// plain text file, told apart by their contents rather than their names. Files larger than
// a list ever is, old binary .xls workbooks, damaged workbooks and files that are not text
// are refused with the reason in hata.
inline constexpr qint64 EnBuyukHizliDosya = 10 * 1024 * 1024;

HizliGirdi dosyadanOku(const QString &yol);
