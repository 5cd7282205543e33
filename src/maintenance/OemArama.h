#pragma once

#include "core/ResultSet.h"
#include "db/Connection.h"

#include <QStringList>
#include <functional>
#include <optional>

class Dialogs;
class TProperties;

// The OEM catalogue's connection from the build's values: the engine of the company
// database, the catalogue's own login, password and database, 5-second time-outs.
ConnectionSettings OemBaglantiAyarlari(const TProperties &ayarlar);

// The OEM cross-reference: the vehicle makers' part numbers, names and prices in the OEM
// catalogue database, on the data module's second connection. Every failure of that
// connection or its procedures is told with one message and changes nothing else.
class TOemArama {
public:
  static const QString Tumu; // the make list's first item: every make
  static const QString BaglantiHatasi;

  // The settings are read at every connection, so a settings file changed meanwhile
  // counts and a bad one is reported as a failed connection.
  TOemArama(Connection &db, std::function<ConnectionSettings()> ayar, Dialogs &dialogs)
      : db_(db), ayar_(std::move(ayar)), dialogs_(dialogs) {}

  // The page's preparation, once per run even when it fails: "Tümü" and the makes of the
  // catalogue (only "Tümü" when the catalogue cannot be reached).
  QStringList Hazirla();
  bool Hazirlandi() const { return hazirlandi_; }

  // Connects anew, then looks the text up for one make ("Tümü": every make). Nothing
  // comes back for an empty text or a failure.
  std::optional<ResultSet> Bul(const QString &metin, const QString &arac);

private:
  void Baglan();

  Connection &db_;
  std::function<ConnectionSettings()> ayar_;
  Dialogs &dialogs_;
  bool hazirlandi_ = false;
};
