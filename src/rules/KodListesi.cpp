/*
 * Walks the text once and collects the contents of each closed single-quoted run. A doubled quote
 * inside a run adds one quote, and an unclosed run is dropped.
 */
#include "rules/KodListesi.h"

QStringList kodListesi(const QString &metin) {
  QStringList kodlar;
  for (qsizetype i = 0; i < metin.size(); ++i) {
    if (metin.at(i) != u'\'')
      continue;
    QString kod;
    bool kapandi = false;
    for (++i; i < metin.size(); ++i) {
      if (metin.at(i) != u'\'') {
        kod += metin.at(i);
      } else if (i + 1 < metin.size() && metin.at(i + 1) == u'\'') {
        kod += u'\'';
        ++i;
      } else {
        kapandi = true;
        break;
      }
    }
    if (kapandi)
      kodlar.append(kod);
  }
  return kodlar;
}
