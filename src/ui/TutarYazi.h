#pragma once

#include <QString>

// The amount in Turkish words as the invoices print it: upper case, no blanks between
// words. mod 0 gives lira and kuruş ("BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR "), 1 the lira only
// ("İKİMİLYONBİN.TL "), 2 the kuruş only ("ELLİ.KR "); any other mode gives an empty text.
// Kuruş are the first two decimals as written, never rounded (12.345 gives 34 kuruş).
// A negative amount, or one of 10^15 or more, raises ProgramHatasi.
QString TutarYazi(double tutar, int mod);
