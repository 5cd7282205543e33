#pragma once

#include <QString>

class QCoreApplication;

// Qt's own texts (the file, print and preview dialogs, their buttons and file-type names,
// the standard buttons) in Turkish, and the Turkish locale's formats for every date and
// number written through QLocale(). False when Qt's Turkish catalogue was not found: the
// formats apply all the same.
bool TurkceArayuzKur(QCoreApplication &uygulama);

// Where a file the user saves or opens is first offered: the user's documents folder,
// with the given file name when there is one.
QString BelgeYolu(const QString &dosyaAdi = QString());
