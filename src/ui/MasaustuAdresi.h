#pragma once

#include <QUrl>

// Where a page shipped with the program can be opened by the desktop's browser, which
// cannot read the program's resources: a copy in the program's cache folder, under the
// folder the page has among the resources. A web address is returned as it is.
QUrl MasaustuAdresi(const QUrl &adres);
