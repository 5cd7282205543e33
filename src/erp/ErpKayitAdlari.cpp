/*
 * Rewrites the ERP's record names in statement text into the company's table names. It finds
 * single-quoted stretches and renames only outside them; only a single quote starts quoted text.
 */
#include "erp/ErpKayitAdlari.h"

#include <QRegularExpression>

namespace {

bool kayitAdi(const QString &ad) {
  static const QStringList adlar{QStringLiteral("SIPAMAS"), QStringLiteral("SIPATRA"), QStringLiteral("STHAR"),
                                 QStringLiteral("FATUIRS")};
  return adlar.contains(ad.toUpper());
}

// Renames the record names of a stretch of statement text that holds no quoted text.
QString adlariDegistir(const QString &parca) {
  static const QRegularExpression ad(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
  QString sonuc;
  qsizetype son = 0;
  for (auto eslesme = ad.globalMatch(parca); eslesme.hasNext();) {
    const QRegularExpressionMatch m = eslesme.next();
    sonuc += parca.mid(son, m.capturedStart() - son);
    // A name right after ":" is a bound value's name, so ":STHAR" stays. A record name in any case
    // becomes upper case with TBL in front, so "sipatra" gives "TBLSIPATRA", while "STHAR2" is a
    // different name and stays as it is.
    const bool parametre = m.capturedStart() > 0 && parca.at(m.capturedStart() - 1) == QLatin1Char(':');
    sonuc += !parametre && kayitAdi(m.captured()) ? QStringLiteral("TBL") + m.captured().toUpper() : m.captured();
    son = m.capturedEnd();
  }
  return sonuc + parca.mid(son);
}

} // namespace

QString ErpKayitAdlari::tablolara(const QString &sorgu) {
  QString sonuc;
  qsizetype i = 0;
  while (i < sorgu.size()) {
    const qsizetype tirnak = sorgu.indexOf(QLatin1Char('\''), i);
    if (tirnak < 0) {
      sonuc += adlariDegistir(sorgu.mid(i));
      break;
    }
    sonuc += adlariDegistir(sorgu.mid(i, tirnak - i));
    // A doubled quote inside quoted text belongs to the text.
    qsizetype bitis = tirnak + 1;
    while (bitis < sorgu.size()) {
      if (sorgu.at(bitis) == QLatin1Char('\'')) {
        if (bitis + 1 < sorgu.size() && sorgu.at(bitis + 1) == QLatin1Char('\'')) {
          bitis += 2;
          continue;
        }
        break;
      }
      ++bitis;
    }
    // An unclosed quote runs to the end: bitis reaches the size, the rest of the text is copied
    // and the loop ends.
    sonuc += sorgu.mid(tirnak, bitis - tirnak + 1);
    i = bitis + 1;
  }
  return sonuc;
}
