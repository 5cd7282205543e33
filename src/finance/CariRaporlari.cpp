#include "CariRaporlari.h"

#include "Bicim.h"
#include "CariKimlik.h"
#include "ResultSet.h"
#include "YaslandirmaTablosu.h"

namespace {

QString tarih(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// The title band both documents share.
void kimlikBandi(Rapor &r, const CariKimlik &c) {
  r.solAlanlar = {{QStringLiteral("Kod        :"), c.kod},
                  {QStringLiteral("Sayın     :"), c.isim},
                  {QStringLiteral("Adres    :"), c.adres},
                  {QString(), c.ilce + QStringLiteral(" / ") + c.il}};
  r.sagAlanlar = {{QStringLiteral("Tel  :"), c.tel}};
}

} // namespace

Rapor CariRaporlari::cariHesap(const ResultSet &hareketler, const CariKimlik &cari) {
  Rapor r;
  kimlikBandi(r, cari);
  r.kolonlar = {{QStringLiteral("Tarih"), 2},       {QStringLiteral("Fiş No"), 3},
                {QStringLiteral("Açıklama"), 6},    {QStringLiteral("Vade Tarihi"), 2},
                {QStringLiteral("Borç"), 2, true},  {QStringLiteral("Alacak"), 2, true},
                {QStringLiteral("Bakiye"), 2, true}};
  for (int i = 0; i < hareketler.size(); ++i) {
    const Row h = hareketler.row(i);
    r.satirlar.append({tarih(h.dateTime(QStringLiteral("TARIH")).date()), h.text(QStringLiteral("BELGE_NO")),
                       h.text(QStringLiteral("ACIKLAMA")), tarih(h.dateTime(QStringLiteral("VADE_TARIHI")).date()),
                       Bicim::tutar(h.real(QStringLiteral("BORC"))), Bicim::tutar(h.real(QStringLiteral("ALACAK"))),
                       Bicim::tutar(h.real(QStringLiteral("BAKIYE")))});
  }
  return r;
}

Rapor CariRaporlari::yaslandirma(const YaslandirmaTablosu &tablo, const CariKimlik &cari) {
  Rapor r;
  kimlikBandi(r, cari);
  r.kolonlar = {{QStringLiteral("Tarih"), 2},       {QStringLiteral("Fiş No"), 3},
                {QStringLiteral("Açıklama"), 6},    {QStringLiteral("Vade Tarihi"), 2},
                {QStringLiteral("Tutar"), 3, true}, {QStringLiteral("Gün"), 2, true}};
  for (const YaslandirmaSatiri &s : tablo.satirlar)
    r.satirlar.append(
        {tarih(s.tarih), s.fisno, s.aciklama, tarih(s.vade), Bicim::tutar(s.tutar), Bicim::miktar(double(s.gun))});
  const QString cariGun = QString::number(tablo.cariGun);
  r.ozetSatiri = {QString(), QString(), QString(), QString(), Bicim::tutar(tablo.borcToplami), cariGun};
  r.toplamlar = {{QStringLiteral("Toplam Gecikme Günü               :"), cariGun},
                 {QStringLiteral("Kabul Edilebilir Ödeme Tarihi    :"), tarih(tablo.odemeTarihi)}};
  return r;
}
