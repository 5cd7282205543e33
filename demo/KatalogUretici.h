#pragma once

class Connection;

// The demo catalogue: product groups, vehicles, currency rates, the parts with their stock
// points, prices, vehicles, campaigns, notes, pictures and equivalent and complementary
// groups, the customers' discounts and the search-word dictionary. Deterministic for a
// given number of parts; each step fills its tables only while they are empty. The caller
// holds the transaction.
namespace KatalogUretici {
void doldur(Connection &db, int parcaSayisi);
} // namespace KatalogUretici
