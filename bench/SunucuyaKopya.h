#pragma once

#include "db/Connection.h"

#include <QString>

// The benchmarks compare both engines on the same data, and the demo generator writes
// the embedded engine; this carries its rows over to a freshly migrated server database.
namespace SunucuyaKopya {

// A fresh server database `veritabani`, migrated, with `istasyonRolu` (created when
// missing) granted the workstation's rights. `yonetici` connects to the cluster's
// maintenance database "postgres" as a role that may create databases and roles.
void veritabaniHazirla(const ConnectionSettings &yonetici, const QString &veritabani, const QString &istasyonRolu);

// Copies every row of the server's tables from the embedded database file, column by
// column where both have the column; the search index and the result summaries are
// then rebuilt on the server in one pass, and the id sequences moved past the copied ids.
// `sunucu` is connected as the database's owner.
void kopyala(const QString &sqliteDosyasi, Connection &sunucu);

// Whether the server still holds the catalogue of an earlier run, of `parca` parts; it is
// then brought to this build's schema, `istasyonRolu` granted anew, and kept (copying
// 500,000 parts takes minutes). `sahip` connects to the database as its owner.
bool oncekiKatalog(const ConnectionSettings &sahip, int parca, const QString &istasyonRolu);

} // namespace SunucuyaKopya
