#include "Yaslandirma.h"

#include <cmath>

double yaslandirmaToplami(const QList<YaslandirmaHareketi> &hareketler, double bakiye, qint64 altGun, qint64 ustGun,
                          QDate bugun) {
  if (bakiye <= 0 || hareketler.isEmpty())
    return 0;
  // Amounts are compared to the cent, a half cent going to the even cent.
  auto kurus = [](double tutar) { return std::nearbyint(tutar * 100) / 100; };
  double kalan = bakiye;
  qsizetype ilkAcik = hareketler.size() - 1;
  for (; ilkAcik > 0; --ilkAcik) {
    const double borc = kurus(hareketler.at(ilkAcik).borc);
    if (borc >= kurus(kalan))
      break;
    if (hareketler.at(ilkAcik).borc > 0)
      kalan -= borc;
  }
  double toplam = 0;
  auto say = [&](const YaslandirmaHareketi &h, double acik) {
    const qint64 gecikme = h.vade.daysTo(bugun);
    if (gecikme > altGun && gecikme <= ustGun)
      toplam += acik;
  };
  say(hareketler.at(ilkAcik), kalan);
  for (qsizetype i = ilkAcik + 1; i < hareketler.size(); ++i)
    if (hareketler.at(i).borc > 0)
      say(hareketler.at(i), hareketler.at(i).borc);
  return toplam;
}
