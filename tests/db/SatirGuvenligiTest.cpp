/*
 * Checks row-level security and the workstation role's rights by querying PostgreSQL's catalog
 * through the owner connection. The role is the login user of the test database, and every check
 * binds it as :rol. Each test collects what breaks its rule and compares that list with an empty
 * one, so a failure names every offending table, view, column or function at once. The whole class
 * is skipped on the embedded engine. Two maps hold the expectations: rights per table or view, and
 * hidden columns of the account tables granted column by column.
 */
#include "db/Statement.h"
#include "support/TestVeritabani.h"

#include <QSet>
#include <QTest>

// The server's row checks and the workstation role's rights, read from the server's own
// catalog, so that a table added later without its policies or with more rights than the
// program needs fails here.
namespace {

// What the workstation role may do with each table and view: the commands the program
// runs there, and nothing else. A table or view missing here may not be reached at all.
const QHash<QString, QString> &BeklenenYetkiler() {
  // Each value is a space-separated set of table rights. A name absent from the map reads as an
  // empty set, so the role must hold no right there. tb_sepetlog and tb_isteksikayet take INSERT
  // without SELECT.
  static const QHash<QString, QString> yetkiler{
      {QStringLiteral("sema_surum"), QStringLiteral("SELECT")},
      {QStringLiteral("sema_prosedur"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_ayarlar"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_stoksabit"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_anagrup"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_altgrup"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_doviz"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_arac"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_stokarac"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_kampanya"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_toplu_yukleme"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_stokarama"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_robot_kelime"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_stokozet"), QStringLiteral("SELECT")},
      {QStringLiteral("tblstokbil"), QStringLiteral("SELECT")},
      {QStringLiteral("tblevrak"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_fiyatdegisim"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_muadil_urun"), QStringLiteral("SELECT INSERT UPDATE DELETE")},
      {QStringLiteral("tb_muadil_urundetay"), QStringLiteral("SELECT INSERT DELETE")},
      {QStringLiteral("tb_tamamlayici_urun"), QStringLiteral("SELECT INSERT UPDATE DELETE")},
      {QStringLiteral("tb_tamamlayici_urundetay"), QStringLiteral("SELECT INSERT DELETE")},
      {QStringLiteral("tb_robot"), QStringLiteral("SELECT INSERT UPDATE DELETE")},
      {QStringLiteral("tb_cariiskonto"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_arama"), QStringLiteral("SELECT INSERT")},
      {QStringLiteral("tb_sepet"), QStringLiteral("SELECT INSERT UPDATE DELETE")},
      {QStringLiteral("tb_sepetlog"), QStringLiteral("INSERT")},
      {QStringLiteral("tb_stoktakiplistesi"), QStringLiteral("SELECT INSERT DELETE")},
      {QStringLiteral("tb_sevktipleri"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_siparis"), QStringLiteral("SELECT INSERT UPDATE")},
      {QStringLiteral("tb_siparisdetay"), QStringLiteral("SELECT INSERT UPDATE DELETE")},
      {QStringLiteral("tb_siparisbakiyeislem"), QStringLiteral("SELECT INSERT UPDATE")},
      {QStringLiteral("tb_siparis_temp"), QStringLiteral("SELECT DELETE")},
      {QStringLiteral("tblsipamas"), QStringLiteral("SELECT INSERT")},
      {QStringLiteral("tblsipatra"), QStringLiteral("SELECT INSERT UPDATE")},
      {QStringLiteral("tblbelgeseri"), QStringLiteral("SELECT INSERT UPDATE")},
      {QStringLiteral("tblsfatuprm"), QStringLiteral("SELECT")},
      {QStringLiteral("tblfatuirs"), QStringLiteral("SELECT INSERT")},
      {QStringLiteral("tblfatuek"), QStringLiteral("SELECT")},
      {QStringLiteral("tblsthar"), QStringLiteral("SELECT INSERT UPDATE")},
      {QStringLiteral("tblsthar_onceki"), QStringLiteral("SELECT")},
      {QStringLiteral("tblcahar"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_stoktablo"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_ceksenet"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_posmakbuz"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_bankahesap"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_reklam"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_reklamdetay"), QStringLiteral("SELECT INSERT UPDATE")},
      {QStringLiteral("tb_banner"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_yuruyenyazi"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_isteksikayet"), QStringLiteral("INSERT")},
      {QStringLiteral("tb_katalog"), QStringLiteral("SELECT")},
      {QStringLiteral("tb_teklif"), QStringLiteral("SELECT INSERT UPDATE DELETE")},
      {QStringLiteral("tb_teklifdetay"), QStringLiteral("SELECT INSERT UPDATE DELETE")},
      {QStringLiteral("tb_oturum"), QStringLiteral("SELECT INSERT UPDATE DELETE")},
      {QStringLiteral("tb_oturum_baglantisi"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_cari"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_pls_aciksepet"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_musteri_aciksepet"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_satis"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_tamamlayici_grupstok"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_liste"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_sepetfiyat"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_sepet"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_caribakiye"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_siparis_teslim"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_musteri_siparis"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_stokhareket_yillar"), QStringLiteral("SELECT")},
      {QStringLiteral("vw_analizstok"), QStringLiteral("SELECT")},
  };
  // The function-local static is built on the first call and shared by every later one.
  return yetkiler;
}

// The accounts, granted column by column: the columns the workstations never read.
const QHash<QString, QStringList> &GizliKolonlar() {
  // Column names are lower case, because the check lowers attname before looking them up.
  static const QHash<QString, QStringList> kolonlar{
      {QStringLiteral("tb_carisabit"),
       {QStringLiteral("sifre1"), QStringLiteral("sifre2"), QStringLiteral("sifre3"), QStringLiteral("sifre4"),
        QStringLiteral("sifre5")}},
      {QStringLiteral("tb_plasiyer"),
       {QStringLiteral("sifre"), QStringLiteral("netsisadi"), QStringLiteral("netsisfifre"),
        QStringLiteral("plskisit")}},
  };
  return kolonlar;
}

// Columns naming a customer or a user: a table holding one holds someone's data.
const QStringList KisiKolonlari{QStringLiteral("cari_kod"),      QStringLiteral("cari_kodu"),
                                QStringLiteral("carikod"),       QStringLiteral("ckod"),
                                QStringLiteral("sthar_carikod"), QStringLiteral("kullid"),
                                QStringLiteral("musteri_id"),    QStringLiteral("plasiyer_giris_kodu"),
                                QStringLiteral("kullanici_kodu")};

// The table rights that has_table_privilege is asked about one at a time; any right held but not
// listed, or listed but not held, counts as a difference.
const QStringList TabloYetkileri{QStringLiteral("SELECT"), QStringLiteral("INSERT"),   QStringLiteral("UPDATE"),
                                 QStringLiteral("DELETE"), QStringLiteral("TRUNCATE"), QStringLiteral("REFERENCES"),
                                 QStringLiteral("TRIGGER")};

// Collects one column of every row as text, in row order; an empty result gives an empty list,
// which is what the tests expect.
QStringList sutun(const ResultSet &sonuc, const QString &kolon) {
  QStringList liste;
  for (int i = 0; i < sonuc.size(); ++i)
    liste.append(sonuc.row(i).text(kolon));
  return liste;
}

} // namespace

class SatirGuvenligiTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestVeritabani> v_;
  // The workstation role's name, set in initTestCase.
  QString rol_;

  // Runs a query on the owner connection with :rol bound to the workstation role; both callers'
  // queries use :rol.
  ResultSet sor(const QString &sql) { return Statement(v_->sahip(), sql).text(QStringLiteral("rol"), rol_).open(); }

private slots:
  // A QSKIP in initTestCase skips every test of the class, so no test runs with v_ still null.
  void initTestCase() {
    if (!TestVeritabani::sunucuda())
      QSKIP("Satır güvenliği sunucu motorunun: gömülü veritabanı tek iş istasyonunun dosyası");
    v_ = std::make_unique<TestVeritabani>();
    // The role under check is the settings' login user, not the owner that runs the catalog
    // queries.
    rol_ = v_->settings().user;
  }

  // A table without row checks would show every customer's rows to every session.
  void herTablodaSatirDenetimiVar() {
    // Lists ordinary and partitioned tables ('r', 'p') in public whose row checks are off; only
    // the two sema_ tables are exempt.
    const ResultSet acik = Statement(v_->sahip(), QStringLiteral("SELECT c.relname AS ad FROM pg_class c "
                                                                 "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                                                 "WHERE n.nspname = 'public' AND c.relkind IN "
                                                                 "('r', 'p') AND NOT c.relrowsecurity AND "
                                                                 "c.relname NOT IN ('sema_surum', 'sema_prosedur') "
                                                                 "ORDER BY 1"))
                               .open();
    QCOMPARE(sutun(acik, QStringLiteral("ad")), QStringList());
  }

  // A table holding a customer's or a user's rows reaches the workstations only through a
  // policy that checks the row: never one that admits every row.
  void kisiVerisiTutanTablolarinPolitikasiVar() {
    // For every table with a column named as in KisiKolonlari, this reads whether row checks are
    // on and whether a SELECT or ALL policy exists. It also reads whether such a policy is
    // permissive with qual exactly 'true', and whether the role reaches the table by any column
    // SELECT or by INSERT, UPDATE or DELETE. DISTINCT folds the one row per matching column into
    // one row per table.
    const ResultSet tablolar = sor(
        QStringLiteral(
            "SELECT DISTINCT c.relname AS ad, c.relrowsecurity AS denetim, "
            "EXISTS (SELECT 1 FROM pg_policies p WHERE p.schemaname = 'public' AND p.tablename = c.relname "
            "        AND p.cmd IN ('SELECT', 'ALL')) AS okuma_politikasi, "
            "EXISTS (SELECT 1 FROM pg_policies p WHERE p.schemaname = 'public' AND p.tablename = c.relname "
            "        AND p.cmd IN ('SELECT', 'ALL') AND p.permissive = 'PERMISSIVE' AND p.qual = 'true') AS herkese, "
            "has_any_column_privilege(:rol, c.oid, 'SELECT') OR has_table_privilege(:rol, c.oid, "
            "'INSERT, UPDATE, DELETE') AS erisir "
            "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
            "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
            "WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p') AND lower(a.attname) IN ('%1') "
            "ORDER BY 1")
            .arg(KisiKolonlari.join(QStringLiteral("', '"))));
    // Requiring more than 20 tables stops a column list or query that matches nothing from passing
    // the empty comparison trivially.
    QVERIFY(tablolar.size() > 20);
    QStringList eksik;
    for (int i = 0; i < tablolar.size(); ++i) {
      const Row t = tablolar.row(i);
      // A table counts as protected when row checks are on and either the role cannot reach it or
      // it has a reading policy that admits only some rows. For example, checks on with SELECT
      // granted and a permissive policy whose qual is 'true' is listed as missing.
      const bool korunuyor = t.boolean(QStringLiteral("denetim")) &&
                             (!t.boolean(QStringLiteral("erisir")) ||
                              (t.boolean(QStringLiteral("okuma_politikasi")) && !t.boolean(QStringLiteral("herkese"))));
      if (!korunuyor)
        eksik.append(t.text(QStringLiteral("ad")));
    }
    QCOMPARE(eksik, QStringList());
  }

  // A view reads its tables with its owner's rights unless told otherwise, and the owner
  // is not held by the policies of every table: a view would open them.
  void gorunumlerOkuyaninHaklariylaCalisir() {
    // Lists views and materialized views ('v', 'm') without security_invoker=true. ANY over a null
    // reloptions gives null and COALESCE turns it into false, so a view with no options is listed
    // too.
    const ResultSet gorunumler =
        Statement(v_->sahip(), QStringLiteral("SELECT c.relname AS ad FROM pg_class c JOIN pg_namespace n ON "
                                              "n.oid = c.relnamespace WHERE n.nspname = 'public' AND c.relkind IN "
                                              "('v', 'm') AND NOT COALESCE('security_invoker=true' = ANY "
                                              "(c.reloptions), false) ORDER BY 1"))
            .open();
    QCOMPARE(sutun(gorunumler, QStringLiteral("ad")), QStringList());
  }

  // Every right the workstation role holds on a table or view is in the list above, and
  // every one the list names is there.
  void istasyonYetkileriListeyleAyni() {
    // Takes every table, partitioned table, view and materialized view in public, including names
    // missing from BeklenenYetkiler. The oid is read as bigint so it can be bound as an integer
    // and cast back.
    const ResultSet nesneler =
        Statement(v_->sahip(), QStringLiteral("SELECT c.oid::bigint AS oid, c.relname AS ad FROM pg_class c "
                                              "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = "
                                              "'public' AND c.relkind IN ('r', 'p', 'v', 'm') ORDER BY 2"))
            .open();
    QStringList farklar;
    for (int i = 0; i < nesneler.size(); ++i) {
      const QString ad = nesneler.row(i).text(QStringLiteral("ad"));
      const QSet<QString> beklenen = [&] {
        // A name absent from the map gives an empty string, and SkipEmptyParts turns that into an
        // empty set.
        const QStringList l = BeklenenYetkiler().value(ad).split(u' ', Qt::SkipEmptyParts);
        return QSet<QString>(l.begin(), l.end());
      }();
      for (const QString &yetki : TabloYetkileri) {
        // One catalog query per object and right, seven per object.
        const bool var =
            Statement(v_->sahip(), QStringLiteral("SELECT has_table_privilege(:rol, CAST(:oid AS oid), :yetki) AS v"))
                .text(QStringLiteral("rol"), rol_)
                .integer(QStringLiteral("oid"), nesneler.row(i).integer(QStringLiteral("oid")))
                .text(QStringLiteral("yetki"), yetki)
                .open()
                .first()
                .boolean(QStringLiteral("v"));
        // Each mismatch is recorded as "name right var" when the role holds a right the list
        // lacks, or "name right yok" when it lacks one the list names.
        if (var != beklenen.contains(yetki))
          farklar.append(
              QStringLiteral("%1 %2 %3").arg(ad, yetki, var ? QStringLiteral("var") : QStringLiteral("yok")));
      }
    }
    QCOMPARE(farklar, QStringList());
  }

  // The accounts: the secrets are neither read nor written, nothing is added or deleted,
  // and only the result grid's column switches change.
  void hesaplarinGizliKolonlariKapali() {
    // For each account table, the role's SELECT, UPDATE, INSERT and REFERENCES rights are read for
    // every live column, in column order.
    for (auto it = GizliKolonlar().cbegin(); it != GizliKolonlar().cend(); ++it) {
      const ResultSet kolonlar =
          Statement(v_->sahip(),
                    QStringLiteral("SELECT a.attname AS ad, has_column_privilege(:rol, a.attrelid, a.attnum, 'SELECT') "
                                   "AS okur, has_column_privilege(:rol, a.attrelid, a.attnum, 'UPDATE') AS yazar, "
                                   "has_column_privilege(:rol, a.attrelid, a.attnum, 'INSERT') AS ekler, "
                                   "has_column_privilege(:rol, a.attrelid, a.attnum, 'REFERENCES') AS baglar "
                                   "FROM pg_attribute a WHERE a.attrelid = CAST(:tablo AS regclass) AND a.attnum > 0 "
                                   "AND NOT a.attisdropped ORDER BY a.attnum"))
              .text(QStringLiteral("rol"), rol_)
              .text(QStringLiteral("tablo"), it.key())
              .open();
      // The table must have more columns than hidden ones, so at least one column is readable.
      QVERIFY(kolonlar.size() > it.value().size());
      for (int i = 0; i < kolonlar.size(); ++i) {
        const Row k = kolonlar.row(i);
        const QString ad = k.text(QStringLiteral("ad")).toLower();
        // A column is readable exactly when it is not in the hidden list.
        QVERIFY2(k.boolean(QStringLiteral("okur")) != it.value().contains(ad), qPrintable(it.key() + u'.' + ad));
        // A column takes UPDATE exactly when its lower-cased name starts with kl_.
        QVERIFY2(k.boolean(QStringLiteral("yazar")) == ad.startsWith(QLatin1String("kl_")),
                 qPrintable(it.key() + u'.' + ad));
        // No column may take INSERT or REFERENCES, so no row can be added through column grants.
        QVERIFY2(!k.boolean(QStringLiteral("ekler")) && !k.boolean(QStringLiteral("baglar")),
                 qPrintable(it.key() + u'.' + ad));
      }
    }
  }

  // Sequences, the schema, and the functions only the server itself calls are closed.
  void digerNesnelerKapali() {
    // One UNION ALL of everything that must be closed, each hit labelled by kind and name. It
    // covers sequences where the role holds any of USAGE, SELECT or UPDATE, and CREATE on the
    // public schema. It also covers trigger functions and the six named functions that the role
    // may execute.
    const ResultSet acik = sor(QStringLiteral(
        "SELECT 'dizi ' || c.relname AS ne FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "WHERE n.nspname = 'public' AND c.relkind = 'S' AND CASE WHEN c.relkind = 'S' THEN has_sequence_privilege(:rol, c.oid, 'USAGE, SELECT, UPDATE') END "
        "UNION ALL SELECT 'şema' WHERE has_schema_privilege(:rol, 'public', 'CREATE') "
        "UNION ALL SELECT 'işlev ' || p.proname FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
        "WHERE n.nspname = 'public' AND (p.prorettype = 'trigger'::regtype OR lower(p.proname) IN ('af_oturum', "
        "'af_oturumsatiri', 'af_oturumac', 'af_oturumbaglantilariniyaz', 'stokarama_yenile', 'stokozet_yenile')) "
        "AND has_function_privilege(:rol, p.oid, 'EXECUTE') "
        "ORDER BY 1"));
    // Any row names an opening, so the list must be empty.
    QCOMPARE(sutun(acik, QStringLiteral("ne")), QStringList());
  }
};

QTEST_GUILESS_MAIN(SatirGuvenligiTest)
#include "SatirGuvenligiTest.moc"
