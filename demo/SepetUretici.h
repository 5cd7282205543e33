#pragma once

class Connection;

// The demo's baskets and what surrounds them: shared baskets written from several
// workstations (BAYI01, BAYI02, BAYI04), the shipment types, open ERP orders (BAYI01,
// BAYI02), account movements (BAYI01, BAYI02, BAYI04 and BAYI05, the one with overdue
// debt), watch lists (BAYI01, BAYI02, BAYI04) and the walk-in customer "M". Runs after
// the catalogue, whose parts it uses; each step fills its table only while it is empty.
// Dates are counted back from today, so the debt is overdue whenever the demo is made.
// The caller holds the transaction.
namespace SepetUretici {
void doldur(Connection &db);
} // namespace SepetUretici
