#pragma once

// What the catalogue benchmarks share: the generated catalogue they search and the fixed
// set of searches, so that the figures of the search procedure and of the search page are
// over the same parts and the same criteria.

#include <QList>
#include <QString>
#include <QVector>

class Connection;
class QTextStream;

struct Arama {
  QString ad;
  QString metin, marka, anagrup, altgrup1, aracmarka, aracmodel, stokdurum;
  bool kmp = false;
};

// The searches: code prefixes, name words, manufacturer's and OEM numbers with and
// without their separators, a brand with a text, vehicles, a stock state alone. The
// numbers are taken from the generated catalogue so that they exist.
QList<Arama> aramalar(Connection &db);

// The peak resident memory of this process in megabytes, -1 where it cannot be read.
double tepeBellekMb();

// Generates a demo catalogue of `parca` parts into the new file `dosya` and says how long
// it took on `cikti`; the body of the generator process.
void katalogUret(const QString &dosya, int parca, QTextStream &cikti);

// Runs this program again as the generator process (--uret --dosya FILE --parca N, the
// process then calls katalogUret), so that the generator's memory and caches stay out of
// the measuring process. False when the generator failed.
bool katalogUretimSureci(const QString &dosya, const QString &parca);

// The value below which the given share of the times lie (0.5 the median, 1 the largest);
// 0 for no times.
double yuzdelik(QVector<double> sureler, double oran);
