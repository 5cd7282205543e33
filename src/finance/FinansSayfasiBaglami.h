#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class Connection;
class Dialogs;
class TProperties;
struct OturumBayraklari;
struct Rapor;
struct TProgramUser;

// What the finance windows are built from; the objects belong to the main window and
// outlive the windows. The two callbacks are where a test steps in: the program shows a
// report in the print preview, and a page goes to the desktop's browser when the build
// has no embedded one (left empty, the desktop's own handler opens it).
struct FinansSayfasiBaglami {
  Connection &db;
  const TProgramUser &kullanici;
  const TProperties &ayarlar;
  const OturumBayraklari &bayraklar;
  Dialogs &dialogs;
  // The text of the main window's customer-name panel (name and the extra information).
  std::function<QString()> musteriAdiMetni;
  std::function<void(const Rapor &)> raporGoster;
  std::function<bool(const QUrl &)> adresAc;
};
