#include "ui/TutarYazi.h"

#include "core/Hatalar.h"

#include <QLocale>

namespace {
const QString Rakamlar[10] = {QString(),
                              QStringLiteral("BİR"),
                              QStringLiteral("İKİ"),
                              QStringLiteral("ÜÇ"),
                              QStringLiteral("DÖRT"),
                              QStringLiteral("BEŞ"),
                              QStringLiteral("ALTI"),
                              QStringLiteral("YEDİ"),
                              QStringLiteral("SEKİZ"),
                              QStringLiteral("DOKUZ")};
const QString Onlar[10] = {QString(),
                           QStringLiteral("ON"),
                           QStringLiteral("YİRMİ"),
                           QStringLiteral("OTUZ"),
                           QStringLiteral("KIRK"),
                           QStringLiteral("ELLİ"),
                           QStringLiteral("ALTMIŞ"),
                           QStringLiteral("YETMİŞ"),
                           QStringLiteral("SEKSEN"),
                           QStringLiteral("DOKSAN")};
// Six groups of three digits from the left of the 18-digit integer part.
const QString GrupAdlari[6] = {QStringLiteral("KATRİLYON"), QStringLiteral("TRİLYON"), QStringLiteral("MİLYAR"),
                               QStringLiteral("MİLYON"),    QStringLiteral("BİN"),     QString()};
constexpr int BinlerGrubu = 4;
constexpr QChar Ayirici = u',';

ProgramHatasi donusturmeHatasi(double tutar) {
  return ProgramHatasi(QStringLiteral("Dönüştürme hatası: %1 tutarı yazıya çevrilemez.")
                           .arg(QLocale(QLocale::Turkish, QLocale::Turkey).toString(tutar, 'g', 17)));
}

// The general number format: up to 15 significant digits with the decimal comma. Amounts
// below 10^-4 would come out in exponent form; their first two decimals are zero, so
// they read as zero. From 10^15 up the format itself switches to exponent form, which
// has no words.
QString sayiMetni(double tutar) {
  if (!(tutar >= 0) || tutar >= 1e15)
    throw donusturmeHatasi(tutar);
  if (tutar < 1e-4)
    return QStringLiteral("0");
  QLocale yerel(QLocale::Turkish, QLocale::Turkey);
  yerel.setNumberOptions(QLocale::OmitGroupSeparator);
  const QString metin = yerel.toString(tutar, 'g', 15);
  // Rounding to 15 digits can still carry a value just below 10^15 over into exponent form.
  for (const QChar c : metin)
    if (!c.isDigit() && c != Ayirici)
      throw donusturmeHatasi(tutar);
  return metin;
}

int rakam(QChar c) { return c.digitValue(); }

QString ucBasamak(const QString &grup) {
  QString yazi;
  const int yuzler = rakam(grup.at(0));
  if (yuzler == 1)
    yazi += QStringLiteral("YÜZ");
  else if (yuzler > 1)
    yazi += Rakamlar[yuzler] + QStringLiteral("YÜZ");
  yazi += Onlar[rakam(grup.at(1))];
  yazi += Rakamlar[rakam(grup.at(2))];
  return yazi;
}
} // namespace

QString TutarYazi(double tutar, int mod) {
  QString metin = sayiMetni(tutar);
  if (!metin.contains(Ayirici))
    metin += Ayirici + QStringLiteral("00");
  const qsizetype ayiriciYeri = metin.indexOf(Ayirici);
  const QString tamKisim = metin.left(ayiriciYeri).rightJustified(18, u'0');
  const QString kurus = metin.mid(ayiriciYeri + 1, 2).leftJustified(2, u'0');

  QString lira;
  for (int g = 0; g < 6; ++g) {
    QString grup = ucBasamak(tamKisim.mid(g * 3, 3));
    if (!grup.isEmpty())
      grup += GrupAdlari[g];
    // "one thousand" is said without the "one"; the larger groups keep it.
    if (g == BinlerGrubu && grup == QStringLiteral("BİRBİN"))
      grup = QStringLiteral("BİN");
    lira += grup;
  }
  const QString kurusYazi = Onlar[rakam(kurus.at(0))] + Rakamlar[rakam(kurus.at(1))];

  switch (mod) {
  case 0:
    return lira + QStringLiteral(".TL / ") + kurusYazi + QStringLiteral(".KR ");
  case 1:
    return lira + QStringLiteral(".TL ");
  case 2:
    return kurusYazi + QStringLiteral(".KR ");
  default:
    return {};
  }
}
