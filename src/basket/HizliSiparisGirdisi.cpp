/*
 * Turns pasted text or a read table into quick order input lines. metniBol splits text into lines
 * and guesses each line's cells. tablodanOku cleans the cells, takes the first two columns that
 * hold anything anywhere as code and quantity, drops empty rows and a header row, enforces the row
 * limit, and gives each line its code, quantity and error. miktarOku reads a quantity, and an
 * empty one means 1.
 */
#include "basket/HizliSiparisGirdisi.h"

#include "rules/TurkceKatlama.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QLocale &turkce() {
  static const QLocale yerel(QLocale::Turkish, QLocale::Turkey);
  return yerel;
}

// Control and format characters (a byte-order mark, a zero-width space, a soft hyphen)
// come along with copied text without being seen: a code holding one would never match.
QString temizle(const QString &hucre) {
  QString sonuc;
  sonuc.reserve(hucre.size());
  for (const QChar c : hucre)
    if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
      sonuc += c;
  sonuc = sonuc.trimmed();
  // A spreadsheet program quotes a copied cell that holds a separator or a quote.
  if (sonuc.size() >= 2 && sonuc.startsWith(u'"') && sonuc.endsWith(u'"'))
    sonuc = sonuc.mid(1, sonuc.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")).trimmed();
  return sonuc;
}

// True only for a non-empty, all-digit text after trimming.
bool rakamlar(const QString &metin) {
  const QString t = metin.trimmed();
  return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); });
}

// One line split at a separator, a quoted part ("a;b") being one cell.
QStringList ayir(const QString &satir, QChar ayrac) {
  QStringList hucreler;
  QString hucre;
  bool tirnakta = false;
  for (int i = 0; i < satir.size(); ++i) {
    const QChar c = satir.at(i);
    if (c == u'"') {
      tirnakta = !tirnakta;
      hucre += c;
    } else if (c == ayrac && !tirnakta) {
      hucreler.append(hucre);
      hucre.clear();
    } else {
      hucre += c;
    }
  }
  hucreler.append(hucre);
  return hucreler;
}

// The checks run in order: tab, then ";", then a decimal after a blank, then ",", then a whole
// number after a blank. "KVB 1,5" and "KVB,1,5" both give KVB and 1,5; "KVB 4" gives KVB and 4.
QStringList satirHucreleri(const QString &satir) {
  if (satir.contains(u'\t'))
    return satir.split(u'\t');
  if (satir.contains(u';'))
    return ayir(satir, u';');
  // "code 1,5": a quantity with a decimal comma after a blank, not two cells.
  static const QRegularExpression ondalikli(QStringLiteral(R"(^(.*\S)\s+([+-]?\d+[.,]\d+)\s*$)"));
  if (const QRegularExpressionMatch m = ondalikli.match(satir); m.hasMatch())
    return {m.captured(1), m.captured(2)};
  if (satir.contains(u',')) {
    QStringList hucreler = ayir(satir, u',');
    // "code,1,5": the comma of a decimal quantity split it.
    if (hucreler.size() == 3 && rakamlar(hucreler.at(1)) && rakamlar(hucreler.at(2)))
      return {hucreler.at(0), hucreler.at(1).trimmed() + u',' + hucreler.at(2).trimmed()};
    return hucreler;
  }
  static const QRegularExpression miktarli(QStringLiteral(R"(^(.*\S)\s+([+-]?\d+)\s*$)"));
  if (const QRegularExpressionMatch m = miktarli.match(satir); m.hasMatch())
    return {m.captured(1), m.captured(2)};
  return {satir};
}

// An index out of range, including -1 for a missing column, gives an empty cell.
QString hucre(const TabloSatiri &satir, int kolon) {
  return kolon >= 0 && kolon < satir.hucreler.size() ? satir.hucreler.at(kolon) : QString();
}

