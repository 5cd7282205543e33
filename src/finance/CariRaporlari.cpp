/*
 * Turns account movements and aging tables into Rapor objects for printing. The statement and the
 * previous-year statement share one builder, ekstre, which sets the title, the identity band and
 * one text row per movement. The public functions then add their own totals panel; the
 * previous-year one also adds a period line and an opening carried-over row. The aging report
 * fills the same identity band with its own columns, a summary row and a totals panel.
 */
#include "finance/CariRaporlari.h"

#include "core/Bicim.h"
#include "finance/CariHesap.h"
#include "finance/CariKimlik.h"
#include "finance/YaslandirmaTablosu.h"

namespace {

// An invalid or null date prints as an empty cell rather than as placeholder text.
QString tarih(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// The title band both documents share.
void kimlikBandi(Rapor &r, const CariKimlik &c) {
  r.solAlanlar = {{QStringLiteral("Kod        :"), c.kod},
                  {QStringLiteral("Sayın     :"), c.isim},
                  {QStringLiteral("Adres    :"), c.adres},
                  {QString(), c.ilce + QStringLiteral(" / ") + c.il}};
  r.sagAlanlar = {{QStringLiteral("Tel  :"), c.tel}};
}

QList<RaporKolonu> ekstreKolonlari() {
  return {{QStringLiteral("Tarih"), 2},       {QStringLiteral("Fiş No"), 3},     {QStringLiteral("Açıklama"), 6},
          {QStringLiteral("Vade Tarihi"), 2}, {QStringLiteral("Borç"), 2, true}, {QStringLiteral("Alacak"), 2, true},
          {QStringLiteral("Bakiye"), 2, true}};
}

Rapor ekstre(const QVector<CariHareketi> &hareketler, const CariKimlik &cari) {
  Rapor r;
  r.baslik = QStringLiteral("CARİ HESAP EKSTRESİ");
  kimlikBandi(r, cari);
  r.kolonlar = ekstreKolonlari();
  // Rows follow the order of the given movements. The bakiye column shows each movement's own
  // running balance, not one computed here.
  for (const CariHareketi &h : hareketler)
    r.satirlar.append({tarih(h.tarih.date()), h.belgeNo, h.aciklama, tarih(h.vadeTarihi), Bicim::tutar(h.borc),
                       Bicim::tutar(h.alacak), Bicim::tutar(h.bakiye)});
  return r;
}

// The three lines of the statement page's totals panel.
QList<RaporAlani> toplamAlanlari(const CariToplamlari &t) {
  return {{QStringLiteral("Borç Toplamı :"), Bicim::tutar(t.borc)},
          {QStringLiteral("Alacak Toplamı :"), Bicim::tutar(t.alacak)},
          {t.bakiyeBasligi + QStringLiteral(" :"), Bicim::tutar(t.bakiye)}};
}

// A column of two-decimal amounts added in whole kuruş, so the sum is exact.
qint64 kurusToplami(const QVector<CariHareketi> &hareketler, double CariHareketi::*tutar) {
  qint64 toplam = 0;
  for (const CariHareketi &h : hareketler)
    toplam += qRound64(h.*tutar * 100);
  return toplam;
}

} // namespace

Rapor CariRaporlari::cariHesap(const QVector<CariHareketi> &hareketler, const CariKimlik &cari,
                               const CariToplamlari &toplamlar) {
  // The totals are printed as given, not summed from the listed rows.
  Rapor r = ekstre(hareketler, cari);
  r.toplamlar = toplamAlanlari(toplamlar);
  return r;
}

Rapor CariRaporlari::oncekiSene(const QVector<CariHareketi> &hareketler, const CariKimlik &cari, int yil,
                                double devir) {
  Rapor r = ekstre(hareketler, cari);
  const QDate baslangic(yil, 1, 1);
  r.sagAlanlar.append(
      {QStringLiteral("Dönem  :"), tarih(baslangic) + QStringLiteral(" - ") + tarih(QDate(yil, 12, 31))});
  // The balance carried over opens the year as a movement of its own, on the side it is
  // on, so that the columns add up to the year's closing balance.
  const qint64 devirKurus = qRound64(devir * 100);
  // Rounding to kuruş first makes the row's three amounts agree. Devir 1234.567 gives 123457
  // kuruş, so borç 1234.57, alacak 0 and bakiye 1234.57. Devir -50 gives alacak 50.00 and bakiye
  // -50.00.
  const double devirBorc = devirKurus > 0 ? double(devirKurus) / 100 : 0;
  const double devirAlacak = devirKurus < 0 ? double(-devirKurus) / 100 : 0;
  // Prepending puts the carried-over row first, dated 1 January of the year, ahead of the year's
  // movements.
  r.satirlar.prepend({tarih(baslangic), QString(), QStringLiteral("Devreden Bakiye"), QString(),
                      Bicim::tutar(devirBorc), Bicim::tutar(devirAlacak), Bicim::tutar(double(devirKurus) / 100)});
  // Only the side the carried-over balance is on is added, in kuruş like the column sums, so the
  // year's totals include it.
  const qint64 borc = kurusToplami(hareketler, &CariHareketi::borc) + qMax<qint64>(devirKurus, 0);
  const qint64 alacak = kurusToplami(hareketler, &CariHareketi::alacak) + qMax<qint64>(-devirKurus, 0);
  r.toplamlar = toplamAlanlari(cariToplamlari(double(borc) / 100, double(alacak) / 100));
  return r;
}

Rapor CariRaporlari::yaslandirma(const YaslandirmaTablosu &tablo, const CariKimlik &cari) {
  Rapor r;
  r.baslik = QStringLiteral("BORÇ YAŞLANDIRMA LİSTESİ");
  kimlikBandi(r, cari);
  r.kolonlar = {{QStringLiteral("Tarih"), 2},       {QStringLiteral("Fiş No"), 3},
                {QStringLiteral("Açıklama"), 6},    {QStringLiteral("Vade Tarihi"), 2},
                {QStringLiteral("Tutar"), 3, true}, {QStringLiteral("Gün"), 2, true}};
  for (const YaslandirmaSatiri &s : tablo.satirlar)
    r.satirlar.append(
        {tarih(s.tarih), s.fisno, s.aciklama, tarih(s.vade), Bicim::tutar(s.tutar), Bicim::miktar(double(s.gun))});
  const QString cariGun = QString::number(tablo.cariGun);
  // The six cells line up with the six columns: "Toplam" under Açıklama, the debt total under
  // Tutar and the days under Gün.
  r.ozetSatiri = {QString(), QString(), QStringLiteral("Toplam"), QString(), Bicim::tutar(tablo.borcToplami), cariGun};
  r.toplamlar = {{QStringLiteral("Toplam Gecikme Günü               :"), cariGun},
                 {QStringLiteral("Kabul Edilebilir Ödeme Tarihi    :"), tarih(tablo.odemeTarihi)}};
  return r;
}
