#include "YaslandirmaTablosu.h"

#include <cmath>

YaslandirmaTablosu yaslandirmaTablosu(const QList<YaslandirmaKaydi> &hareketler, double bakiye, QDate bugun) {
  YaslandirmaTablosu tablo;
  tablo.borcToplami = bakiye;
  tablo.odemeTarihi = bugun;
  if (hareketler.isEmpty() || bakiye <= 0)
    return tablo;
  const auto kurus = [](double tutar) { return std::nearbyint(tutar * 100) / 100; };
  double kalan = bakiye;
  qsizetype ilkAcik = hareketler.size() - 1;
  for (; ilkAcik > 0; --ilkAcik) {
    const double borc = kurus(hareketler.at(ilkAcik).borc);
    if (borc >= kurus(kalan))
      break;
    if (hareketler.at(ilkAcik).borc > 0)
      kalan -= borc;
  }
  double adatToplami = 0;
  const auto ekle = [&](const YaslandirmaKaydi &h, double tutar) {
    YaslandirmaSatiri s;
    s.tarih = h.tarih;
    s.fisno = h.belgeNo;
    s.aciklama = h.aciklama.left(50);
    s.vade = h.vade.isValid() ? h.vade : h.tarih;
    s.tutar = tutar;
    s.gun = bugun.daysTo(s.vade);
    s.adat = tutar * double(s.gun);
    s.key = int(tablo.satirlar.size()) + 1;
    adatToplami += s.adat;
    tablo.satirlar.append(s);
  };
  ekle(hareketler.at(ilkAcik), kalan);
  for (qsizetype i = ilkAcik + 1; i < hareketler.size(); ++i)
    if (hareketler.at(i).borc > 0)
      ekle(hareketler.at(i), hareketler.at(i).borc);
  tablo.cariGun = qint64(std::nearbyint(adatToplami / bakiye));
  tablo.odemeTarihi = bugun.addDays(tablo.cariGun);
  return tablo;
}
