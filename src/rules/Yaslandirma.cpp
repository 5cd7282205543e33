/*
 * Splits a positive balance over the newest debits and sums the open parts whose days past due
 * fall in a range; yaslandirmaToplami hands acikBorclar the movements' debits and looks up each
 * returned position's due date.
 */
#include "rules/Yaslandirma.h"

#include <cmath>

QList<AcikBorc> acikBorclar(const QList<double> &borclar, double bakiye) {
  QList<AcikBorc> acik;
  if (bakiye <= 0 || borclar.isEmpty())
    return acik;
  const auto kurus = [](double tutar) { return std::nearbyint(tutar * 100) / 100; };
  double kalan = bakiye;
  qsizetype ilkAcik = borclar.size() - 1;
  // Index 0 is never compared: when the walk reaches it, the oldest movement takes whatever is
  // left. With debits 100, 50, 30 and balance 60, 30 is open in full and 50 covers the remaining
  // 30.
  for (; ilkAcik > 0; --ilkAcik) {
    const double borc = kurus(borclar.at(ilkAcik));
    if (borc >= kurus(kalan))
      break;
    if (borclar.at(ilkAcik) > 0)
      kalan -= borc;
  }
  acik.append({ilkAcik, kalan});
  for (qsizetype i = ilkAcik + 1; i < borclar.size(); ++i)
    if (borclar.at(i) > 0)
      acik.append({i, borclar.at(i)});
  return acik;
}

double yaslandirmaToplami(const QList<YaslandirmaHareketi> &hareketler, double bakiye, qint64 altGun, qint64 ustGun,
                          QDate bugun) {
  QList<double> borclar;
  borclar.reserve(hareketler.size());
  for (const YaslandirmaHareketi &h : hareketler)
    borclar.append(h.borc);
  double toplam = 0;
  for (const AcikBorc &a : acikBorclar(borclar, bakiye)) {
    // This is positive once the due date has passed; 45 days counts for altGun 30 and ustGun 60.
    const qint64 gecikme = hareketler.at(a.sira).vade.daysTo(bugun);
    if (gecikme > altGun && gecikme <= ustGun)
      toplam += a.tutar;
  }
  return toplam;
}
