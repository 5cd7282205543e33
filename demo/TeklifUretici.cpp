/*
 * Writes two demo quotations from the first five priced parts in stock id order: a closed one
 * twenty days back and an open one two days back. teklifYaz computes totals with the money rule,
 * inserts the header, reads its ID back and writes one detail row per line under it. doldur writes
 * nothing when any quotation already exists or fewer than five priced parts are found.
 */
#include "demo/TeklifUretici.h"

#include "core/Saat.h"
#include "db/Statement.h"
#include "rules/Para.h"

namespace {
struct Satir {
  QString stokKodu;
  double miktar, fiyat, iskonto, kdv;
};

// An open quotation (state A) is stored with zero totals and no note. Only a closed one (state K)
// gets its gross, discount, subtotal, VAT and grand total.
int teklifYaz(Connection &db, const QString &cari, const QString &plasiyer, const QDate &tarih,
              const QVector<Satir> &satirlar, bool kapali) {
  // A closed quotation keeps the totals it was saved with: the page's, by the money rule at
  // each part's own VAT rate.
  QVector<TutarSatiri> tutarlar;
  for (const Satir &s : satirlar)
    tutarlar.append({s.miktar, s.fiyat, {s.iskonto, 0, 0, 0, 0, 0}, s.kdv});
  const BelgeToplami t = belgeToplami(tutarlar);
  const double brut = t.brut.tl(), net = t.net.tl();
  const double kdv = kapali ? t.kdv.tl() : 0;
  Statement(db,
            QStringList{QStringLiteral("INSERT INTO TB_TEKLIF (TARIH, [NOT], KULLID, CARI_KODU, DURUMU, BRUTTUTAR,"),
                        QStringLiteral(" ISKONTO, ARATOPLAM, KDV, GENELTOPLAM)"),
                        QStringLiteral("VALUES (:tarih, :not, :kull, :cari, :durum, :brut, :isk, :ara, :kdv, :genel)")})
      .date(QStringLiteral("tarih"), tarih)
      .text(QStringLiteral("not"), kapali ? QStringLiteral("Fiyatlar 15 gün geçerlidir.") : QString())
      .text(QStringLiteral("kull"), plasiyer)
      .text(QStringLiteral("cari"), cari)
      .text(QStringLiteral("durum"), kapali ? QStringLiteral("K") : QStringLiteral("A"))
      .real(QStringLiteral("brut"), kapali ? brut : 0)
      .real(QStringLiteral("isk"), kapali ? brut - net : 0)
      .real(QStringLiteral("ara"), kapali ? net : 0)
      .real(QStringLiteral("kdv"), kdv)
      .real(QStringLiteral("genel"), kapali ? t.genelToplam().tl() : 0)
      .execute();
  // Takes the ID as the table's largest, which is the header just inserted as long as nothing else
  // inserts between the two statements.
  const int id = int(
      Statement(db, QStringLiteral("SELECT MAX(ID) AS ID FROM TB_TEKLIF")).open().first().integer(QStringLiteral("ID")));
  for (const Satir &s : satirlar)
    Statement(db,
              QStringList{QStringLiteral("INSERT INTO TB_TEKLIFDETAY (TEKLIFID, STOK_KODU, CARI_KODU, KTARIH, MIKTAR,"),
                          QStringLiteral(" FIYAT, ISKONTO, KAYITID)"),
                          QStringLiteral("VALUES (:id, :stok, :cari, :tarih, :miktar, :fiyat, :isk, :kull)")})
        .integer(QStringLiteral("id"), id)
        .text(QStringLiteral("stok"), s.stokKodu)
        .text(QStringLiteral("cari"), cari)
        .date(QStringLiteral("tarih"), tarih)
        .real(QStringLiteral("miktar"), s.miktar)
        .real(QStringLiteral("fiyat"), s.fiyat)
        .real(QStringLiteral("isk"), s.iskonto)
        .text(QStringLiteral("kull"), plasiyer)
        .execute();
  return id;
}
} // namespace

void TeklifUretici::doldur(Connection &db) {
  if (Statement(db, QStringLiteral("SELECT COUNT(*) AS ADET FROM TB_TEKLIF"))
          .open()
          .first()
          .integer(QStringLiteral("ADET")) > 0)
    return;
  const ResultSet parcalar =
      Statement(db, QStringLiteral("SELECT stok_kodu, satis_fiat1, kdv_orani FROM tb_stoksabit WHERE satis_fiat1 > 0 "
                                   "ORDER BY stok_id LIMIT 5"))
          .open();
  if (parcalar.size() < 5)
    return;
  // satir(i, miktar, iskonto) takes part i of the five at its first sale price and VAT rate. So
  // satir(0, 10, 5) is ten of the first part with a discount of 5.
  const auto satir = [&](int i, double miktar, double iskonto) {
    const Row r = parcalar.row(i);
    return Satir{r.text(QStringLiteral("stok_kodu")), miktar, r.real(QStringLiteral("satis_fiat1")), iskonto,
                 r.real(QStringLiteral("kdv_orani"))};
  };
  const QDate bugun = Saat::bugun();
  teklifYaz(db, QStringLiteral("BAYI02"), QStringLiteral("PLS02"), bugun.addDays(-20),
            {satir(0, 10, 5), satir(1, 4, 0), satir(2, 2, 10)}, true);
  teklifYaz(db, QStringLiteral("BAYI01"), QStringLiteral("PLS01"), bugun.addDays(-2), {satir(3, 6, 10), satir(4, 1, 0)},
            false);
}
