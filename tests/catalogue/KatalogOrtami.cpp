/*
 * Builds the catalogue test fixture: a fresh SQLite file in a temporary folder, created from the
 * schema resource, then a connection opened on that file, program settings kept in the same
 * folder, and the seed rows inserted through that connection. The static helpers hand out the
 * three kinds of user, and the two readers return what the code under test wrote: the logged
 * procedure calls and the number of search log rows. The constructor runs in a fixed order
 * (schema, open, settings, inserts), and every later query goes through the one connection it
 * opened.
 */
#include "catalogue/KatalogOrtami.h"

#include "db/SchemaMigrator.h"
#include "db/Statement.h"
#include "support/TestKullanicisi.h"

#include <QAtomicInt>

KatalogOrtami::KatalogOrtami() {
  const QString dosya = dir_.filePath(QStringLiteral("katalog.sqlite"));
  SchemaMigrator::createDatabase(dosya, QStringLiteral(":/katalogsema"));
  // A process-wide counter gives each fixture a distinct connection name, katalog0, then katalog1
  // and so on, because tests build one fixture per case; fetchAndAddRelaxed returns the value
  // before the increment.
  static QAtomicInt sayac;
  db_ = std::make_unique<Connection>(QStringLiteral("katalog%1").arg(sayac.fetchAndAddRelaxed(1)));
  ConnectionSettings ayar;
  ayar.databaseFile = dosya;
  db_->configure(ayar);
  db_->open();
  ayarlar_ = std::make_unique<TProperties>(YerlesikDegerler{}, dir_.path());

  // The statements run one by one, in this order, on the open connection. C100 and C200 are in
  // VW_LISTE so that a complementary search on A100's group 1 can return them.
  for (const char *satir : {
           "INSERT INTO VW_LISTE (stok_kodu, stok_adi, MARKA, IMG, muadil, muadil_kod, tamamlayici, stok_durum,"
           " KAMPANYA, liste_fiat, oran1, oran2, netmaliyet, KDVNETMALIYET) VALUES"
           " ('A100', 'FREN BALATASI', 'KVB', 1, 1, 'M1', 1, '1VAR', 0, 100, 10, 10, 81, 97.2),"
           " ('A200', 'FREN DISKI', 'BREMSA', 0, 1, 'M1', 0, '5YOK', 2, 200, 0, 0, 200, 240),"
           " ('B100', 'YAG FILTRESI', 'FILTRON', 0, 0, NULL, 0, '2KRT', 1, 50, 0, 0, 50, 60),"
           " ('C100', 'BALATA FISI', 'KVB', 0, 0, NULL, 0, '1VAR', 0, 10, 0, 0, 10, 12),"
           " ('C200', 'BALATA YAYI', 'KVB', 0, 0, NULL, 0, '3YOL', 0, 5, 0, 0, 5, 6)",
           "INSERT INTO t_arac VALUES ('FORD', 'FOCUS'), ('FORD', 'FIESTA'), ('FIAT', 'DOBLO')",
           "INSERT INTO t_grup VALUES ('01', 'FREN', ''), ('02', 'MOTOR', ''), ('0101', 'BALATA', '01'),"
           " ('0102', 'DISK', '01'), ('0201', 'FILTRE', '02')",
           "INSERT INTO tb_carisabit (cari_kod, kl_baslik) VALUES ('BAYI01', 'SATIŞ FİYATINIZ')",
           "INSERT INTO tb_plasiyer (plasiyer_giris_kodu, kl_baslik) VALUES ('PLS01', 'FİYATIM')",
           "INSERT INTO TBLSTOKBIL VALUES ('A100', 'Takım halinde satılır.')",
           "INSERT INTO TB_DOVIZ VALUES (1, 32.5), (2, 35.25)",
           "INSERT INTO vw_tamamlayici_grupstok VALUES ('A100', 1, 'Montaj Seti'), ('A100', 2, 'Boş Grup')",
           "INSERT INTO tb_tamamlayici_urundetay VALUES (1, 'C100'), (1, 'C200')",
       })
    Statement(*db_, QString::fromUtf8(satir)).execute();
}

TProgramUser KatalogOrtami::musteri() { return TestKullanicisi::Musteri().terminal(2); }

// He logs in as PLS01 and sells under the salesman code P01.
TProgramUser KatalogOrtami::plasiyer() { return TestKullanicisi::Plasiyer().plasiyerKodu(QStringLiteral("P01")); }

// A head-office user is the salesman with KullaniciTipi set to 2, so it keeps the PLS01 login and
// the P01 code.
TProgramUser KatalogOrtami::merkez() {
  TProgramUser k = plasiyer();
  k.KullaniciTipi = 2;
  return k;
}

// Ordering by sira puts the oldest call first. Each row becomes a map keyed by column name, so
// tests look up a parameter by name, such as METIN.
QVector<QVariantMap> KatalogOrtami::listeCagrilari() {
  const ResultSet sonuc = Statement(*db_, QStringLiteral("SELECT * FROM t_liste_cagrisi ORDER BY sira")).open();
  QVector<QVariantMap> cagrilar;
  for (int i = 0; i < sonuc.size(); ++i) {
    QVariantMap cagri;
    for (const QString &sutun : sonuc.columns())
      cagri.insert(sutun, sonuc.row(i).value(sutun));
    cagrilar.append(cagri);
  }
  return cagrilar;
}

// Only a new search adds a log row; reading a shown result again does not.
int KatalogOrtami::aramaKayitSayisi() {
  return int(
      Statement(*db_, QStringLiteral("SELECT COUNT(*) AS n FROM TB_ARAMA")).open().first().integer(QStringLiteral("n")));
}
