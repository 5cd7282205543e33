#pragma once

class Connection;

// The demo's ERP user "NETSIS" (password "erp123"), the one the demo salesmen and office
// users post with. Fills the table only while it is empty; the caller holds the
// transaction.
namespace ErpUretici {
void doldur(Connection &db);
} // namespace ErpUretici
