#pragma once

class SayfaKaydi;

// The analysis lists of the stock, salesman and sales-support pages; a part in a stock
// list opens its pictures or goes into the basket like one found in the search.
void AnalizSayfalariniKaydet(SayfaKaydi &kayit);
