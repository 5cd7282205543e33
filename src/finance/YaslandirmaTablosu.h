#pragma once

#include <QDate>
#include <QList>
#include <QString>

// One account movement as the debt-aging report reads it, oldest first.
struct YaslandirmaKaydi {
  QDate tarih;
  QString belgeNo;
  QString aciklama;
  QDate vade; // the movement's date where it has no due date
  double borc = 0;
};

// One open debit of the aging report.
struct YaslandirmaSatiri {
  QDate tarih;
  QString fisno;
  QString aciklama; // at most 50 characters
  QDate vade;
  double tutar = 0; // the open part of the debit
  qint64 gun = 0;   // due date minus today: positive while still ahead
  double adat = 0;  // tutar x gun
  int key = 0;      // 1 for the oldest open debit
};

struct YaslandirmaTablosu {
  QList<YaslandirmaSatiri> satirlar;
  double borcToplami = 0; // the balance that was aged
  qint64 cariGun = 0;     // amount-weighted average of gun, halves to even
  QDate odemeTarihi;      // today + cariGun
};

// Which debits make up a balance and how far each is from its due date. Payments settle
// the oldest debts first, so the balance is made of the newest debits: walking back from
// the newest movement, each debit is open in full until the one that covers what is left
// of the balance (compared to the cent, a half cent to the even cent), which is open for
// that rest. The average is taken over the balance, not over the rows' sum: the two
// differ only by the roundings of the walk.
YaslandirmaTablosu yaslandirmaTablosu(const QList<YaslandirmaKaydi> &hareketler, double bakiye, QDate bugun);
