#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// How much room a text takes on a printed page, in millimetres. Every text is measured
// with the same font on the same fixed 1200-dpi device, unhinted, so a layout is the same
// on screen, in a PDF and on paper, and what the layout measured is what gets drawn.
namespace RaporOlcusu {
QFont yazi(double punto, bool kalin);
// The widest line of the text.
double genislik(const QString &metin, double punto, bool kalin);
// The widest piece the text may not be broken in: the longest word, or the whole text
// where it has no place to break (a date, a document number, an amount).
double enGenisParca(const QString &metin, double punto, bool kalin);
// The text broken into lines of at most `genislikMm`: at its own line breaks and between
// words, and inside a word only where that word alone is wider than the line. Together
// the lines hold every character of the text but the spaces they were broken at.
QStringList satirlara(const QString &metin, double genislikMm, double punto, bool kalin);
// The distance from one line of text to the next.
double satirAraligi(double punto, bool kalin);
} // namespace RaporOlcusu
