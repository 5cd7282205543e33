/*
 * Builds the printable layout of one sales delivery note from the rows IrsaliyeKaydi writes, found
 * by branch, document type, number and customer. The header row gives the date, the salesperson
 * and the totals. The customer card gives the left-hand fields. Each stock movement becomes one
 * printed line, in the order it was numbered.
 */
#include "erp/IrsaliyeYazdirma.h"

#include "core/Bicim.h"
#include "db/Statement.h"
#include "erp/BelgeCarisi.h"
#include "erp/BelgeTutarlari.h"
#include "erp/ErpArayuzleri.h"
#include "erp/IrsaliyeKaydi.h"

Rapor IrsaliyeYazdirma::rapor(Connection &db, int subeKodu, const QString &belgeNo, const QString &cariKodu) {
  const ResultSet baslik =
      Statement(db, QStringList{QStringLiteral("SELECT TARIH, PLA_KODU, %1").arg(BelgeTutarlari::BaslikKolonlari),
                                QStringLiteral("FROM TBLFATUIRS WHERE SUBE_KODU = :sube AND FTIRSIP = :tur"),
                                QStringLiteral("  AND FATIRS_NO = :no AND CARI_KODU = :cari")})
          .integer(QStringLiteral("sube"), subeKodu)
          .integer(QStringLiteral("tur"), IrsaliyeKaydi::SatisIrsaliyesi)
          .text(QStringLiteral("no"), belgeNo)
          .text(QStringLiteral("cari"), cariKodu)
          .open();
  // Checked before the lines are read, so a wrong number or customer ends here with both values in
  // the message.
  if (baslik.isEmpty())
    throw ErpHatasi(QStringLiteral("İrsaliye bulunamadı: %1 / %2").arg(belgeNo, cariKodu));
  // The outer join keeps a movement even when its stock code has no card in tb_stoksabit. ORDER BY
  // SIRA prints the lines in the order they were written.
  const ResultSet satirlar =
      Statement(db, QStringList{QStringLiteral("SELECT T.STOK_KODU, S.STOK_ADI, T.STHAR_SIPNUM, %1")
                                    .arg(BelgeTutarlari::SatirKolonlari),
                                QStringLiteral("FROM TBLSTHAR T"),
                                QStringLiteral("  LEFT OUTER JOIN tb_stoksabit S ON S.STOK_KODU = T.STOK_KODU"),
                                QStringLiteral("WHERE T.SUBE_KODU = :sube AND T.STHAR_FTIRSIP = :tur"),
                                QStringLiteral("  AND T.FISNO = :no AND T.STHAR_CARIKOD = :cari ORDER BY T.SIRA")})
          .integer(QStringLiteral("sube"), subeKodu)
          .integer(QStringLiteral("tur"), IrsaliyeKaydi::SatisIrsaliyesi)
          .text(QStringLiteral("no"), belgeNo)
          .text(QStringLiteral("cari"), cariKodu)
          .open();

  const Row b = baslik.first();
  Rapor r;
  r.baslik = QStringLiteral("SATIŞ İRSALİYESİ");
  r.solAlanlar = BelgeCarisi::kartindan(db, cariKodu).alanlar();
  // TARIH is read as a date-time, and only its day is printed.
  r.sagAlanlar = {{QStringLiteral("İrsaliye No :"), belgeNo},
                  {QStringLiteral("Tarih :"),
                   b.dateTime(QStringLiteral("TARIH")).date().toString(QStringLiteral("dd.MM.yyyy"))},
                  {QStringLiteral("Plasiyer :"), b.text(QStringLiteral("PLA_KODU"))}};
  // A reference the document does not have is left out rather than printed empty.
  r.sagAlanlar.removeIf([](const RaporAlani &a) { return a.second.isEmpty(); });
  r.kolonlar = {{QStringLiteral("Sipariş No"), 2},       {QStringLiteral("Stok Kodu"), 3},
                {QStringLiteral("Stok Adı"), 6},         {QStringLiteral("Miktar"), 1, true},
                {QStringLiteral("Brüt Fiyat"), 2, true}, {QStringLiteral("Net Fiyat"), 2, true},
                {QStringLiteral("Tutar"), 2, true}};
  // The order number is taken straight from the row. The stock, amount and formatted price cells
  // come from BelgeTutarlari's reading of the same row.
  for (int i = 0; i < satirlar.size(); ++i) {
    const BelgeTutarlari::BelgeSatiri s = BelgeTutarlari::satirOku(satirlar.row(i));
    const BelgeTutarlari::SatirHucreleri t = BelgeTutarlari::satirHucreleri(s);
    r.satirlar.append({satirlar.row(i).text(QStringLiteral("STHAR_SIPNUM")), s.stokKodu, s.stokAdi,
                       Bicim::miktar(s.tutar.miktar), t.brutFiyat, t.netFiyat, t.tutar});
  }
  // The totals are read from the header row's BelgeTutarlari columns, not summed from the printed
  // lines.
  r.toplamlar = BelgeTutarlari::toplamlar(BelgeTutarlari::toplamlarOku(b));
  return r;
}
