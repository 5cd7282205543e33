#pragma once

#include <QChar>
#include <QString>

// The search texts' letter mapping: the six Turkish letters that the Turkish Windows code
// page and Latin-1 put at different places become the Latin-1 characters of the same
// bytes (Ş→þ, ş→Þ, İ→Ý, ı→ý, Ğ→Ð, ğ→ð), as the database's search function expects them.
// Every other character, the plain I and i too, stays.
QString TrHarfCevir(QString metin);

// Replaces every occurrence of `eski` in the text by `yeni`.
void HarfDegistir(QString &metin, QChar eski, QChar yeni);
