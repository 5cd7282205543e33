#include "reports/RaporOlcusu.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

// The resolution of the printer in high-resolution mode, at which the PDF is drawn.
constexpr double Dpi = 1200;
constexpr double MmBasinaNokta = Dpi / 25.4;
// A text measured to fit a width exactly must not wrap for the last fraction of a dot.
constexpr double SatirPayi = 2;

const QPaintDevice *olcuCihazi() {
  static const QImage cihaz = [] {
    QImage i(1, 1, QImage::Format_Mono);
    i.setDotsPerMeterX(qRound(Dpi / 0.0254));
    i.setDotsPerMeterY(qRound(Dpi / 0.0254));
    return i;
  }();
  return &cihaz;
}

QString sagiKirp(QString metin) {
  while (!metin.isEmpty() && metin.back().isSpace())
    metin.chop(1);
  return metin;
}

QStringList paragraflar(const QString &metin) {
  QString duz = metin;
  duz.remove(QLatin1Char('\r'));
  return duz.split(QLatin1Char('\n'));
}

} // namespace

QFont RaporOlcusu::yazi(double punto, bool kalin) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(punto);
  f.setBold(kalin);
  // Hinting bends the glyphs' widths to the device's pixels; without it a text is as
  // wide on the measuring device as on the printer.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  // No ligatures: a reader who searches or copies the PDF's text finds "fi" as two
  // letters, not as one "ﬁ" glyph.
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

double RaporOlcusu::genislik(const QString &metin, double punto, bool kalin) {
  const QFontMetricsF olcu(yazi(punto, kalin), olcuCihazi());
  double enGenis = 0;
  for (const QString &p : paragraflar(metin))
    enGenis = qMax(enGenis, olcu.horizontalAdvance(sagiKirp(p)));
  return enGenis / MmBasinaNokta;
}

double RaporOlcusu::enGenisParca(const QString &metin, double punto, bool kalin) {
  const QFontMetricsF olcu(yazi(punto, kalin), olcuCihazi());
  double enGenis = 0;
  for (const QString &p : paragraflar(metin)) {
    QTextBoundaryFinder sinir(QTextBoundaryFinder::Line, p);
    qsizetype onceki = 0;
    for (qsizetype yer = sinir.toNextBoundary(); yer > 0; yer = sinir.toNextBoundary()) {
      enGenis = qMax(enGenis, olcu.horizontalAdvance(sagiKirp(p.mid(onceki, yer - onceki))));
      onceki = yer;
    }
  }
  return enGenis / MmBasinaNokta;
}

QStringList RaporOlcusu::satirlara(const QString &metin, double genislikMm, double punto, bool kalin) {
  QStringList satirlar;
  QTextOption secenek;
  secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString &p : paragraflar(metin)) {
    if (p.isEmpty()) {
      satirlar << QString();
      continue;
    }
    QTextLayout dizgi(p, yazi(punto, kalin), olcuCihazi());
    dizgi.setTextOption(secenek);
    dizgi.beginLayout();
    for (QTextLine satir = dizgi.createLine(); satir.isValid(); satir = dizgi.createLine()) {
      satir.setLineWidth(genislikMm * MmBasinaNokta + SatirPayi);
      satirlar << sagiKirp(p.mid(satir.textStart(), satir.textLength()));
    }
    dizgi.endLayout();
  }
  return satirlar;
}

double RaporOlcusu::satirAraligi(double punto, bool kalin) {
  return QFontMetricsF(yazi(punto, kalin), olcuCihazi()).lineSpacing() / MmBasinaNokta;
}
