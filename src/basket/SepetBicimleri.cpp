/*
 * Formats basket values: amounts through Bicim::tutar with a TL suffix, and plain numbers through
 * a Turkish locale built once, on first use.
 */
#include "basket/SepetBicimleri.h"

#include "core/Bicim.h"

#include <QLocale>

QString SepetBicim::tutarTL(double deger) { return Bicim::tutar(deger) + QStringLiteral(" TL"); }

QString SepetBicim::sayi(double deger) {
  static const QLocale yerel = [] {
    QLocale l(QLocale::Turkish, QLocale::Turkey);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
  }();
  return yerel.toString(deger, 'f', QLocale::FloatingPointShortest);
}
