/*
 * Writes fixture rows straight into the database with SQL: customers, parts, an ERP order header
 * with its lines, requests on those lines, and the ERP user the settings log in with. Small
 * readers pull single values back. New part ids and the returned request key come from MAX
 * queries, so they hold only while one writer at a time adds rows. The readers format a column
 * name into the SELECT text and read the value aliased deger. sayi reads a column named n from any
 * query it is given.
 */
#include "orders/IrsaliyeFikstur.h"

#include "db/Statement.h"
#include "erp/ErpKullanicisi.h"

#include <QVariant>

namespace IrsaliyeFikstur {

// The customer's name is its code plus " Oto", e.g. BAYI01 gives "BAYI01 Oto".
void cari(Connection &db, const QString &kod, const QString &plasiyer) {
  Statement(db,
            QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu) VALUES (:kod, :ad, :pls)"))
      .text(QStringLiteral("kod"), kod)
      .text(QStringLiteral("ad"), kod + QStringLiteral(" Oto"))
      .text(QStringLiteral("pls"), plasiyer)
      .execute();
}

void parca(Connection &db, const QString &kod, double stokBakiye) {
  // The new id is one past the highest; ISNULL makes it 1 in an empty table, where MAX gives NULL.
  const qint64 id = sayi(db, QStringLiteral("SELECT ISNULL(MAX(stok_id), 0) + 1 AS n FROM tb_stoksabit"));
  Statement(db, QStringLiteral("INSERT INTO tb_stoksabit (stok_id, stok_kodu, stok_adi, stok_bakiye) "
                               "VALUES (:id, :kod, :ad, :bakiye)"))
      .integer(QStringLiteral("id"), id)
      .text(QStringLiteral("kod"), kod)
      .text(QStringLiteral("ad"), QStringLiteral("PARÇA ") + kod)
      .real(QStringLiteral("bakiye"), stokBakiye)
      .execute();
}

void siparis(Connection &db, const QString &fisNo, const QString &cari, const QString &aciklama,
             const QVector<Satir> &satirlar) {
  // The header and every line get the same fixed date.
  Statement(db, QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, CARI_KODU, TARIH, ACIKLAMA) "
                               "VALUES (:no, :cari, :tarih, :aciklama)"))
      .text(QStringLiteral("no"), fisNo)
      .text(QStringLiteral("cari"), cari)
      .date(QStringLiteral("tarih"), QDate(2026, 3, 2))
      .text(QStringLiteral("aciklama"), aciklama)
      .execute();
  // Line references are i + 1, so the first line is 1. The :miktar placeholder fills both quantity
  // columns, :teslim goes into FIRMA_DOVTUT, and :cari fills both the line description and the
  // customer code.
  for (int i = 0; i < satirlar.size(); ++i) {
    const Satir &s = satirlar[i];
    Statement(db,
              QStringList{QStringLiteral("INSERT INTO TBLSIPATRA (FISNO, STRA_SIPKONT, STOK_KODU, STHAR_TARIH,"),
                          QStringLiteral(" STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_BF, STHAR_NF,"),
                          QStringLiteral(" STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, DEPO_KODU, STHAR_ACIKLAMA,"),
                          QStringLiteral(" STHAR_CARIKOD) VALUES (:no, :kn, :stok, :tarih, :durum, :miktar, :miktar,"),
                          QStringLiteral(" :teslim, :brut, :net, 20, 0.0001, 5, 3, :cari, :cari)")})
        .text(QStringLiteral("no"), fisNo)
        .integer(QStringLiteral("kn"), i + 1)
        .text(QStringLiteral("stok"), s.stok)
        .date(QStringLiteral("tarih"), QDate(2026, 3, 2))
        .text(QStringLiteral("durum"), s.durum)
        .real(QStringLiteral("miktar"), s.miktar)
        .real(QStringLiteral("teslim"), s.teslim)
        .real(QStringLiteral("brut"), s.brut)
        .real(QStringLiteral("net"), s.net)
        .text(QStringLiteral("cari"), cari)
        .execute();
  }
}

// Each request is written with remaining quantity 1 and state 'A'. The key returned is the highest
// inc_key_no afterwards, which is this row only if no other insert came in between.
qint64 talep(Connection &db, const QString &cari, const QString &fisNo, const QString &stok, const QString &islem) {
  Statement(db, QStringLiteral("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, "
                               "kalan_miktar, islem, durum) VALUES (:cari, :tarih, :stok, :no, 1, :islem, 'A')"))
      .text(QStringLiteral("cari"), cari)
      .dateTime(QStringLiteral("tarih"), QDateTime(QDate(2026, 3, 3), QTime(0, 0)))
      .text(QStringLiteral("stok"), stok)
      .text(QStringLiteral("no"), fisNo)
      .text(QStringLiteral("islem"), islem)
      .execute();
  return sayi(db, QStringLiteral("SELECT MAX(inc_key_no) AS n FROM tb_siparisbakiyeislem"));
}

void erpKullanicisi(Connection &db) {
  // The stored salt and digest come from ErpKullanicisi::sifreOzeti, so the user ERP with password
  // erp1 from ayarlar below matches this row.
  Statement(db, QStringLiteral("INSERT INTO TBLERPKULLANICI (KULLANICI, TUZ, SIFRE_OZET) VALUES ('ERP', 'tuz', :ozet)"))
      .text(QStringLiteral("ozet"), ErpKullanicisi::sifreOzeti(QStringLiteral("tuz"), QStringLiteral("erp1")))
      .execute();
}

// The user and password here are the ones erpKullanicisi writes.
ErpOturumAyarlari ayarlar() {
  ErpOturumAyarlari a;
  a.aktarimSirketi = QStringLiteral("DEMO");
  a.erpKullanici = QStringLiteral("ERP");
  a.erpSifre = QStringLiteral("erp1");
  a.plasiyerKodu = QStringLiteral("MERKEZ1");
  return a;
}

QVariant satir(Connection &db, const QString &fisNo, int kn, const QString &kolon) {
  // The column name is formatted into the SQL text, so it must be a column of TBLSIPATRA; the line
  // is found by document number and line reference.
  return Statement(db, QStringLiteral("SELECT %1 AS deger FROM TBLSIPATRA WHERE FISNO = :no AND STRA_SIPKONT = :kn")
                           .arg(kolon))
      .text(QStringLiteral("no"), fisNo)
      .integer(QStringLiteral("kn"), kn)
      .open()
      .first()
      .value(QStringLiteral("deger"));
}

QVariant talepDegeri(Connection &db, qint64 incKeyNo, const QString &kolon) {
  return Statement(db, QStringLiteral("SELECT %1 AS deger FROM tb_siparisbakiyeislem WHERE inc_key_no = :k").arg(kolon))
      .integer(QStringLiteral("k"), incKeyNo)
      .open()
      .first()
      .value(QStringLiteral("deger"));
}

// The query must name its single value n, as the MAX and COUNT queries here do.
qint64 sayi(Connection &db, const QString &sorgu) {
  return Statement(db, sorgu).open().first().integer(QStringLiteral("n"));
}

} // namespace IrsaliyeFikstur
