#pragma once

#include "core/ResultSet.h"

#include <QStringList>

class Connection;

// Complementary groups of a part and their members, as the search page asks for them.
namespace Tamamlayici {

// The part's groups; tamamlayici_id and aciklama are read.
ResultSet Gruplar(Connection &db, const QString &stokKodu);

// The stock codes of a group.
QStringList Uyeler(Connection &db, qint64 tamamlayiciId);

// The complementary criterion of the search: " ('A','B')", each code passed through the
// search texts' letter mapping and written as a quoted literal (quotes inside doubled).
// The search procedure reads it as data; it is never spliced into a statement.
QString KodListesi(const QStringList &stokKodlari);

} // namespace Tamamlayici
