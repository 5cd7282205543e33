#pragma once

#include <QString>

// A text parameter that is empty rather than NULL when there is no text: Qt binds a null
// QString as NULL, while the statements compare with '' and the columns refuse NULL.
inline QString BosMetin(const QString &deger) { return deger.isNull() ? QStringLiteral("") : deger; }
