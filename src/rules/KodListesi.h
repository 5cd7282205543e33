#pragma once

#include <QString>
#include <QStringList>

// The stock codes of a list written as "('A1','B2')". Only what stands between single
// quotes counts (a doubled quote is a quote in the code, an unclosed quote ends the
// list); everything else is ignored, so the list is read as data and nothing in it can
// act as SQL.
QStringList kodListesi(const QString &metin);
