#pragma once

class Connection;

// The distributor's messages in the demo: a start-up notice, periodic text and picture
// notices for each audience, banner pictures for the top banner and the footer strip
// (searches for a brand or a product, a web link), scrolling texts and one request.
// Periods are counted from today, so the notices run whenever the demo is made. Fills
// each table only while it is empty; the caller holds the transaction.
namespace MesajUretici {
void doldur(Connection &db);
} // namespace MesajUretici
