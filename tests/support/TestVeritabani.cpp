/*
 * Makes one database per test: on SQLite a migrated file in a temporary folder; on PostgreSQL a
 * copy of a template migrated once per process, reached as the workstation role and bound to a
 * session that the owner's connection opens. Administrative statements run through yonet on the
 * maintenance database as the administrator. The destructor closes the connections before it drops
 * the server database. hataEkle and hataKaldir add and remove a trigger named tr_hata that aborts
 * the statements it fires on.
 */
#include "support/TestVeritabani.h"

#include "core/Hatalar.h"
#include "db/SchemaMigrator.h"
#include "db/Statement.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QMutex>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>

namespace {
// Names are unique across threads in the process: test0, test1 and so on.
QString yeniBaglantiAdi() {
  static QAtomicInt sayac;
  return QStringLiteral("test%1").arg(sayac.fetchAndAddRelaxed(1));
}

const QString IstasyonRolu = QStringLiteral("b2b_test_istasyon");

ConnectionSettings sunucuAyari(const QString &veritabani, const QString &kullanici) {
  const QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ConnectionSettings ayar;
  ayar.engine = Engine::Postgres;
  ayar.host = ortam.value(QStringLiteral("B2B_TEST_PG_HOST"), QStringLiteral("127.0.0.1"));
  // Defaults to 5432 when the variable is unset.
  ayar.port = ortam.value(QStringLiteral("B2B_TEST_PG_PORT"), QStringLiteral("5432")).toInt();
  ayar.user = kullanici;
  ayar.database = veritabani;
  return ayar;
}

QString yonetici() {
  return QProcessEnvironment::systemEnvironment().value(QStringLiteral("B2B_TEST_PG_USER"), QStringLiteral("postgres"));
}

// Runs statements as the server's administrator on its maintenance database.
void yonet(const QStringList &komutlar) {
  // Each call opens its own administrator connection and runs the statements in order; it closes
  // on return.
  Connection db(yeniBaglantiAdi());
  db.configure(sunucuAyari(QStringLiteral("postgres"), yonetici()));
  db.open();
  for (const QString &komut : komutlar)
    Statement(db, komut).execute();
}

// The template every test database of this program is copied from: migrated once, with
// the workstation role's rights granted.
QString sablon() {
  // The mutex makes concurrent first callers in one process wait, so only one template is built;
  // later calls return the cached name.
  static QMutex kilit;
  static QString ad;
  const QMutexLocker locker(&kilit);
  if (!ad.isEmpty())
    return ad;
  const QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  if (!ortam.contains(QStringLiteral("B2B_TEST_PG_PORT"))) {
    // CTest reports the run as skipped (SKIP_RETURN_CODE): no server was started for it.
    // Where the server must be there (the test script, CI), its absence is a failure.
    std::fputs("No PostgreSQL server for the tests (B2B_TEST_PG_PORT is not set)\n", stderr);
    // 77 is the skip code; with B2B_TEST_PG_ZORUNLU=1 the run fails with 1 instead.
    std::exit(ortam.value(QStringLiteral("B2B_TEST_PG_ZORUNLU")) == QLatin1String("1") ? 1 : 77);
  }
  // The process id keeps the templates of test programs on one cluster apart; the DROP clears one
  // left behind by an earlier process with the same id.
  const QString yeni = QStringLiteral("b2b_sablon_%1").arg(QCoreApplication::applicationPid());
  // Test programs start side by side on one cluster, and roles belong to the cluster: two
  // of them may both find the role missing, and the later CREATE ROLE then fails on the
  // catalogue's unique index (or as a duplicate) although the role is there as wanted.
  yonet({QStringLiteral("DROP DATABASE IF EXISTS %1").arg(yeni),
         QStringLiteral("DO $$BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') THEN "
                        "CREATE ROLE %1 LOGIN; END IF; "
                        "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END$$")
             .arg(IstasyonRolu),
         QStringLiteral("CREATE DATABASE %1").arg(yeni)});
  {
    Connection db(yeniBaglantiAdi());
    db.configure(sunucuAyari(yeni, yonetici()));
    db.open();
    // With PUBLIC's rights revoked, the workstation role holds only what is granted to it here and
    // by grantWorkstation.
    Statement(db, QStringLiteral("REVOKE ALL ON SCHEMA public FROM PUBLIC")).execute();
    Statement(db, QStringLiteral("GRANT USAGE ON SCHEMA public TO %1").arg(IstasyonRolu)).execute();
    SchemaMigrator::upgrade(db);
    // Runs after the upgrade, so the grants cover the tables it created.
    SchemaMigrator::grantWorkstation(db, IstasyonRolu);
  }
  // Set only once the template is complete; a throw above leaves it empty, so the next call tries
  // again.
  ad = yeni;
  return ad;
}
} // namespace

bool TestVeritabani::sunucuda() {
  return QProcessEnvironment::systemEnvironment().value(QStringLiteral("B2B_TEST_MOTOR")) == QLatin1String("postgres");
}

