/*
 * Writes test orders straight into the tables with SQL and reads back line keys and header
 * columns. yaz adds the customer only if missing, then the header, then one new stock item and one
 * detail row per line, and returns the new order number. hareket adds one account movement, which
 * the balance and aging tests read.
 */
#include "orders/SiparisFikstur.h"

#include "db/Statement.h"

#include <QVariant>

namespace SiparisFikstur {

qint64 yaz(Connection &db, const Siparis &s) {
  // NOT EXISTS lets several orders share one customer without a duplicate row; the name is always
  // 'Kuzey Oto'.
  Statement(db, QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim) SELECT :cari, 'Kuzey Oto' "
                               "WHERE NOT EXISTS (SELECT 1 FROM tb_carisabit WHERE cari_kod = :cari)"))
      .text(QStringLiteral("cari"), s.cari)
      .execute();
  Statement(db, QStringList{QStringLiteral("INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, "
                                           "genel_isk1o, genel_isk2o,"),
                            QStringLiteral(" genel_isk3o, onaylanmis, muhasebe_onay, kilitli)"),
                            QStringLiteral("VALUES (:cari, :cari, :g1, :g2, :g3, :durum, "
                                           ":muhasebe, :kilitli)")})
      .text(QStringLiteral("cari"), s.cari)
      .real(QStringLiteral("g1"), s.genel[0])
      .real(QStringLiteral("g2"), s.genel[1])
      .real(QStringLiteral("g3"), s.genel[2])
      .text(QStringLiteral("durum"), s.onaylanmis)
      .text(QStringLiteral("muhasebe"), s.muhasebeOnay)
      .text(QStringLiteral("kilitli"), s.kilitli)
      .execute();
  // Reads the new number back as the highest siparis_no, so the header just inserted must be the
  // newest one.
  const qint64 no = Statement(db, QStringLiteral("SELECT MAX(siparis_no) AS no FROM tb_siparis"))
                        .open()
                        .first()
                        .integer(QStringLiteral("no"));
  for (const Satir &satir : s.satirlar) {
    // Each line gets its own stock item; on an empty table the first id is 1, giving code P1.
    const qint64 parca = Statement(db, QStringLiteral("SELECT ISNULL(MAX(stok_id), 0) + 1 AS id FROM tb_stoksabit"))
                             .open()
                             .first()
                             .integer(QStringLiteral("id"));
    const QString kod = QStringLiteral("P%1").arg(parca);
    Statement(db, QStringLiteral("INSERT INTO tb_stoksabit (stok_id, stok_kodu, "
                                 "stok_adi, satis_fiat1, alis_fiat1) "
                                 "VALUES (:id, :kod, :ad, :brut, :alis)"))
        .integer(QStringLiteral("id"), parca)
        .text(QStringLiteral("kod"), kod)
        .text(QStringLiteral("ad"), QStringLiteral("PARÇA %1").arg(parca))
        .real(QStringLiteral("brut"), satir.brut)
        .real(QStringLiteral("alis"), satir.alis)
        .execute();
    // Compounds all six line discounts: 50 with a fourth discount of 10 gives 45.
    double net = satir.brut;
    for (double i : satir.isk)
      net *= 1 - i / 100;
    Statement(db, QStringList{QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, "
                                             "stok_kodu, miktar, brutfiyat,"),
                              QStringLiteral(" netfiyat, kdv_orani, isk1, isk2, isk3, "
                                             "isk4, isk5, isk6, cari_kodu)"),
                              QStringLiteral("VALUES (:no, :kod, :miktar, :brut, :net, "
                                             ":kdv, :i1, :i2, :i3, :i4, :i5,"),
                              QStringLiteral(" :i6, :cari)")})
        .integer(QStringLiteral("no"), no)
        .text(QStringLiteral("kod"), kod)
        .real(QStringLiteral("miktar"), satir.miktar)
        .real(QStringLiteral("brut"), satir.brut)
        .real(QStringLiteral("net"), satir.net >= 0 ? satir.net : net)
        .real(QStringLiteral("kdv"), satir.kdv)
        .real(QStringLiteral("i1"), satir.isk[0])
        .real(QStringLiteral("i2"), satir.isk[1])
        .real(QStringLiteral("i3"), satir.isk[2])
        .real(QStringLiteral("i4"), satir.isk[3])
        .real(QStringLiteral("i5"), satir.isk[4])
        .real(QStringLiteral("i6"), satir.isk[5])
        .text(QStringLiteral("cari"), s.cari)
        .execute();
  }
  return no;
}

// Sorted by inckeyno, so index 0 is the first line written.
QVector<qint64> satirAnahtarlari(Connection &db, qint64 siparisNo) {
  const ResultSet r = Statement(db, QStringLiteral("SELECT inckeyno FROM tb_siparisdetay WHERE siparis_no = :no "
                                                   "ORDER BY inckeyno"))
                          .integer(QStringLiteral("no"), siparisNo)
                          .open();
  QVector<qint64> anahtarlar;
  for (int i = 0; i < r.size(); ++i)
    anahtarlar.append(r.row(i).integer(QStringLiteral("inckeyno")));
  return anahtarlar;
}

// kolon is put into the SQL text, not bound, so callers pass a plain column name; the value comes
// from the first row.
QVariant baslik(Connection &db, qint64 siparisNo, const QString &kolon) {
  return Statement(db, QStringLiteral("SELECT %1 AS deger FROM tb_siparis WHERE siparis_no = :no").arg(kolon))
      .integer(QStringLiteral("no"), siparisNo)
      .open()
      .first()
      .value(QStringLiteral("deger"));
}

// Every movement gets the same fixed date.
void hareket(Connection &db, const QString &cari, double borc, double alacak) {
  Statement(db, QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BORC, "
                               "ALACAK) VALUES (:cari, '2026-01-10', :borc, "
                               ":alacak)"))
      .text(QStringLiteral("cari"), cari)
      .real(QStringLiteral("borc"), borc)
      .real(QStringLiteral("alacak"), alacak)
      .execute();
}

} // namespace SiparisFikstur
