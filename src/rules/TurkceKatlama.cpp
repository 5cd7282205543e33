#include "rules/TurkceKatlama.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
// The plain letter of a Turkish letter or of its code-page stand-in; 0 for any other.
char16_t turkceHarf(char16_t c) {
  switch (c) {
  case 0x015E:
  case 0x015F:
  case 0x00DE:
  case 0x00FE: // Ş ş Þ þ
    return u'S';
  case 0x0130:
  case 0x0131:
  case 0x00DD:
  case 0x00FD: // İ ı Ý ý
    return u'I';
  case 0x011E:
  case 0x011F:
  case 0x00D0:
  case 0x00F0: // Ğ ğ Ð ð
    return u'G';
  case 0x00DC:
  case 0x00FC: // Ü ü
    return u'U';
  case 0x00D6:
  case 0x00F6: // Ö ö
    return u'O';
  case 0x00C7:
  case 0x00E7: // Ç ç
    return u'C';
  default:
    return 0;
  }
}
} // namespace

QString engChange(const QString &metin) {
  QString sonuc = metin;
  for (QChar &c : sonuc)
    if (const char16_t harf = turkceHarf(c.unicode()))
      c = harf;
  // The whole text at once: a letter such as ß grows into two when upper-cased.
  return sonuc.toUpper();
}

QString aramaNormal(const QString &metin) {
  QString sonuc;
  sonuc.reserve(metin.size());
  for (QChar c : metin) {
    if (const char16_t harf = turkceHarf(c.unicode())) {
      sonuc += QChar(harf);
      continue;
    }
    if (c.decompositionTag() == QChar::Canonical)
      c = c.decomposition().at(0);
    if (c.isLetterOrNumber())
      sonuc += c.toUpper();
  }
  return sonuc;
}

QString aramaListe(const QString &metin) {
  static const QRegularExpression ayrac(QStringLiteral("[,;]"));
  QStringList kodlar;
  for (const QString &kod : metin.split(ayrac)) {
    const QString normal = aramaNormal(kod);
    if (!normal.isEmpty())
      kodlar.append(normal);
  }
  return kodlar.join(u' ');
}