TestVeritabani::TestVeritabani() {
  if (sunucuda()) {
    static QAtomicInt sayac;
    // Unique per process and instance, e.g. b2b_test_4242_0, then b2b_test_4242_1.
    sunucuVeritabani_ =
        QStringLiteral("b2b_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(sayac.fetchAndAddRelaxed(1));
    // The connection to the template in sablon closes at the end of its block, before any copy is
    // made.
    yonet({QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(sunucuVeritabani_, sablon())});
  } else {
    file_ = dir_.filePath(QStringLiteral("test.sqlite"));
    SchemaMigrator::createDatabase(file_);
  }
  // On SQLite this one connection also serves as the owner (see sahip).
  db_ = std::make_unique<Connection>(yeniBaglantiAdi());
  db_->configure(settings());
  db_->open();
  // As the program's login does: a reopened connection is bound to the session again.
  db_->addOpenedListener([this](Connection &c, bool yeniden) {
    if (yeniden)
      oturumaBagla(c);
  });
  // Returns at once on SQLite.
  oturumAc(2, QStringLiteral("MERKEZ"));
}

QString TestOturumuAc(Connection &sahip, Connection &istasyon, int kullaniciTipi, const QString &kod,
                      const QString &cari, const QString &kisit, int terminal) {
  if (istasyon.engine() != Engine::Postgres)
    return {};
  const QString anahtar =
      Statement(
          sahip,
          QStringLiteral(
              "SELECT af_OturumAc(CAST(:tip AS integer), :kod, :cari, NULLIF(:kisit, ''), CAST(:terminal AS integer)) AS a"))
          .integer(QStringLiteral("tip"), kullaniciTipi)
          .text(QStringLiteral("kod"), kod)
          .text(QStringLiteral("cari"), cari)
          .text(QStringLiteral("kisit"), kisit)
          .integer(QStringLiteral("terminal"), terminal)
          .open()
          .first()
          .text(QStringLiteral("a"));
  Statement(istasyon, QStringLiteral("EXEC ap_OturumBagla :OTURUM,:TERMINALNO"))
      .text(QStringLiteral("OTURUM"), anahtar)
      .integer(QStringLiteral("TERMINALNO"), terminal)
      .open();
  return anahtar;
}

QString TestVeritabani::oturumAc(int kullaniciTipi, const QString &kod, const QString &cari, const QString &kisit,
                                 int terminal) {
  if (!sunucuda())
    return {};
  // Stored so that the reopen listener and oturumaBagla bind further connections to the same
  // session and terminal.
  oturum_ = TestOturumuAc(sahip(), *db_, kullaniciTipi, kod, cari, kisit, terminal);
  terminal_ = terminal;
  return oturum_;
}

void TestVeritabani::oturumaBagla(Connection &baglanti) {
  // Nothing to bind before the first oturumAc, and never on SQLite.
  if (oturum_.isEmpty())
    return;
  Statement(baglanti, QStringLiteral("EXEC ap_OturumBagla :OTURUM,:TERMINALNO"))
      .text(QStringLiteral("OTURUM"), oturum_)
      .integer(QStringLiteral("TERMINALNO"), terminal_)
      .open();
}

TestVeritabani::~TestVeritabani() {
  // The connections are closed first; FORCE also ends any session still on the database.
  db_.reset();
  sahip_.reset();
  if (sunucuVeritabani_.isEmpty())
    return;
  try {
    yonet({QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(sunucuVeritabani_)});
  } catch (const VeritabaniHatasi &) {
    // The throwaway cluster goes with the test run; a database left behind harms nothing.
  }
}

ConnectionSettings TestVeritabani::settings() const {
  // The engine is decided by whether a server database was made, not by reading the environment
  // again.
  if (!sunucuVeritabani_.isEmpty())
    return sunucuAyari(sunucuVeritabani_, IstasyonRolu);
  ConnectionSettings ayar;
  ayar.engine = Engine::Sqlite;
  ayar.databaseFile = file_;
  return ayar;
}

ConnectionSettings TestVeritabani::sahipAyarlari() const { return sunucuAyari(sunucuVeritabani_, yonetici()); }

Connection &TestVeritabani::sahip() {
  if (sunucuVeritabani_.isEmpty())
    return *db_;
  // Opened on first use with the administrator's settings and kept until the destructor.
  if (!sahip_) {
    sahip_ = std::make_unique<Connection>(yeniBaglantiAdi());
    sahip_->configure(sahipAyarlari());
    sahip_->open();
  }
  return *sahip_;
}

void TestVeritabani::hataEkle(const QString &olay, const QString &kosul) {
  if (!sunucuda()) {
    // E.g. olay "BEFORE INSERT ON tb_siparis" and kosul "NEW.adet > 0" give "CREATE TRIGGER
    // tr_hata BEFORE INSERT ON tb_siparis WHEN NEW.adet > 0 BEGIN ... END".
    const QString ne = kosul.isEmpty() ? QString() : QStringLiteral(" WHEN ") + kosul;
    Statement(*db_, QStringLiteral("CREATE TRIGGER tr_hata ") + olay + ne +
                        QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"))
        .execute();
    return;
  }
  // PostgreSQL triggers call a function; CREATE OR REPLACE lets repeated calls reuse the same one.
  Statement(sahip(), QStringLiteral("CREATE OR REPLACE FUNCTION tf_hata() RETURNS trigger LANGUAGE plpgsql AS "
                                    "$$BEGIN RAISE EXCEPTION 'disk dolu'; END$$"))
      .execute();
  // PostgreSQL needs the condition in parentheses, unlike SQLite.
  const QString ne = kosul.isEmpty() ? QString() : QStringLiteral(" WHEN (") + kosul + u')';
  Statement(sahip(), QStringLiteral("CREATE TRIGGER tr_hata ") + olay + QStringLiteral(" FOR EACH ROW") + ne +
                         QStringLiteral(" EXECUTE FUNCTION tf_hata()"))
      .execute();
}

void TestVeritabani::hataKaldir(const QString &olay) {
  // The table is the last space-separated word, e.g. tb_siparis; PostgreSQL's DROP TRIGGER needs
  // it, SQLite's names the trigger alone.
  const QString tablo = olay.section(u' ', -1);
  Statement(sahip(),
            sunucuda() ? QStringLiteral("DROP TRIGGER tr_hata ON ") + tablo : QStringLiteral("DROP TRIGGER tr_hata"))
      .execute();
}
