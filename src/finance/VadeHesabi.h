#pragma once

#include <QDate>
#include <QList>

// One payment of the due-date calculator with the running figures up to it.
struct VadeSatiri {
  int incKeyNo = 0; // entry number since the calculator was opened or emptied
  QDate vade;
  double tutar = 0;
  double toplam = 0; // running total of the amounts
  qint64 gun = 0;    // running amount-weighted average of days after the base date
  QDate ortVade;     // base date + gun
};

// The amount-weighted average due date of a set of payments relative to a base date.
// Days are whole days from the base date (negative before it); averages are rounded to
// a whole day, halves to even.
class VadeHesabi {
public:
  explicit VadeHesabi(QDate bazTarih) : bazTarih_(bazTarih) {}

  // Adds a payment; an amount of zero or less adds nothing. True when a row was added.
  bool ekle(QDate vade, double tutar);
  // Deletes a row (out-of-range indexes do nothing) and recomputes the rest.
  void sil(qsizetype satir);
  void bazTarihDegistir(QDate bazTarih);
  void temizle();

  QDate bazTarih() const { return bazTarih_; }
  const QList<VadeSatiri> &satirlar() const { return satirlar_; }
  // The bottom boxes: the last row's figures, or 0, 0 and today without rows.
  double toplam() const;
  qint64 ortGun() const;
  QDate ortVade(QDate bugun) const;

private:
  void hesapla(VadeSatiri &satir);
  void yenidenHesapla();

  QDate bazTarih_;
  QList<VadeSatiri> satirlar_;
  int sonNo_ = 0;
  double t_ = 0; // total amount
  double w_ = 0; // sum of days x amount
};