// The names the code and the quantity columns go by, folded.
bool kodBasligi(const QString &metin) {
  static const QSet<QString> basliklar{
      QStringLiteral("KOD"),           QStringLiteral("KODU"),        QStringLiteral("STOKKODU"),
      QStringLiteral("STOKNO"),        QStringLiteral("PARCAKODU"),   QStringLiteral("PARCANO"),
      QStringLiteral("PARCANUMARASI"), QStringLiteral("URUNKODU"),    QStringLiteral("MALZEMEKODU"),
      QStringLiteral("MALZEMENO"),     QStringLiteral("URETICIKODU"), QStringLiteral("URETICINO"),
      QStringLiteral("OEM"),           QStringLiteral("OEMNO"),       QStringLiteral("OEMKODU"),
      QStringLiteral("REFERANS"),      QStringLiteral("REFERANSNO"),  QStringLiteral("CODE"),
      QStringLiteral("PARTNO"),        QStringLiteral("PARTNUMBER"),  QStringLiteral("SKU")};
  return basliklar.contains(aramaNormal(metin));
}

bool miktarBasligi(const QString &metin) {
  static const QSet<QString> basliklar{QStringLiteral("MIKTAR"),  QStringLiteral("MIKTARI"),
                                       QStringLiteral("ADET"),    QStringLiteral("ADEDI"),
                                       QStringLiteral("SIPARIS"), QStringLiteral("SIPARISMIKTARI"),
                                       QStringLiteral("QTY"),     QStringLiteral("QUANTITY")};
  return basliklar.contains(aramaNormal(metin));
}

// True when the text holds at least one digit anywhere.
bool rakamli(const QString &metin) {
  return std::any_of(metin.cbegin(), metin.cend(), [](QChar c) { return c.isDigit(); });
}

// A first row is a header when it names its columns: by the names they go by, or with words
// in both (a part number holds digits; a quantity written as a word under a code is a
// quantity that cannot be read, not a header, and must not vanish unseen).
bool baslikSatiri(const QString &kod, const QString &miktar) {
  if (kodBasligi(kod) || miktarBasligi(miktar))
    return true;
  return !miktar.isEmpty() && !rakamli(miktar) && !rakamli(kod);
}

QString tirnakla(const QString &metin) { return u'"' + metin + u'"'; }

} // namespace

MiktarOkuma miktarOku(const QString &hucre) {
  const QString m = hucre.trimmed();
  // An empty quantity means one piece, with no error.
  if (m.isEmpty())
    return {1, {}};
  static const QRegularExpression tam(QStringLiteral(R"(^[+-]?\d+$)"));
  static const QRegularExpression ondalik(QStringLiteral(R"(^[+-]?\d*[.,]\d+$|^[+-]?\d+[.,]\d*$)"));
  // The decimal form is tested first, so "1,5" and "2." get the whole-number message rather than
  // "not a number".
  if (ondalik.match(m).hasMatch())
    return {0, QStringLiteral("Miktar tam sayı olmalı: %1 kabul edilmez.").arg(tirnakla(m))};
  if (!tam.match(m).hasMatch())
    return {0, QStringLiteral("Miktar bir sayı değil: %1.").arg(tirnakla(m))};
  bool sayi = false;
  const qlonglong deger = m.toLongLong(&sayi);
  // toLongLong fails on a number too large for it, for example 25 digits, which then gets the
  // maximum's message. "+0" and "-3" get the greater-than-zero message.
  if (sayi && deger <= 0)
    return {0, QStringLiteral("Miktar sıfırdan büyük olmalı: %1.").arg(tirnakla(m))};
  if (!sayi || deger > EnBuyukHizliMiktar)
    return {0,
            QStringLiteral("Miktar en fazla %1 olabilir: %2.").arg(turkce().toString(EnBuyukHizliMiktar), tirnakla(m))};
  return {int(deger), {}};
}

