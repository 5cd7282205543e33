#include "basket/XlsxTablosu.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>
#include <zip.h>

namespace {

// A sheet of a few thousand rows unpacks to a few megabytes; an entry that unpacks to much
// more is no list (or a deliberately inflated archive) and is not read into memory.
constexpr qint64 EnBuyukGirdi = 64LL * 1024 * 1024;
// Cells far to the right are not read: a list's two columns are near the left edge, and a
// stray cell in the last column must not make every row sixteen thousand cells wide.
constexpr int EnFazlaKolon = 200;

const QString Bozuk = QStringLiteral("Dosya okunamadı: bozuk ya da bir Excel çalışma kitabı (.xlsx) değil.");

struct XlsxHatasi {
  QString mesaj;
};

// The archive, closed however the reading ends.
struct Arsiv {
  zip_t *zip = nullptr;
  Arsiv() = default;
  Arsiv(const Arsiv &) = delete;
  Arsiv &operator=(const Arsiv &) = delete;
  ~Arsiv() {
    if (zip)
      zip_discard(zip);
  }
};

// One entry of the archive, whole; nullopt when the archive has no such entry.
std::optional<QByteArray> girdiOku(zip_t *zip, const QString &ad) {
  const zip_int64_t sira = zip_name_locate(zip, ad.toUtf8().constData(), ZIP_FL_NOCASE);
  if (sira < 0)
    return std::nullopt;
  zip_file_t *dosya = zip_fopen_index(zip, zip_uint64_t(sira), 0);
  if (!dosya)
    throw XlsxHatasi{Bozuk};
  QByteArray veri;
  QByteArray tampon(64 * 1024, Qt::Uninitialized);
  for (;;) {
    const zip_int64_t okunan = zip_fread(dosya, tampon.data(), zip_uint64_t(tampon.size()));
    if (okunan < 0) {
      zip_fclose(dosya);
      throw XlsxHatasi{Bozuk};
    }
    if (okunan == 0)
      break;
    veri.append(tampon.constData(), qsizetype(okunan));
    if (veri.size() > EnBuyukGirdi) {
      zip_fclose(dosya);
      throw XlsxHatasi{QStringLiteral("Dosya okunamadı: çalışma sayfası bir sipariş listesi için çok büyük.")};
    }
  }
  // A damaged entry shows itself in its checksum, which is compared as it is read to its end.
  if (zip_fclose(dosya) != 0)
    throw XlsxHatasi{Bozuk};
  return veri;
}

QByteArray gerekliGirdi(zip_t *zip, const QString &ad) {
  std::optional<QByteArray> veri = girdiOku(zip, ad);
  if (!veri)
    throw XlsxHatasi{Bozuk};
  return *veri;
}

void xmlDenetle(const QXmlStreamReader &xml) {
  if (xml.hasError())
    throw XlsxHatasi{Bozuk};
}

QString niteligi(const QXmlStreamReader &xml, QStringView ad) {
  for (const QXmlStreamAttribute &a : xml.attributes())
    if (a.name() == ad)
      return a.value().toString();
  return {};
}

// The archive path of the workbook's first sheet, through the workbook's relationships.
QString ilkSayfa(zip_t *zip) {
  QString kimlik;
  QXmlStreamReader kitap(gerekliGirdi(zip, QStringLiteral("xl/workbook.xml")));
  while (!kitap.atEnd() && kimlik.isEmpty())
    if (kitap.readNext() == QXmlStreamReader::StartElement && kitap.name() == u"sheet")
      kimlik = niteligi(kitap, u"id");
  xmlDenetle(kitap);
  if (kimlik.isEmpty())
    throw XlsxHatasi{QStringLiteral("Dosya okunamadı: çalışma kitabında sayfa yok.")};
  QXmlStreamReader iliskiler(gerekliGirdi(zip, QStringLiteral("xl/_rels/workbook.xml.rels")));
  while (!iliskiler.atEnd())
    if (iliskiler.readNext() == QXmlStreamReader::StartElement && iliskiler.name() == u"Relationship" &&
        niteligi(iliskiler, u"Id") == kimlik) {
      const QString hedef = niteligi(iliskiler, u"Target");
      return QDir::cleanPath(hedef.startsWith(u'/') ? hedef.mid(1) : QStringLiteral("xl/") + hedef);
    }
  xmlDenetle(iliskiler);
  throw XlsxHatasi{Bozuk};
}

// The text of an <si> or <is> element: its runs put together, without the phonetic
// readings (<rPh>) some programs add.
QString yaziOku(QXmlStreamReader &xml) {
  const QString kap = xml.name().toString();
  QString yazi;
  int fonetik = 0;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType tur = xml.readNext();
    if (tur == QXmlStreamReader::StartElement && xml.name() == u"rPh")
      ++fonetik;
    else if (tur == QXmlStreamReader::EndElement && xml.name() == u"rPh")
      --fonetik;
    else if (tur == QXmlStreamReader::StartElement && xml.name() == u"t" && fonetik == 0)
      yazi += xml.readElementText();
    else if (tur == QXmlStreamReader::EndElement && xml.name() == kap)
      break;
  }
  return yazi;
}

