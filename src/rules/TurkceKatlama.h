#pragma once

#include <QString>

// How texts are folded so that a search typed with or without Turkish letters finds the
// same names. Besides the Turkish letters themselves, the characters the lookup's letter
// mapping turns them into (the Turkish code page's bytes read as Latin-1: Þ þ Ý ý Ð ð)
// fold to the same plain letters.

// af_EngChange's folding: the Turkish letters become their plain English letters and
// the whole text is upper-cased; every other character stays.
QString engChange(const QString &metin);

// The catalogue search's folding: plain upper-case letters and digits only. Other
// accented letters lose their accents too, and blanks, dots, dashes and every other sign
// are dropped, so "4 513-208.771" and "4513208771", or "şaft" and "SAFT", are one text.
QString aramaNormal(const QString &metin);

// A list of codes separated by commas or semicolons, each folded, joined by blanks: the
// blank keeps the end of one code from reading as the start of the next.
QString aramaListe(const QString &metin);
