#pragma once

#include <QUrl>
#include <functional>

// Where a page shipped with the program can be opened by the desktop's browser, which
// cannot read the program's resources: a copy in the program's cache folder, under the
// folder the page has among the resources. A web address is returned as it is.
QUrl MasaustuAdresi(const QUrl &adres);

// The address as the program may show or log it: without its user, query and fragment
// (the payment page's query carries the POS key).
QString SorgusuzAdres(const QUrl &adres);

// Hands the address to the desktop's browser through `ac` (the desktop's own opener when
// none is given); true when it was opened. What the opener logs meanwhile (Qt names the
// whole address when it finds no browser) reaches the log with the address's query cut
// out, and a failure is logged with the address without its query.
bool MasaustundeAc(const QUrl &adres, const std::function<bool(const QUrl &)> &ac = {});
