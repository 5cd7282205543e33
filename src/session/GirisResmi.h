#pragma once

#include <QString>

// The login picture of the firm's web site: when the address answers, the picture is
// downloaded to Media/Giris.jpg under the executable's folder and its path returned.
// Any failure gives an empty text and the built-in picture is shown instead.
QString GirisResmiIndir(const QString &firmaWeb, const QString &programKlasoru);

// The built-in login picture.
inline const QString YerlesikGirisResmi = QStringLiteral(":/session/giris.jpg");
