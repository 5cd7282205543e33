/*
 * Turns movements and a balance into the aging table: acikBorclar picks the still-open part of
 * each debit, each becomes a row with its days to due and adat, and the adat sum over the balance
 * gives the average day and payment date.
 */
#include "finance/YaslandirmaTablosu.h"

#include "rules/Yaslandirma.h"

#include <cmath>

YaslandirmaTablosu yaslandirmaTablosu(const QList<YaslandirmaKaydi> &hareketler, double bakiye, QDate bugun) {
  YaslandirmaTablosu tablo;
  tablo.borcToplami = bakiye;
  tablo.odemeTarihi = bugun;
  QList<double> borclar;
  borclar.reserve(hareketler.size());
  for (const YaslandirmaKaydi &h : hareketler)
    borclar.append(h.borc);
  const QList<AcikBorc> acik = acikBorclar(borclar, bakiye);
  // With nothing open the table keeps the balance, today as the payment date and cariGun 0.
  if (acik.isEmpty())
    return tablo;
  double adatToplami = 0;
  for (const AcikBorc &a : acik) {
    const YaslandirmaKaydi &h = hareketler.at(a.sira);
    YaslandirmaSatiri s;
    s.tarih = h.tarih;
    s.fisno = h.belgeNo;
    s.aciklama = h.aciklama.left(50);
    s.vade = h.vade.isValid() ? h.vade : h.tarih;
    s.tutar = a.tutar;
    s.gun = bugun.daysTo(s.vade);
    s.adat = a.tutar * double(s.gun);
    s.key = int(tablo.satirlar.size()) + 1;
    adatToplami += s.adat;
    tablo.satirlar.append(s);
  }
  // Example: 200 due in 10 days and 300 overdue by 5 give adat 2000 − 1500 = 500 over a balance of
  // 500, so cariGun is 1.
  tablo.cariGun = qint64(std::nearbyint(adatToplami / bakiye));
  tablo.odemeTarihi = bugun.addDays(tablo.cariGun);
  return tablo;
}
