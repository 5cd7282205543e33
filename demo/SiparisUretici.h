#pragma once

class Connection;

// The demo's placed orders in every state the office meets: waiting (BAYI06,
// with general discounts 10, 5 and 0), approved by accounting (BAYI07), locked
// with the password "1234" (BAYI08), failed in a transfer with its error text
// (BAYI06), deleted (BAYI07) and posted to the ERP with its document there
// (BAYI06). They go to customers without a basket or open ERP order, so that
// the order placed from a demo basket is that customer's only one. Runs after
// the baskets; writes only while there is no order yet. The caller holds the
// transaction.
namespace SiparisUretici {
void doldur(Connection &db);
} // namespace SiparisUretici
