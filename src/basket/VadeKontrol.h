#pragma once

#include <QString>

class Connection;
class Dialogs;
class TProperties;

// The overdue-debt warning: when the distributor has switched it on and the customer's
// debt overdue by more than the set number of days exceeds the lower limit, the customer
// is told the amount. It never blocks anything.
void VadeKontrol(Connection &db, const TProperties &ayarlar, const QString &cariKodu, Dialogs &dialogs);

// The warning's text for an overdue amount, with the distributor's own message after it.
QString VadeUyarisi(double tutar, const QString &vadeMesaji);
