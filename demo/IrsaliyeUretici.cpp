/*
 * Seeds two tables of delivery work from the ERP's open order lines. talepler records up to three
 * requests, each picking a line by its position among one customer's open lines. sevkBekleyenler
 * copies the open lines whose order header carries a numeric description into the
 * waiting-for-dispatch table. Each step checks its own table first and does nothing if it already
 * holds a row, so running doldur again adds nothing. Both steps read TBLSIPATRA, so the ERP orders
 * must be written before this runs.
 */
#include "demo/IrsaliyeUretici.h"

#include "core/Saat.h"
#include "db/Statement.h"

#include <QTime>

namespace {

// True when the table has no rows. The table name is pasted into the SQL text, so only fixed names
// should reach it.
bool bos(Connection &db, const QString &tablo) {
  return Statement(db, QStringLiteral("SELECT COUNT(*) AS adet FROM ") + tablo)
             .open()
             .first()
             .integer(QStringLiteral("adet")) == 0;
}

// The customer's open order lines with something left to deliver, in order.
ResultSet acikSatirlar(Connection &db, const QString &cari) {
  // KALAN is STHAR_GCMIK less FIRMA_DOVTUT, and only lines where it is positive are kept. The
  // fixed ORDER BY makes a position in talepler pick the same line on every run.
  return Statement(db, QStringList{QStringLiteral("SELECT FISNO, STOK_KODU, STHAR_GCMIK - FIRMA_DOVTUT AS KALAN"),
                                   QStringLiteral("FROM TBLSIPATRA WHERE STHAR_ACIKLAMA = :cari AND STHAR_HTUR = 'H'"),
                                   QStringLiteral("  AND STHAR_GCKOD = 'C' AND STHAR_GCMIK > FIRMA_DOVTUT"),
                                   QStringLiteral("ORDER BY FISNO, STRA_SIPKONT")})
      .text(QStringLiteral("cari"), cari)
      .open();
}

void talepler(Connection &db) {
  if (!bos(db, QStringLiteral("tb_siparisbakiyeislem")))
    return;
  const struct {
    const char *cari;
    int satir;
    const char *islem;
    int gunOnce;
  } liste[] = {{"BAYI01", 0, "SEVK", 1}, {"BAYI01", 1, "IPTAL", 1}, {"BAYI02", 0, "SEVK", 0}};
  for (const auto &t : liste) {
    const QString cari = QString::fromUtf8(t.cari);
    const ResultSet satirlar = acikSatirlar(db, cari);
    // A customer with fewer open lines than the position gets no request; for example, BAYI02 with
    // no open lines gets none.
    if (t.satir >= satirlar.size())
      continue;
    const Row s = satirlar.row(t.satir);
    // The request stores the line's remaining quantity as it is now, dated at midnight of the
    // chosen day.
    Statement(db, QStringList{QStringLiteral("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu,"),
                              QStringLiteral(" siparis_no, kalan_miktar, islem, durum)"),
                              QStringLiteral("VALUES (:cari, :tarih, :stok, :fis, :kalan, :islem, 'A')")})
        .text(QStringLiteral("cari"), cari)
        .dateTime(QStringLiteral("tarih"), QDateTime(Saat::bugun().addDays(-t.gunOnce), QTime(0, 0)))
        .text(QStringLiteral("stok"), s.text(QStringLiteral("STOK_KODU")))
        .text(QStringLiteral("fis"), s.text(QStringLiteral("FISNO")))
        .real(QStringLiteral("kalan"), s.real(QStringLiteral("KALAN")))
        .text(QStringLiteral("islem"), QString::fromUtf8(t.islem))
        .execute();
  }
}

// The open lines of the ERP orders posted from this system's orders: their header's
// description holds this system's order number.
void sevkBekleyenler(Connection &db) {
  if (!bos(db, QStringLiteral("tb_siparis_temp")))
    return;
  const ResultSet satirlar =
      Statement(db,
                QStringList{QStringLiteral("SELECT m.ACIKLAMA, t.STOK_KODU, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALAN"),
                            QStringLiteral("FROM TBLSIPATRA t JOIN TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO"),
                            QStringLiteral("  AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.SUBE_KODU = t.SUBE_KODU"),
                            QStringLiteral("WHERE t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT"),
                            QStringLiteral("ORDER BY t.FISNO, t.STRA_SIPKONT")})
          .open();
  for (int i = 0; i < satirlar.size(); ++i) {
    const Row s = satirlar.row(i);
    bool sayi = false;
    // A header whose description is not a whole number is not tied to one of this system's orders,
    // so its lines are skipped.
    const qint64 siparisNo = s.text(QStringLiteral("ACIKLAMA")).toLongLong(&sayi);
    if (!sayi)
      continue;
    // The NOT EXISTS guard keeps one row per order number and stock code. If one order has two
    // open lines for the same stock, only the first in FISNO, STRA_SIPKONT order is kept, with
    // that line's quantity.
    Statement(db, QStringList{QStringLiteral("INSERT INTO tb_siparis_temp (siparis_no, stok_kodu, miktar)"),
                              QStringLiteral("SELECT :no, :stok, :miktar WHERE NOT EXISTS (SELECT 1 FROM"),
                              QStringLiteral("  tb_siparis_temp WHERE siparis_no = :no AND stok_kodu = :stok)")})
        .integer(QStringLiteral("no"), siparisNo)
        .text(QStringLiteral("stok"), s.text(QStringLiteral("STOK_KODU")))
        .real(QStringLiteral("miktar"), s.real(QStringLiteral("KALAN")))
        .execute();
  }
}

} // namespace

void IrsaliyeUretici::doldur(Connection &db) {
  talepler(db);
  sevkBekleyenler(db);
}
