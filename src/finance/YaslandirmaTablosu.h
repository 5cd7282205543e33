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

// The open debits of a balance (acikBorclar: payments settle the oldest debts first) and
// how far each is from its due date. The average is taken over the balance, not over the
// rows' sum: the two differ only by the roundings of the walk.
YaslandirmaTablosu yaslandirmaTablosu(const QList<YaslandirmaKaydi> &hareketler, double bakiye, QDate bugun);
