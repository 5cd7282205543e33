#pragma once

#include <QString>
#include <QStringList>

// The text of a PDF the program wrote, read back as a reader would see it, so that a
// test checks what is printed (amounts, names, cut values) rather than how it was drawn.
// One entry per page; none when the file cannot be read as a PDF.
QStringList pdfSayfaMetinleri(const QString &dosya);

// All pages' text joined by line breaks.
QString pdfMetni(const QString &dosya);

// Whether every word of the value stands in the text whole and in the value's order. A
// value wrapped over several lines of a table cell still counts (the cells beside it may
// come between its words); a value cut short or broken inside a word does not.
bool kelimelerSirayla(const QString &metin, const QString &deger);
