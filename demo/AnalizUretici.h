#pragma once

class Connection;

// The demo's history for the analyses: a year of stock arrivals and of sales to the
// customers under their salesmen's codes for the catalogue's first parts (the rest stay
// untouched and become the slow movers), a few arrivals in the last days, list-price
// changes, minimum and maximum stocks that put some parts under their minimum, an open
// order for parts out of stock with their supplier orders, and the sessions of a few
// customers connected when the demo is built.
// Runs after the catalogue and the customers; fills only while it has not run. The caller
// holds the transaction.
namespace AnalizUretici {
void doldur(Connection &db);
} // namespace AnalizUretici
