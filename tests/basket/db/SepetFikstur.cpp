/*
 * Implements the basket fixture: writing basket lines as the add-to-basket dialog does, opening
 * the basket and placing an order through the stored procedures, and reading results back as text.
 * Every write and read goes through Statement with named parameters on the connection passed in.
 * The writer identity comes from Kimlik, and its plasiyermi decides whether the salesman code or
 * the customer code is recorded as the writer.
 */
#include "basket/db/SepetFikstur.h"

#include "db/Connection.h"
#include "db/Statement.h"

namespace SepetFikstur {

// A salesman identity keeps the default customer BAYI01 and changes only the kind, code and
// terminal.
Kimlik plasiyer(const QString &kod, int terminal) {
  Kimlik k;
  k.plasiyermi = QStringLiteral("E");
  k.plasiyer = kod;
  k.terminal = terminal;
  return k;
}

qint64 ekle(Connection &db, const Kimlik &k, const Satir &s) {
  // kayit_id is the salesman code when plasiyermi is E and the customer code otherwise;
  // siparisKaydet applies the same rule to GONDERENID.
  Statement(db, QStringList{QStringLiteral("insert into tb_sepet"),
                            QStringLiteral("(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,"
                                           "kayit_id,sp_not,ACILSEVK)"),
                            QStringLiteral("values"),
                            QStringLiteral("(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,"
                                           ":cep_isk,:kayit_id,:sp_not,:ACILSEVK)")})
      .text(QStringLiteral("cari_kodu"), k.cari)
      .text(QStringLiteral("stok_kodu"), s.stok)
      .real(QStringLiteral("miktar"), s.miktar)
      .text(QStringLiteral("plasiyermi"), k.plasiyermi)
      .text(QStringLiteral("plasiyer_kodu"), k.plasiyer)
      .integer(QStringLiteral("terminal_no"), k.terminal)
      .real(QStringLiteral("cep_isk"), s.cep)
      .text(QStringLiteral("kayit_id"), k.plasiyermi == QLatin1String("E") ? k.plasiyer : k.cari)
      .text(QStringLiteral("sp_not"), s.not_)
      .boolean(QStringLiteral("ACILSEVK"), s.acil)
      .execute();
  // The new line's key is read back as the largest inckeyno, which relies on no other line being
  // inserted in between.
  const qint64 anahtar = Statement(db, QStringLiteral("SELECT MAX(inckeyno) AS k FROM tb_sepet"))
                             .open()
                             .first()
                             .integer(QStringLiteral("k"));
  // The insert does not set sp_onay; only a value other than 1 is written, by a second update on
  // the new key.
  if (s.onay != 1)
    Statement(db, QStringLiteral("UPDATE tb_sepet SET sp_onay = :onay WHERE inckeyno = :k"))
        .integer(QStringLiteral("onay"), s.onay)
        .integer(QStringLiteral("k"), anahtar)
        .execute();
  return anahtar;
}

ResultSet sepetAc(Connection &db, const Kimlik &k, bool tumu) {
  // TUMU true opens the customer's whole basket, false only the lines of this identity, as the
  // scope tests in SepetTest show.
  return Statement(db, QStringLiteral("EXEC ap_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"))
      .text(QStringLiteral("CARIKOD"), k.cari)
      .text(QStringLiteral("PLASIYERMI"), k.plasiyermi)
      .text(QStringLiteral("PLASIYERKODU"), k.plasiyer)
      .integer(QStringLiteral("TERMINALNO"), k.terminal)
      .boolean(QStringLiteral("TUMU"), tumu)
      .open();
}

qint64 siparisKaydet(Connection &db, const Kimlik &k, bool tumu, const SiparisBilgisi &b) {
  const ResultSet sonuc =
      Statement(db, QStringList{QStringLiteral("EXEC ap_SiparisKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,"
                                               ":TUMU,:SIPARISNOT,"),
                                QStringLiteral(":ODEMESEKLI,:SEVKFIRMA,:EKSIPNO,:CARIISIM,:ADRES,:ILCEIL,:VERGIDANO,"
                                               ":GONDERENID")})
          .text(QStringLiteral("CARIKOD"), k.cari)
          .text(QStringLiteral("PLASIYERMI"), k.plasiyermi)
          .text(QStringLiteral("PLASIYERKODU"), k.plasiyer)
          .integer(QStringLiteral("TERMINALNO"), k.terminal)
          .boolean(QStringLiteral("TUMU"), tumu)
          .text(QStringLiteral("SIPARISNOT"), b.notu)
          .text(QStringLiteral("ODEMESEKLI"), b.odeme)
          .text(QStringLiteral("SEVKFIRMA"), b.sevk)
          .text(QStringLiteral("EKSIPNO"), b.takipNo)
          .text(QStringLiteral("CARIISIM"), b.isim)
          .text(QStringLiteral("ADRES"), b.adres)
          .text(QStringLiteral("ILCEIL"), b.ilceIl)
          .text(QStringLiteral("VERGIDANO"), b.vergiDaire)
          .text(QStringLiteral("GONDERENID"), k.plasiyermi == QLatin1String("E") ? k.plasiyer : k.cari)
          .open();
  // The order number is read from SIPARISNO in the procedure's first row.
  return sonuc.first().integer(QStringLiteral("SIPARISNO"));
}

QStringList kodlar(const ResultSet &sonuc) {
  QStringList liste;
  for (int i = 0; i < sonuc.size(); ++i)
    liste.append(sonuc.row(i).text(QStringLiteral("stok_kodu")));
  return liste;
}

QStringList satirlar(Connection &db, const QString &sql) {
  const ResultSet r = Statement(db, sql).open();
  QStringList liste;
  for (int i = 0; i < r.size(); ++i) {
    QStringList alanlar;
    // Fields follow the result's column order, so the SELECT list decides the order the tests
    // compare against.
    for (const QString &kolon : r.columns())
      alanlar.append(r.row(i).text(kolon));
    liste.append(alanlar.join(u'|'));
  }
  return liste;
}

} // namespace SepetFikstur
