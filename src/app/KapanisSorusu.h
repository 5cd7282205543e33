#pragma once

#include <QString>

class Connection;
class Dialogs;

// The question asked before the program is left. A basket with lines warns that they
// have not been sent.
class KapanisSorusu {
public:
  enum Sonuc { Kapat, Vazgec, SepeteGit };

  // Whether the customer's whole basket holds at least one line; any error counts as empty.
  static bool SepetDoluMu(Connection &db, const QString &cariKodu);
  static Sonuc Sor(Dialogs &dialogs, bool sepetDolu);
};
