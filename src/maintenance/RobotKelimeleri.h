#pragma once

#include "core/ResultSet.h"

#include <QString>
#include <optional>

class Connection;
class Dialogs;

// How the dictionary stores its words: upper case with the Turkish letters folded
// (İ→I, Ğ→G, Ş→S, ı→I, Ç→C, Ö→O, Ü→U), so "şişe" and "ŞİŞE" are both SISE.
QString RobotKatla(const QString &kelime);

// One entry of the search-word dictionary.
struct RobotKaydi {
  qint64 inckeyno = 0; // 0 for an entry not saved yet
  QString dogru;
  QString yanlis;
};

// The search-word dictionary (tb_robot): a correct word and the wrong spellings users
// type for it. The catalogue search reads it at every search, so a saved entry takes
// effect at the next search.
class TRobotKelimeleri {
public:
  TRobotKelimeleri(Connection &db, Dialogs &dialogs) : db_(db), dialogs_(dialogs) {}

  ResultSet Liste() const;
  std::optional<RobotKaydi> Getir(qint64 inckeyno) const;
  // The entry of a correct word, looked up as it is stored.
  std::optional<RobotKaydi> KelimeyleBul(const QString &dogru) const;

  // Stores both words folded; an entry with a key is changed, one without is added.
  // Nothing happens, and nothing is said, when either word is empty. Returns the key.
  std::optional<qint64> Kaydet(const RobotKaydi &kayit);
  // Asks first.
  bool Sil(qint64 inckeyno);

private:
  Connection &db_;
  Dialogs &dialogs_;
};
