#pragma once

class Connection;

// What the office's delivery work starts from in the demo: the salesmen's open requests
// on the ERP's open order lines (a dispatch and a cancel for BAYI01, a dispatch for
// BAYI02) and the lines of the posted orders still waiting for dispatch. Runs after the
// ERP orders are written; fills its tables only while they are empty. The caller holds
// the transaction.
namespace IrsaliyeUretici {
void doldur(Connection &db);
} // namespace IrsaliyeUretici