QVector<TabloSatiri> metniBol(const QString &metin) {
  QString m = metin;
  m.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  m.replace(u'\r', u'\n');
  // Empty lines are kept here so that line numbers stay those of the text. tablodanOku drops them
  // later, and a final line break adds one such empty line.
  const QStringList satirlar = m.split(u'\n');
  QVector<TabloSatiri> tablo;
  tablo.reserve(satirlar.size());
  for (int i = 0; i < satirlar.size(); ++i)
    tablo.append({i + 1, satirHucreleri(satirlar.at(i))});
  return tablo;
}

HizliGirdi tablodanOku(const QVector<TabloSatiri> &tablo) {
  // The cells cleaned once; the columns that hold anything anywhere.
  QVector<TabloSatiri> temiz;
  temiz.reserve(tablo.size());
  QVector<bool> dolu;
  for (const TabloSatiri &satir : tablo) {
    TabloSatiri t{satir.no, {}};
    bool bos = true;
    for (int k = 0; k < satir.hucreler.size(); ++k) {
      t.hucreler.append(temizle(satir.hucreler.at(k)));
      // An empty cell does not mark its column as filled.
      if (t.hucreler.last().isEmpty())
        continue;
      bos = false;
      if (dolu.size() <= k)
        dolu.resize(k + 1);
      dolu[k] = true;
    }
    // A row whose cells are all empty is dropped, but the rows kept keep their original numbers.
    if (!bos)
      temiz.append(std::move(t));
  }
  // If column 0 is empty everywhere and columns 1 and 3 hold data, the code is read from column 1
  // and the quantity from column 3. With only one filled column the quantity is empty, which means
  // 1.
  const int kodKolonu = int(dolu.indexOf(true));
  const int miktarKolonu = kodKolonu < 0 ? -1 : int(dolu.indexOf(true, kodKolonu + 1));

  HizliGirdi girdi;
  if (temiz.isEmpty()) {
    girdi.hata = QStringLiteral("Liste boş. Her satıra bir parça numarası ve isterseniz miktarını yazınız "
                                "(örnek: KVB-000123 4).");
    return girdi;
  }
  // Only the first non-empty row is tested as a header.
  const bool baslikli = baslikSatiri(hucre(temiz.first(), kodKolonu), hucre(temiz.first(), miktarKolonu));
  // The header does not count toward the row limit.
  const int satirSayisi = int(temiz.size()) - (baslikli ? 1 : 0);
  if (satirSayisi == 0) {
    girdi.hata = QStringLiteral("Listede başlık satırından başka satır yok.");
    return girdi;
  }
  if (satirSayisi > EnFazlaHizliSatir) {
    girdi.hata = QStringLiteral("Listede %1 satır var; hızlı sipariş en fazla %2 satır alır. Listeyi bölerek "
                                "tekrar deneyiniz.")
                     .arg(turkce().toString(satirSayisi), turkce().toString(EnFazlaHizliSatir));
    return girdi;
  }
  girdi.satirlar.reserve(satirSayisi);
  for (int i = baslikli ? 1 : 0; i < temiz.size(); ++i) {
    const TabloSatiri &t = temiz.at(i);
    GirdiSatiri satir;
    satir.satirNo = t.no;
    satir.yazilan = t.hucreler.join(u'\t').trimmed();
    satir.kod = hucre(t, kodKolonu);
    satir.miktarYazisi = hucre(t, miktarKolonu);
    const MiktarOkuma miktar = miktarOku(satir.miktarYazisi);
    satir.miktar = miktar.miktar;
    // A missing code is reported first, then a code that is too long, and only then the quantity's
    // error. The quantity is set in every case.
    if (satir.kod.isEmpty())
      satir.hata = QStringLiteral("Satırda parça numarası yok.");
    else if (satir.kod.size() > EnUzunHizliKod)
      satir.hata = QStringLiteral("Parça numarası çok uzun (%1 karakter).").arg(satir.kod.size());
    else
      satir.hata = miktar.hata;
    girdi.satirlar.append(std::move(satir));
  }
  return girdi;
}
