#include "ui/HarfCevir.h"

QString TrHarfCevir(QString metin) {
  // The S pair crosses over: the code page's byte of Ş is Latin-1's þ, that of ş is Þ.
  static constexpr QChar Harfler[][2] = {
      {u'\u015E', u'\u00FE'}, {u'\u015F', u'\u00DE'}, {u'\u0130', u'\u00DD'},
      {u'\u0131', u'\u00FD'}, {u'\u011E', u'\u00D0'}, {u'\u011F', u'\u00F0'},
  };
  for (const auto &harf : Harfler)
    metin.replace(harf[0], harf[1]);
  return metin;
}

void HarfDegistir(QString &metin, QChar eski, QChar yeni) { metin.replace(eski, yeni); }
