/*
 * Sets up each basket test: a fresh database seeded with two customers and six parts, settings
 * built from built-in defaults, and helpers that read results back as text. The seed rows go in on
 * the owner's connection (sahip()), not on the test's db(). satirEkle writes a line through the
 * same SepetSatiriEkle path the program uses, then sets its tick by the highest key. The query
 * helpers either read on the test's connection or on a connection the caller passes in.
 */
#include "basket/SepetOrtami.h"

#include "basket/SepetSatiri.h"
#include "db/Statement.h"
#include "support/TestKullanicisi.h"

#include <QFileInfo>

SepetOrtami::SepetOrtami() {
  // The settings need the directory of the database file, so this runs in the body. By then
  // veritabani_ is already built, since it is declared before ayarlar_.
  ayarlar_ = std::make_unique<TProperties>(YerlesikDegerler{}, QFileInfo(veritabani_.file()).absolutePath());
  // The stock columns carry what the catalogue comment in the header lists: br1_payda is the
  // minimum (6 for ALTI), satis_fiat1 the list price, cep_iskonto_kisit the pocket-discount limit,
  // and stok_durum/stok_bakiye the stock state.
  for (const char *satir : {
           "INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('BAYI01', 'Yıldız Oto'), ('M', 'PERAKENDE')",
           "INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, br1_payda, satis_fiat1, cep_iskonto_kisit,"
           " stok_durum, stok_bakiye) VALUES"
           " ('ALTI', 'FREN BALATASI', 'KVB', 6, 100, 12, '1VAR', 40),"
           " ('TEK', 'YAG FILTRESI', 'FILTRON', 1, 50, 0, '2KRT', 3),"
           " ('SIFIR', 'NUMUNE', 'KVB', 1, 0, 0, '1VAR', 1),"
           " ('YOK', 'FAR AMPULU', 'OSRAM', 1, 20, 0, '5YOK', 0),"
           " ('YOL', 'SILECEK', 'BOSCH', 1, 30, 0, '3YOL', 0),"
           " ('SU3', 'KAYIS', 'GATES', 1, 40, 0, '3SU', 0)",
       })
    Statement(veritabani_.sahip(), QString::fromUtf8(satir)).execute();
}

TProgramUser SepetOrtami::musteri() { return TestKullanicisi::Musteri().terminal(2); }

TProgramUser SepetOrtami::plasiyer() { return TestKullanicisi::Plasiyer(); }

TProgramUser SepetOrtami::merkez() { return TestKullanicisi::Merkez(); }

qint64 SepetOrtami::satirEkle(const TProgramUser &yazan, const QString &stokKodu, double miktar, int onay) {
  // The line is written as yazan would write it, with no pocket discount, no note and no urgent
  // flag. The printer code is derived from the writer.
  SepetSatiriEkle(db(), yazan, SepetSatiri{stokKodu, miktar, 0, YaziciKodu(yazan), QString(), false});
  // The new line's key is read back as the largest inckeyno. This holds only while nothing else
  // inserts between the two statements.
  const qint64 anahtar = sayi(QStringLiteral("SELECT MAX(inckeyno) FROM tb_sepet"));
  // sp_onay is overwritten afterwards so that a test can leave a line unticked by passing onay 0.
  // The default of 1 ticks it.
  Statement(db(), QStringLiteral("UPDATE tb_sepet SET sp_onay = :onay WHERE inckeyno = :k"))
      .integer(QStringLiteral("onay"), onay)
      .integer(QStringLiteral("k"), anahtar)
      .execute();
  return anahtar;
}

QStringList SepetOrtami::satirlar(const QString &sql) { return satirlar(sql, db()); }

// Each row becomes the text of its columns in ResultSet column order, joined by '|'. An empty
// result gives an empty list. For example, "SELECT stok_kodu, miktar" over one line gives
// "ALTI|6".
QStringList SepetOrtami::satirlar(const QString &sql, Connection &db) {
  const ResultSet sonuc = Statement(db, sql).open();
  QStringList liste;
  for (int i = 0; i < sonuc.size(); ++i) {
    QStringList hucreler;
    for (const QString &kolon : sonuc.columns())
      hucreler.append(sonuc.row(i).text(kolon));
    liste.append(hucreler.join(u'|'));
  }
  return liste;
}

int SepetOrtami::sayi(const QString &sql) { return sayi(sql, db()); }

// Reads the first column of the first row and narrows it to int. The statement must return a row,
// as COUNT(*) always does.
int SepetOrtami::sayi(const QString &sql, Connection &db) {
  const ResultSet sonuc = Statement(db, sql).open();
  return int(sonuc.row(0).integer(sonuc.columns().first()));
}
