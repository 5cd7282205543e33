/*
 * Builds a PostgreSQL database for a benchmark and fills it from a SQLite file. veritabaniHazirla
 * works through the postgres database to drop and recreate the target and to make sure the station
 * role exists. It then locks schema public down and runs the migrations and grants. kopyala takes
 * its table and column lists from the server and reads the matching columns from SQLite. It writes
 * them as literal multi-row INSERTs in one transaction, then realigns identity sequences and
 * rebuilds the search rows and statistics. oncekiKatalog tells whether an existing database
 * already holds a catalogue of the requested size, upgrading and re-granting it when it does.
 */
#include "bench/SunucuyaKopya.h"

#include "core/Hatalar.h"
#include "db/SchemaMigrator.h"
#include "db/Statement.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Runs SQL directly on the Qt connection and turns a failed run into VeritabaniHatasi with the
// driver's text.
void calistir(const QSqlDatabase &db, const QString &sql) {
  QSqlQuery sorgu(db);
  if (!sorgu.exec(sql))
    throw VeritabaniHatasi(sorgu.lastError().text());
}

// A value as a literal of the server column's type; the copy goes through literals
// because the rows leave one engine and enter the other without the program's dialect.
QString deger(const QVariant &v, const QString &tur) {
  // NULL stays NULL whatever the column's type.
  if (v.isNull())
    return QStringLiteral("NULL");
  if (tur == QLatin1String("bytea"))
    return QStringLiteral("'\\x%1'::bytea").arg(QString::fromLatin1(v.toByteArray().toHex()));
  QString metin = v.toString();
  // Quotes are doubled, so O'Brien becomes 'O''Brien'::text. The cast lets the server parse the
  // text as the column's type, e.g. '12.50'::numeric(12,2).
  metin.replace(u'\'', QStringLiteral("''"));
  return QStringLiteral("'%1'::%2").arg(metin, tur);
}

struct Kolon {
  QString ad;
  QString tur;
  // Marks an identity column, whose sequence must be moved past the copied ids afterwards.
  bool kimlik = false;
};

} // namespace

