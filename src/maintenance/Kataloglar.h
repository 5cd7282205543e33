#pragma once

#include "core/ResultSet.h"

#include <QString>
#include <QUrl>
#include <optional>

class Connection;

// The external catalogues of the company database: katalogisim and katalogadres.
ResultSet KatalogListesi(Connection &db);

// The address a catalogue or the OEM price page may be shown at: a web address (http or
// https) as it is, or a page shipped with the program ("kataloglar/fren.html") as the
// program's own resource. Anything else (files, scripts, other schemes, a shipped page
// that does not exist) is refused.
std::optional<QUrl> GosterilecekAdres(const QString &adres);
