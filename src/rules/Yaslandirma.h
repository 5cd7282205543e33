#pragma once

#include <QDate>
#include <QList>

// One movement of a customer's account as the debt aging sees it: when it falls due
// (its date when it has no due date of its own) and what it puts on the debit side.
struct YaslandirmaHareketi {
  QDate vade;
  double borc = 0;
};

// A debit that is still open: its place among the movements and its open amount.
struct AcikBorc {
  qsizetype sira = 0;
  double tutar = 0;
};

// Which debits make up a balance. Payments settle the oldest debts first, so the balance is
// made of the newest debits: walking back from the newest movement, each debit is open in
// full until the one that covers what is left of the balance (compared to the cent, a half
// cent to the even cent), which is open for that rest. `borclar` are the movements' debit
// amounts, oldest first; the open debits come back oldest first. None for a balance of zero
// or less, or without movements.
QList<AcikBorc> acikBorclar(const QList<double> &borclar, double bakiye);

// The part of a customer's balance that has been past due for more than altGun and at
// most ustGun days on `bugun`. Payments settle the oldest debts first, so the balance is
// made of the newest debits: walking back from the newest movement, each debit is open
// in full until the one that covers what is left of the balance, which is open for that
// rest, as the debt-aging report counts it. `hareketler` are oldest first (by date, then
// by record). Nothing is past due of a balance of zero or less, or without movements.
double yaslandirmaToplami(const QList<YaslandirmaHareketi> &hareketler, double bakiye, qint64 altGun, qint64 ustGun,
                          QDate bugun);
