#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

#include <array>
#include <compare>
#include <map>

// Money, one rule for every amount the program shows, stores, prints or sends to the ERP.
//
// Amounts are whole kuruş (Kurus), never binary floating point, and the chain that leads to
// an amount is kept in fixed decimals (Ondalik). The database keeps amounts, prices and
// percentages in real columns: a value crosses into these types once, where it is read, and
// leaves as a real that is already exactly its kuruş.
//
// The rule, the same here, in the embedded engine's af_SatirTutari and af_KdvTutari (which
// call this code) and in the server engine's functions of the same names (numeric
// arithmetic, so that both engines and the program agree to the last digit):
//
// 1. Every input (quantity, unit price, percentage) is the decimal its real shows to 15
//    significant digits, rounded to 8 decimals.
// 2. A line's amount starts as quantity × gross unit price. Each discount in turn, the six
//    line discounts and then the three general discounts of the document, multiplies it by
//    (100 − rate) × 0.01. After every multiplication the amount is rounded to 8 decimals.
// 3. The line's gross amount (quantity × price), its amount after the six line discounts and
//    its amount after all nine are each rounded once to the kuruş.
// 4. The line's VAT is its amount after all nine discounts times its own rate × 0.01,
//    rounded once to the kuruş.
// 5. A document's totals are the sums of its lines' rounded amounts: gross, line discounts
//    (gross − after line discounts), general discounts (after line discounts − after all
//    nine), net (after all nine), VAT (also per rate), grand total = net + VAT. Nothing is
//    rounded again, so the parts always add up to the totals.
// 6. Where a document shows its general discount split over its three rates, each part is
//    its rate of what the parts before it left of the lines' amount after line discounts,
//    rounded once; the last part with a rate takes the kuruş the lines' own rounding leaves
//    over, so that the three parts add up to the general discount total.
//
// Rounding is half away from zero throughout, as Turkish invoices round.

// A whole number of kuruş.
class Kurus {
public:
  constexpr Kurus() = default;
  static constexpr Kurus ham(qint64 kurus) {
    Kurus k;
    k.k_ = kurus;
    return k;
  }
  // An amount read from a real column of the database, rounded to the kuruş.
  static Kurus dbden(double tl);

  constexpr qint64 kurus() const { return k_; }
  // For a real column of the database and the amount formats: the real nearest the amount,
  // which formats back to the same kuruş.
  double tl() const { return double(k_) / 100; }

  constexpr Kurus operator+(Kurus b) const { return ham(k_ + b.k_); }
  constexpr Kurus operator-(Kurus b) const { return ham(k_ - b.k_); }
  constexpr Kurus operator-() const { return ham(-k_); }
  constexpr Kurus &operator+=(Kurus b) {
    k_ += b.k_;
    return *this;
  }
  constexpr Kurus &operator-=(Kurus b) {
    k_ -= b.k_;
    return *this;
  }
  constexpr auto operator<=>(const Kurus &) const = default;

private:
  qint64 k_ = 0;
};

// A decimal with 8 places, for the prices, quantities and percentages an amount is made of
// and for the amount while its chain of discounts is worked out.
class Ondalik {
public:
  static constexpr int Basamak = 8;
  static constexpr qint64 Olcek = 100'000'000;

  constexpr Ondalik() = default;
  static constexpr Ondalik ham(qint64 olcekli) {
    Ondalik o;
    o.v_ = olcekli;
    return o;
  }
  // A value read from a real column: the decimal the real shows to 15 significant digits,
  // rounded to 8 places. Throws ProgramHatasi for a value that is no number or too large.
  static Ondalik dbden(double deger);

  constexpr qint64 olcekli() const { return v_; }
  // The real nearest the decimal, for a real column of the database.
  double toDouble() const;
  // The decimal in plain digits with a point and exactly `basamak` places (at most 8).
  QString metin(int basamak = Basamak) const;

  // The product, rounded to 8 places.
  Ondalik carp(Ondalik b) const;
  // Less a discount of `oran` percent: × (100 − oran) × 0.01, rounded to 8 places.
  Ondalik iskontolu(Ondalik oran) const;
  // Rounded to `basamak` places (0 to 8).
  Ondalik yuvarla(int basamak) const;
  Kurus kurusa() const;

  constexpr auto operator<=>(const Ondalik &) const = default;

private:
  qint64 v_ = 0;
};

// The three general discounts of a document, in percent.
using GenelIskontolar = std::array<double, 3>;

// What a line's amounts are made of, as the database keeps them.
struct TutarSatiri {
  double miktar = 0;
  double fiyat = 0;                // gross unit price
  std::array<double, 6> iskonto{}; // the six line discounts, percent
  double kdvOrani = 0;             // percent
};

// A line's amounts, each rounded once.
struct SatirTutari {
  Kurus brut;     // quantity × gross unit price
  Kurus satirNet; // after the six line discounts
  Kurus net;      // after the general discounts too
  Kurus kdv;      // VAT of net at the line's own rate

  Kurus satirIskonto() const { return brut - satirNet; }
  Kurus genelIskonto() const { return satirNet - net; }
  Kurus toplam() const { return net + kdv; }
};

SatirTutari satirTutari(const TutarSatiri &satir, const GenelIskontolar &genel = {});

// The line's unit price after the six line discounts, to 8 places.
Ondalik birimNet(const TutarSatiri &satir);

// The VAT of an amount at a rate in percent.
Kurus kdvTutari(Kurus net, Ondalik oran);

// A document's totals: the sums of its lines' amounts.
struct BelgeToplami {
  Kurus brut;
  Kurus satirIskonto;
  Kurus genelIskonto;
  std::array<Kurus, 3> genelIskontolar{}; // the general discount split over its rates
  Kurus net;
  Kurus kdv;
  // VAT per rate, by the rate's Ondalik::olcekli, in ascending rate.
  std::map<qint64, Kurus> kdvOranlari;

  Kurus satirNet() const { return brut - satirIskonto; }
  Kurus iskonto() const { return satirIskonto + genelIskonto; } // every discount
  Kurus genelToplam() const { return net + kdv; }
};

BelgeToplami belgeToplami(const QVector<TutarSatiri> &satirlar, const GenelIskontolar &genel = {});

// The general discount total split over the three rates (rule 6), from the lines' amount
// after line discounts.
std::array<Kurus, 3> genelIskontoParcalari(Kurus satirNet, Kurus genelIskonto, const GenelIskontolar &genel);

// An urgent line is sent to the ERP with its gross unit price 5 % higher.
Ondalik acilFiyat(double fiyat);

// How many places (2 to 8) a printed unit price needs so that the price as printed times
// the quantity, rounded to the kuruş, is the printed amount: 2 for a price in whole kuruş,
// more where the price has finer digits. 8 when no fewer will do.
int birimFiyatBasamagi(Ondalik birimFiyat, double miktar, Kurus tutar);
