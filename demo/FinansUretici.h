#pragma once

class Connection;

// The finance page's demo: the ERP invoices behind the account movements (with their
// lines and extra fields), two years of settled invoices and payments before them, the
// customers' tax offices and regions, waiting cheques and notes, card-payment receipts
// and the distributor's bank accounts. Runs after the account movements are written;
// fills its tables only while they are empty. The caller holds the transaction.
namespace FinansUretici {
void doldur(Connection &db);
} // namespace FinansUretici
