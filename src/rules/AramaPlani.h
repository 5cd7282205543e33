#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// How the catalogue search asks its text index. The index keeps every three-character
// piece of a part's folded codes and name, plus one three-character tag per criterion
// value the part has; a search is planned from the text and the criteria into one
// question to that index and the checks left for the parts it gives.

// The index finds texts of three characters and more.
inline constexpr int EnKisaIndeksMetni = 3;

// The search-word dictionary: folded wrong word -> folded right word.
using AramaSozlugu = QHash<QString, QString>;

// One dictionary row as the distributor keeps it: the right word and its wrong spellings,
// separated by blanks, commas or semicolons.
struct SozlukSatiri {
  QString dogru;
  QString yanlislar;
};

// The dictionary of the rows in their order; a wrong word listed twice keeps its first
// right word, and a row without a right word counts for nothing.
AramaSozlugu aramaSozlugu(const QList<SozlukSatiri> &satirlar);

// A search text's words: split at blanks, folded, and corrected by the dictionary.
QStringList aramaKelimeleri(const QString &metin, const AramaSozlugu &sozluk);

// Whether a part's folded codes and name hold a search's words: each word must be found
// in one of them. Words all shorter than the index's pieces are taken run together.
bool kelimelerUyar(const QStringList &kelimeler, const QString &kodlar, const QString &ad);

// The stock state a value of the search's stock-state filter stands for ("S1".."S6");
// any other value is taken as a state code itself, a blank as no filter.
QString stokDurumu(const QString &deger);

// The index's tag of a criterion value: the criterion's prefix and two letters or digits
// drawn from the folded value, the same on every platform. Two values may share a tag,
// which is why the search checks the criteria on the parts it finds. Empty for a value
// that folds to nothing.
QString etiket(const QString &onek, const QString &deger);

// The criteria of one catalogue search as the plan reads them (the search page keeps its
// own AramaKriterleri); a missing value is an empty text.
struct PlanKriterleri {
  QString metin;
  QString marka;
  QString anaGrup; // a main group's code and a final "%"
  QString altGrup1;
  QString aracMarka;
  QString aracModel;
  QString stokDurum; // "S1".."S6" or a state code
  bool kampanya = false;
  bool yeni = false;
};

struct AramaPlani {
  // The text's words, folded and corrected, run together (blanks ignored).
  QString metin;
  // The index's question: the parts whose codes or name hold every word of three
  // characters or more (or the words run together, when all are shorter), carrying the
  // tags of the given criteria. Empty when the index cannot narrow the search: a text
  // shorter than three characters is looked for at the beginning of the codes instead.
  QString ifade;
  // Words too short for the index must still be checked on the parts it gives.
  bool kisa = false;
  // The stock state code of the stock-state filter.
  QString durum;

  bool operator==(const AramaPlani &) const = default;
};

AramaPlani aramaPlani(const PlanKriterleri &kriterler, const AramaSozlugu &sozluk);