QStringList ortakYazilar(zip_t *zip) {
  QStringList yazilar;
  const std::optional<QByteArray> veri = girdiOku(zip, QStringLiteral("xl/sharedStrings.xml"));
  if (!veri)
    return yazilar;
  QXmlStreamReader xml(*veri);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
      yazilar.append(yaziOku(xml));
  xmlDenetle(xml);
  return yazilar;
}

// "B12" -> 1 (the column's place from 0); -1 when the reference names no column.
int kolonNo(QStringView hucre) {
  int kolon = 0;
  int harf = 0;
  for (const QChar c : hucre) {
    if (c < u'A' || c > u'Z')
      break;
    kolon = kolon * 26 + (c.unicode() - u'A' + 1);
    if (++harf > 3)
      return -1;
  }
  return harf == 0 ? -1 : kolon - 1;
}

// A number as a user would have typed it: 4 rather than 4.0, 1,5 with the Turkish comma.
QString sayiYazisi(const QString &deger) {
  bool sayi = false;
  const double d = deger.toDouble(&sayi);
  if (!sayi || !std::isfinite(d))
    return deger;
  if (d == std::floor(d) && std::fabs(d) < 1e15)
    return QString::number(qint64(d));
  static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  return turkce.toString(d, 'g', 15);
}

struct Hucre {
  int kolon = -1;
  QString tur;
  QString deger;
};

QString hucreYazisi(const Hucre &h, const QStringList &ortak) {
  if (h.tur == u"s") {
    bool sayi = false;
    const int sira = h.deger.toInt(&sayi);
    if (!sayi || sira < 0 || sira >= ortak.size())
      throw XlsxHatasi{Bozuk};
    return ortak.at(sira);
  }
  if (h.tur.isEmpty() || h.tur == u"n")
    return sayiYazisi(h.deger);
  return h.deger; // inline and formula texts, truth values, error codes
}

// One <c> element, read up to its end.
Hucre hucreOku(QXmlStreamReader &xml, int oncekiKolon) {
  Hucre h;
  const QString ref = niteligi(xml, u"r");
  h.kolon = ref.isEmpty() ? oncekiKolon + 1 : kolonNo(ref);
  h.tur = niteligi(xml, u"t");
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType tur = xml.readNext();
    if (tur == QXmlStreamReader::StartElement && xml.name() == u"v")
      h.deger = xml.readElementText();
    else if (tur == QXmlStreamReader::StartElement && xml.name() == u"is")
      h.deger = yaziOku(xml);
    else if (tur == QXmlStreamReader::EndElement && xml.name() == u"c")
      break;
  }
  return h;
}

// One <row> element, read up to its end.
TabloSatiri satirOku(QXmlStreamReader &xml, int oncekiSatir, const QStringList &ortak) {
  TabloSatiri satir;
  bool sayi = false;
  satir.no = niteligi(xml, u"r").toInt(&sayi);
  if (!sayi || satir.no <= 0)
    satir.no = oncekiSatir + 1;
  int kolon = -1;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType tur = xml.readNext();
    if (tur == QXmlStreamReader::StartElement && xml.name() == u"c") {
      const Hucre h = hucreOku(xml, kolon);
      kolon = h.kolon;
      if (h.kolon < 0 || h.kolon >= EnFazlaKolon)
        continue;
      while (satir.hucreler.size() <= h.kolon)
        satir.hucreler.append(QString());
      satir.hucreler[h.kolon] = hucreYazisi(h, ortak);
    } else if (tur == QXmlStreamReader::EndElement && xml.name() == u"row") {
      break;
    }
  }
  return satir;
}

XlsxOkuma sayfaOku(const QByteArray &sayfa, const QStringList &ortak, int enFazlaSatir) {
  XlsxOkuma okuma;
  QXmlStreamReader xml(sayfa);
  int oncekiSatir = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"row")
      continue;
    TabloSatiri satir = satirOku(xml, oncekiSatir, ortak);
    oncekiSatir = satir.no;
    if (std::all_of(satir.hucreler.cbegin(), satir.hucreler.cend(),
                    [](const QString &h) { return h.trimmed().isEmpty(); }))
      continue;
    if (okuma.tablo.size() >= enFazlaSatir) {
      okuma.kesildi = true;
      return okuma;
    }
    okuma.tablo.append(std::move(satir));
  }
  xmlDenetle(xml);
  return okuma;
}

} // namespace

XlsxOkuma xlsxTablosu(const QString &yol, int enFazlaSatir) {
  Arsiv arsiv;
  int hata = 0;
  // The archive's directory is checked against its entries as it is opened.
  arsiv.zip = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &hata);
  if (!arsiv.zip)
    return {{}, false, Bozuk};
  try {
    const QStringList ortak = ortakYazilar(arsiv.zip);
    return sayfaOku(gerekliGirdi(arsiv.zip, ilkSayfa(arsiv.zip)), ortak, enFazlaSatir);
  } catch (const XlsxHatasi &hata) {
    return {{}, false, hata.mesaj};
  }
}
