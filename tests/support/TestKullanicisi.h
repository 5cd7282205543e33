#pragma once

#include "session/TProgramUser.h"

#include <QString>

// The logged-in user of a test, built the way the login fills him in: a dealer on one of his
// terminals, a salesman or a login kind that counts as one working for a customer, or the
// office. A test names only what its case is about and converts the result to a TProgramUser:
//   const TProgramUser k = TestKullanicisi::Musteri().terminal(2);
//   const TProgramUser p = TestKullanicisi::Plasiyer(QStringLiteral("P01")).cari(QStringLiteral("BAYI05"));
class TestKullanicisi {
public:
  // A dealer (kind 0): his login code is his customer code; terminal 1, account open.
  static TestKullanicisi Musteri(const QString &cariKodu = QStringLiteral("BAYI01")) {
    TestKullanicisi t;
    t.k_.KullaniciTipi = 0;
    t.k_.Plasiyermi = QStringLiteral("H");
    t.k_.KullaniciKodu = cariKodu;
    t.k_.CariKodu = cariKodu;
    return t;
  }
  // A salesman (kind 1 unless given) logged in with his salesman code, working for BAYI01
  // on terminal 1.
  static TestKullanicisi Plasiyer(const QString &kod = QStringLiteral("PLS01"), int tipi = 1) {
    TestKullanicisi t;
    t.k_.KullaniciTipi = tipi;
    t.k_.Plasiyermi = QStringLiteral("E");
    t.k_.KullaniciKodu = kod;
    t.k_.PlasiyerKodu = kod;
    t.k_.CariKodu = QStringLiteral("BAYI01");
    return t;
  }
  // The office (kind 2), which logs in on a salesman workstation.
  static TestKullanicisi Merkez(const QString &kod = QStringLiteral("MERKEZ")) { return Plasiyer(kod, 2); }

  TestKullanicisi &tipi(int tipi) {
    k_.KullaniciTipi = tipi;
    return *this;
  }
  TestKullanicisi &cari(const QString &kod) {
    k_.CariKodu = kod;
    return *this;
  }
  TestKullanicisi &kullaniciKodu(const QString &kod) {
    k_.KullaniciKodu = kod;
    return *this;
  }
  TestKullanicisi &plasiyerKodu(const QString &kod) {
    k_.PlasiyerKodu = kod;
    return *this;
  }
  TestKullanicisi &terminal(int no) {
    k_.TerninalNo = no;
    return *this;
  }
  TestKullanicisi &kosul(const QString &kod) {
    k_.KosulKodu = kod;
    return *this;
  }
  TestKullanicisi &durum(const QString &durum) {
    k_.Durumu = durum;
    return *this;
  }

  operator TProgramUser() const { return k_; }

private:
  TestKullanicisi() {
    k_.Durumu = QStringLiteral("A");
    k_.TerninalNo = 1;
  }
  TProgramUser k_;
};
