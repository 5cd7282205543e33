/*
 * Formats numbers for display with one shared Turkish locale: "." groups the thousands and ","
 * marks the decimals, with a fixed count of decimals per kind.
 */
#include "core/Bicim.h"

#include <QLocale>

namespace {
const QLocale &turkce() {
  // Built once on first use; a function-local static is initialised safely even with several
  // threads.
  static const QLocale yerel(QLocale::Turkish, QLocale::Turkey);
  return yerel;
}
} // namespace

// For example 1234.5 gives "1.234,50".
QString Bicim::tutar(double deger) { return turkce().toString(deger, 'f', 2); }

// Rounds to a whole number: 2.6 gives "3".
QString Bicim::miktar(double deger) { return turkce().toString(deger, 'f', 0); }

QString Bicim::fiyat(double deger, int basamak) { return turkce().toString(deger, 'f', basamak); }

QString Bicim::kur(double deger) {
  QString metin = turkce().toString(deger, 'f', 4);
  // The thousands separator is removed so that a rate keeps only its decimal comma: 1234.5 gives
  // "1.234,5000", which then becomes "1234,5000".
  return metin.remove(turkce().groupSeparator());
}
