#pragma once

class Connection;

// The deterministic demo data: the same seed always gives the same rows, so the README's
// accounts and the tests' expectations hold on every machine. Each step fills its tables
// only while they are empty, so an upgraded demo database gets the data of its new
// tables and keeps what it had.
namespace DemoUretici {
// How large the demo is: the catalogue's number of parts.
struct Boyut {
  int parcaSayisi = 20000;
};
void doldur(Connection &db, const Boyut &boyut = {});
} // namespace DemoUretici
