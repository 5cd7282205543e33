#include "basket/CsvTablosu.h"

#include <QStringDecoder>
#include <QTextCodec>

#include <array>
#include <utility>

namespace {

const QString MetinDegil =
    QStringLiteral("Dosya okunamadı: bir liste (.xlsx, .csv ya da .txt) değil. Listeyi Excel'de .xlsx ya da .csv "
                   "olarak kaydedip tekrar deneyiniz.");

// A text file holds tabs and line breaks among its characters, and hardly any other
// control character; a file with more of them is something else read as text.
bool metinGibi(const QString &metin) {
  qsizetype kontrol = 0;
  for (const QChar c : metin)
    if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r')
      ++kontrol;
  return kontrol * 100 <= metin.size();
}

// How many lines of the beginning use the separator (outside quotes).
int kullanim(const QString &metin, QChar ayrac) {
  int satir = 0;
  int gorulen = 0;
  bool tirnakta = false;
  bool bulundu = false;
  for (const QChar c : metin) {
    if (c == u'"') {
      tirnakta = !tirnakta;
    } else if (!tirnakta && c == u'\n') {
      gorulen += bulundu ? 1 : 0;
      bulundu = false;
      if (++satir == 20)
        return gorulen;
    } else if (!tirnakta && c == ayrac) {
      bulundu = true;
    }
  }
  return gorulen + (bulundu ? 1 : 0);
}

} // namespace

MetinOkuma metneCevir(const QByteArray &icerik) {
  if (icerik.startsWith("\xFF\xFE") || icerik.startsWith("\xFE\xFF")) {
    QStringDecoder utf16(QStringConverter::Utf16);
    const QString metin = utf16(icerik);
    if (utf16.hasError() || !metinGibi(metin))
      return {{}, MetinDegil};
    return {metin, {}};
  }
  if (icerik.contains('\0'))
    return {{}, MetinDegil};
  QStringDecoder utf8(QStringConverter::Utf8);
  QString metin = utf8(icerik);
  if (utf8.hasError()) {
    // Not UTF-8: the Turkish Windows code page, which every byte is a character of.
    QTextCodec *kodSayfasi = QTextCodec::codecForName("Windows-1254");
    metin = kodSayfasi->toUnicode(icerik);
  }
  if (metin.startsWith(QChar(0xFEFF)))
    metin.remove(0, 1);
  if (!metinGibi(metin))
    return {{}, MetinDegil};
  return {metin, {}};
}

QVector<TabloSatiri> csvTablosu(const QString &metin) {
  QString m = metin;
  m.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  m.replace(u'\r', u'\n');
  const std::array<QChar, 3> adaylar{u';', u'\t', u','};
  QChar ayrac;
  int enCok = 0;
  for (const QChar aday : adaylar)
    if (const int n = kullanim(m, aday); n > enCok) {
      enCok = n;
      ayrac = aday;
    }
  // Lines separated by commas, or by nothing, are read line by line as typed lines are: a
  // decimal comma after a blank ("KOD 1,5") is then a quantity, not two cells.
  if (enCok == 0 || ayrac == u',')
    return metniBol(m);

  QVector<TabloSatiri> tablo;
  TabloSatiri satir{1, {}};
  QString hucre;
  int satirNo = 1;
  bool tirnakta = false;
  for (qsizetype i = 0; i < m.size(); ++i) {
    const QChar c = m.at(i);
    if (tirnakta) {
      if (c == u'"' && i + 1 < m.size() && m.at(i + 1) == u'"') {
        hucre += c;
        ++i;
      } else if (c == u'"') {
        tirnakta = false;
      } else {
        satirNo += c == u'\n' ? 1 : 0;
        hucre += c;
      }
    } else if (c == u'"') {
      tirnakta = true;
    } else if (c == ayrac) {
      satir.hucreler.append(std::exchange(hucre, QString()));
    } else if (c == u'\n') {
      satir.hucreler.append(std::exchange(hucre, QString()));
      tablo.append(std::exchange(satir, TabloSatiri{++satirNo, {}}));
    } else {
      hucre += c;
    }
  }
  satir.hucreler.append(hucre);
  tablo.append(std::move(satir));
  return tablo;
}
