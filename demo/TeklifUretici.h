#pragma once

class Connection;

// The demo's quotations: a closed one for BAYI02 with its stored totals, and an open one
// for BAYI01 that salesman PLS01 is still working on. Made of the catalogue's first
// parts at their list prices, so it runs after the catalogue; fills the tables only while
// they are empty. The caller holds the transaction.
namespace TeklifUretici {
void doldur(Connection &db);
} // namespace TeklifUretici
