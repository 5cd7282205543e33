#pragma once

#include "reports/Rapor.h"

#include <QImage>
#include <QLineF>
#include <QRectF>

// The pages of a report as positions in millimetres on an A4 portrait sheet with 10 mm
// margins: the title band on the first page, the column headings repeated on every page,
// the rows, the summary after the last row and the footer (print date, "Sayfa N / M")
// under a rule on every page. Texts are measured (RaporOlcusu) but laid out without the
// paint device, so the pagination is the same on screen, in a PDF and on paper.
struct RaporOgesi {
  QRectF alan;
  QString metin; // the whole value, as the report gave it
  int hiza = 0;  // Qt::Alignment flags
  bool kalin = false;
  bool cerceve = false;
  bool gri = false;
  double punto = 9;
  // A picture drawn in place of the text, fitted into the area with its proportions.
  QImage resim;
  // The value broken into the lines it is printed on; each fits the area's width.
  QStringList satirlar;
};

struct RaporCizgisi {
  QLineF cizgi;
  double kalinlik = 0.5; // points
};

struct RaporSayfasi {
  QList<RaporOgesi> ogeler;
  QList<RaporCizgisi> cizgiler;
  // All texts of the page in drawing order, one per line (for checks and searches).
  QString metin() const;
};

namespace RaporDizgisi {
inline constexpr double SayfaGenisligi = 210;
inline constexpr double SayfaYuksekligi = 297;
inline constexpr double Kenar = 10;
QList<RaporSayfasi> diz(const Rapor &rapor);
} // namespace RaporDizgisi
