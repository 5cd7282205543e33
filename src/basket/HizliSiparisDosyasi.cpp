/*
 * Reads a quick order list file. It checks that the file exists and is small enough, then chooses
 * the reader by the file's first bytes: a zip signature goes to xlsxTablosu, an old binary
 * workbook signature is refused, and anything else is decoded by metneCevir and split by
 * csvTablosu. Both kinds of table end in tablodanOku.
 */
#include "basket/HizliSiparisDosyasi.h"

#include "basket/CsvTablosu.h"
#include "basket/XlsxTablosu.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

HizliGirdi hatali(const QString &mesaj) {
  HizliGirdi girdi;
  girdi.hata = mesaj;
  return girdi;
}

QString sayi(qint64 n) {
  // A Turkish locale groups digits as the messages' readers expect.
  static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  return turkce.toString(n);
}

} // namespace

HizliGirdi dosyadanOku(const QString &yol) {
  const QFileInfo bilgi(yol);
  if (!bilgi.isFile())
    return hatali(QStringLiteral("Dosya bulunamadı: %1").arg(bilgi.fileName()));
  // The size is rounded up to whole MB: 10,485,761 bytes is reported as 11 MB.
  if (bilgi.size() > EnBuyukHizliDosya)
    return hatali(QStringLiteral("Dosya çok büyük (%1 MB). Hızlı sipariş en fazla %2 MB'lık bir liste okur.")
                      .arg(sayi((bilgi.size() + 1024 * 1024 - 1) / (1024 * 1024)))
                      .arg(EnBuyukHizliDosya / (1024 * 1024)));
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly))
    return hatali(QStringLiteral("Dosya açılamadı: %1").arg(bilgi.fileName()));
  // peek does not move the read position, so readAll later still reads from the start.
  const QByteArray bas = dosya.peek(8);
  if (bas.startsWith("PK\x03\x04")) {
    dosya.close();
    // One row more than the limit is asked for, so that kesildi tells a sheet that is over the
    // limit.
    const XlsxOkuma okuma = xlsxTablosu(yol, EnFazlaHizliSatir + 1);
    if (!okuma.hata.isEmpty())
      return hatali(okuma.hata);
    if (okuma.kesildi)
      return hatali(QStringLiteral("Sayfada %1 satırdan fazla satır var; hızlı sipariş en fazla %1 satır alır. "
                                   "Listeyi bölerek tekrar deneyiniz.")
                        .arg(sayi(EnFazlaHizliSatir)));
    return tablodanOku(okuma.tablo);
  }
  if (bas.startsWith("\xD0\xCF\x11\xE0"))
    return hatali(QStringLiteral("Eski Excel dosyaları (.xls) okunamıyor. Dosyayı Excel'de .xlsx ya da .csv olarak "
                                 "kaydedip tekrar deneyiniz."));
  // A file named .xlsx without the zip signature is refused rather than read as text.
  if (bilgi.suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
    return hatali(QStringLiteral("Dosya okunamadı: bozuk ya da bir Excel çalışma kitabı (.xlsx) değil."));
  const MetinOkuma metin = metneCevir(dosya.readAll());
  if (!metin.hata.isEmpty())
    return hatali(metin.hata);
  return tablodanOku(csvTablosu(metin.metin));
}
