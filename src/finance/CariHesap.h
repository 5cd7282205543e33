#pragma once

#include "core/ResultSet.h"
#include "finance/CariHareketi.h"

#include <QDate>
#include <QString>

class Connection;

// The statement's totals: debits, credits, and what is left with the side it is on.
struct CariToplamlari {
  double borc = 0;
  double alacak = 0;
  double bakiye = 0;     // never negative
  QString bakiyeBasligi; // "Borç Bakiye" while the customer owes, else "Alacak Bakiye"
};

// Even debits and credits count as a credit balance: nothing is owed.
CariToplamlari cariToplamlari(double borc, double alacak);

// The customer's account movements as the ERP keeps them.
class CariHesap {
public:
  explicit CariHesap(Connection &db) : db_(db) {}

  // Every movement, as the statement's grid shows it; CariHareketleriOku reads its rows.
  ResultSet Getir(const QString &cariKodu);
  // The movements of the year oncekiYil gives.
  QVector<CariHareketi> OncekiSene(const QString &cariKodu);
  // The balance of every movement before the day: what the account carried into it,
  // positive while the customer owed.
  double Devir(const QString &cariKodu, const QDate &gun);
  // The year OncekiSene lists: the calendar year before today's.
  static int oncekiYil();
  // From every movement of the account, not only the listed ones.
  CariToplamlari Toplamlar(const QString &cariKodu);

  // Only invoice movements open the invoice detail.
  static bool faturaHareketi(const QString &hareketTuru);

private:
  Connection &db_;
};