void SunucuyaKopya::veritabaniHazirla(const ConnectionSettings &yonetici, const QString &veritabani,
                                      const QString &istasyonRolu) {
  {
    Connection bakim(QStringLiteral("kopya-bakim"));
    ConnectionSettings ayar = yonetici;
    ayar.database = QStringLiteral("postgres");
    bakim.configure(ayar);
    bakim.open();
    // WITH (FORCE) ends sessions still on the database so that the drop does not fail on them.
    calistir(bakim.database(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(veritabani));
    // CREATE ROLE has no IF NOT EXISTS, so a DO block checks pg_roles; an existing role is kept as
    // it is.
    calistir(bakim.database(),
             QStringLiteral("DO $$BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') THEN "
                            "CREATE ROLE %1 LOGIN; END IF; END$$")
                 .arg(istasyonRolu));
    calistir(bakim.database(), QStringLiteral("CREATE DATABASE %1").arg(veritabani));
  }
  Connection db(QStringLiteral("kopya-sahip"));
  ConnectionSettings ayar = yonetici;
  ayar.database = veritabani;
  db.configure(ayar);
  db.open();
  // Once PUBLIC loses its rights, only the owner and the station role can use schema public; the
  // grants are made before migrations create objects in it.
  calistir(db.database(), QStringLiteral("REVOKE ALL ON SCHEMA public FROM PUBLIC"));
  calistir(db.database(), QStringLiteral("GRANT USAGE ON SCHEMA public TO %1").arg(istasyonRolu));
  SchemaMigrator::upgrade(db);
  SchemaMigrator::grantWorkstation(db, istasyonRolu);
}

void SunucuyaKopya::kopyala(const QString &sqliteDosyasi, Connection &sunucu) {
  Connection kaynak(QStringLiteral("kopya-kaynak"));
  ConnectionSettings ayar;
  ayar.databaseFile = sqliteDosyasi;
  kaynak.configure(ayar);
  kaynak.open();
  const QSqlDatabase hedef = sunucu.database();

  QSqlQuery tablolar(hedef);
  // The backslash makes '_' literal in LIKE, so only names starting with "sema_" are left out.
  if (!tablolar.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = 'public'"
                                    " AND table_type = 'BASE TABLE' AND table_name NOT LIKE 'sema\\_%'"
                                    " ORDER BY table_name")))
    throw VeritabaniHatasi(tablolar.lastError().text());
  QStringList adlar;
  while (tablolar.next())
    adlar << tablolar.value(0).toString();

  // Foreign keys and the triggers that keep the search rows stay quiet during the copy;
  // the search rows are built once at the end, as after any bulk load.
  calistir(hedef, QStringLiteral("BEGIN"));
  // Under the replica role, ordinary triggers and foreign key checks do not fire; LOCAL ends the
  // setting at COMMIT.
  calistir(hedef, QStringLiteral("SET LOCAL session_replication_role = replica"));
  QList<QPair<QString, QString>> kimlikler;
  for (const QString &tablo : adlar) {
    // These two tables are left out of the copy; the search rows come from the rebuild after
    // COMMIT.
    if (tablo == QLatin1String("tb_stokarama") || tablo == QLatin1String("tb_stokozet"))
      continue;
    QSqlQuery kolonSorgusu(hedef);
    // format_type gives the full type with its modifiers, e.g. character varying(40). Generated
    // columns are left out because they cannot be inserted.
    kolonSorgusu.prepare(
        QStringLiteral("SELECT column_name, format_type(a.atttypid, a.atttypmod), c.is_identity"
                       " FROM information_schema.columns c"
                       " JOIN pg_attribute a ON a.attrelid = c.table_name::regclass"
                       "  AND a.attname = c.column_name"
                       " WHERE c.table_schema = 'public' AND c.table_name = ? AND c.is_generated = 'NEVER'"
                       " ORDER BY c.ordinal_position"));
    kolonSorgusu.addBindValue(tablo);
    if (!kolonSorgusu.exec())
      throw VeritabaniHatasi(kolonSorgusu.lastError().text());
    QList<Kolon> hedefKolonlari;
    while (kolonSorgusu.next())
      hedefKolonlari.append({kolonSorgusu.value(0).toString(), kolonSorgusu.value(1).toString(),
                             kolonSorgusu.value(2).toString() == QLatin1String("YES")});

    QSqlQuery okuma(kaynak.database());
    okuma.setForwardOnly(true);
    // The DELETE is never reached here, so a server-only table keeps its seeded rows.
    if (!okuma.exec(QStringLiteral("SELECT * FROM %1").arg(tablo)))
      continue; // a server-only table: nothing to carry over
    const QSqlRecord kayit = okuma.record();
    QList<Kolon> ortak;
    QList<int> sira;
    // Columns are matched by name regardless of case and kept in the server's order. sira holds
    // each one's index in the SQLite row, and columns on only one side are dropped.
    for (const Kolon &k : hedefKolonlari) {
      for (int i = 0; i < kayit.count(); ++i)
        if (kayit.fieldName(i).compare(k.ad, Qt::CaseInsensitive) == 0) {
          ortak.append(k);
          sira.append(i);
          if (k.kimlik)
            kimlikler.append({tablo, k.ad});
          break;
        }
    }
    // With no shared column the table is left untouched, seeded rows included.
    if (ortak.isEmpty())
      continue;
    QStringList kolonAdlari;
    // Quoted: a column may be named by a word the server reserves ("not").
    for (const Kolon &k : ortak)
      kolonAdlari << u'"' + QString(k.ad).replace(u'"', QLatin1String("\"\"")) + u'"';
    // Rows a migration seeds give way to the demo's own.
    calistir(hedef, QStringLiteral("DELETE FROM %1").arg(tablo));
    const QString bas = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(tablo, kolonAdlari.join(u','));
    QStringList satirlar;
    // Sends the batch as one INSERT; an empty batch sends nothing, so a table without rows gets no
    // statement.
    const auto yaz = [&] {
      if (!satirlar.isEmpty())
        calistir(hedef, bas + satirlar.join(u','));
      satirlar.clear();
    };
    while (okuma.next()) {
      QStringList degerler;
      for (int i = 0; i < ortak.size(); ++i)
        degerler << deger(okuma.value(sira.at(i)), ortak.at(i).tur);
      satirlar << u'(' + degerler.join(u',') + u')';
      // Rows go in batches of 2000; 4500 rows give 2000, 2000 and, at the final flush, 500.
      if (satirlar.size() == 2000)
        yaz();
    }
    yaz();
  }
  calistir(hedef, QStringLiteral("COMMIT"));

  // Copied ids do not move the sequences. setval to MAX+1 with is_called false makes the next id
  // MAX+1, e.g. 58 after 57, or 1 for an empty table.
  for (const auto &[tablo, kolon] : kimlikler)
    calistir(hedef, QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'),"
                                   " COALESCE((SELECT MAX(%2) FROM %1), 0) + 1, false)")
                        .arg(tablo, kolon));
  // Runs after COMMIT, so it sees every copied row. ANALYZE then refreshes the planner's
  // statistics after the bulk load.
  Statement(sunucu, QStringLiteral("EXEC ap_KatalogIndeksi")).execute();
  calistir(hedef, QStringLiteral("ANALYZE"));
}

bool SunucuyaKopya::oncekiKatalog(const ConnectionSettings &sahip, int parca, const QString &istasyonRolu) {
  Connection db(QStringLiteral("sahip-kontrol"));
  db.configure(sahip);
  try {
    // A database that cannot be opened, for example one not yet created, means no earlier
    // catalogue rather than an error.
    db.open();
  } catch (const VeritabaniHatasi &) {
    return false;
  }
  // Only an exact row count of tb_stoksabit counts as the same catalogue; any other count gives
  // false.
  if (Statement(db, QStringLiteral("SELECT COUNT(*) AS n FROM tb_stoksabit"))
          .open()
          .first()
          .integer(QStringLiteral("n")) != parca)
    return false;
  // A reused database still gets the current migrations and the station role's grants.
  SchemaMigrator::upgrade(db);
  SchemaMigrator::grantWorkstation(db, istasyonRolu);
  return true;
}
