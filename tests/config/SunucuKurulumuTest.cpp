/*
 * Runs the veritabani subcommand against a live PostgreSQL server named by the B2B_TEST_PG_*
 * environment variables, then checks the result as the administrator and as the workstation role.
 * initTestCase writes a values file whose workstation user carries this process's id, so
 * concurrent runs use their own database and role names, and it provisions once. Every case relies
 * on that database. ikinciKurulumYerindeGunceller and parolaSunucuGunlugundeGorunmez provision
 * again over it. cleanupTestCase drops the database and both roles from the maintenance database.
 */
#include "config/TProperties.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "provision/AyarlarKomutu.h"
#include "provision/DegerlerKomutu.h"
#include "provision/VeritabaniKomutu.h"
#include "session/BaglantiAyarlari.h"
#include "support/TestVeritabani.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each refused statement below must fail with exactly this code, so a syntax error or a missing
// table cannot pass as a refusal.
const QString kIzinYok = QStringLiteral("42501"); // the server's insufficient_privilege

// Reads an environment variable, falling back to the given default when it is unset.
QString ortam(const char *ad, const char *varsayilan) {
  return QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(ad), QString::fromLatin1(varsayilan));
}

} // namespace

// "b2b-provision veritabani --motor postgres" against the test run's server, as the
// installer runs it: roles and database made on the first run, upgraded in place on the
// next, and a workstation login that can do what the program does and nothing more.
class SunucuKurulumuTest : public QObject {
  Q_OBJECT

  QTemporaryDir klasor_;
  QString degerler_;
  // The process id keeps the names apart across runs that share one server.
  const QString pid_ = QString::number(QCoreApplication::applicationPid());
  const QString veritabani_ = QStringLiteral("b2b_kurulum_") + pid_;
  // The owner role is named after the database, and the checks expect the command to create it
  // under that name.
  const QString sahip_ = veritabani_ + QStringLiteral("_sahip");
  const QString istasyon_ = QStringLiteral("b2b_istasyon_") + pid_;

  // Returns the command's exit code. The --parca value of 120 is the number of rows the first
  // check counts in tb_stoksabit.
  int kur() {
    return veritabaniKomutu(
        {QStringLiteral("--degerler"), degerler_, QStringLiteral("--motor"), QStringLiteral("postgres"),
         QStringLiteral("--sunucu"), ortam("B2B_TEST_PG_HOST", "127.0.0.1"), QStringLiteral("--port"),
         ortam("B2B_TEST_PG_PORT", "5432"), QStringLiteral("--veritabani"), veritabani_, QStringLiteral("--yonetici"),
         ortam("B2B_TEST_PG_USER", "postgres"), QStringLiteral("--parca"), QStringLiteral("120")});
  }

  // Builds settings for any database and user on the test server; no password is set here.
  ConnectionSettings ayar(const QString &veritabani, const QString &kullanici) const {
    ConnectionSettings a;
    a.engine = Engine::Postgres;
    a.host = ortam("B2B_TEST_PG_HOST", "127.0.0.1");
    a.port = ortam("B2B_TEST_PG_PORT", "5432").toInt();
    a.database = veritabani;
    a.user = kullanici;
    return a;
  }

  // The demo dealer logs in on the workstation's connection, which the server then binds
  // to his session.
  static void bayiOlarakGir(Connection &db) {
    // The upper-case hex MD5 of the demo password, the form the login check receives.
    const QString ozet =
        QString::fromLatin1(QCryptographicHash::hash("demo1", QCryptographicHash::Md5).toHex().toUpper());
    const ResultSet giris =
        Statement(db, QStringLiteral("EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL"))
            .text(QStringLiteral("GIRISKODU"), QStringLiteral("BAYI01"))
            .text(QStringLiteral("PASS"), ozet)
            .integer(QStringLiteral("TERMINALNO"), 1)
            .boolean(QStringLiteral("ISPLASIYER"), false)
            .boolean(QStringLiteral("ISKONTROL"), false)
            .open();
    // The login procedure must report SONUC 0 before its OTURUM value is bound.
    QCOMPARE(giris.first().integer(QStringLiteral("SONUC")), 0);
    // Binding happens on the same connection the login ran on, because the server ties the dealer
    // to that connection's session.
    Statement(db, QStringLiteral("EXEC ap_OturumBagla :OTURUM,1"))
        .text(QStringLiteral("OTURUM"), giris.first().text(QStringLiteral("OTURUM")))
        .open();
  }

  // The administrator on the new database.
  QVariant yoneticiyeSor(const QString &sql) {
    // Opens a fresh connection for each query, so callers can mix administrator checks with a
    // connection of their own.
    Connection db(QStringLiteral("yonetici"));
    db.configure(ayar(veritabani_, ortam("B2B_TEST_PG_USER", "postgres")));
    db.open();
    // Each query must alias its single value as deger; only the first row is read.
    return Statement(db, sql).open().first().value(QStringLiteral("deger"));
  }

private slots:
  void initTestCase() {
    // Skipped when the run has no server engine or no PostgreSQL port. degerler_ then stays empty,
    // so cleanupTestCase does nothing.
    if (!TestVeritabani::sunucuda() || !QProcessEnvironment::systemEnvironment().contains("B2B_TEST_PG_PORT"))
      QSKIP("Sunucu motoru bu çalıştırmada yok");
    QFile duz(klasor_.filePath(QStringLiteral("duz.ini")));
    QVERIFY(duz.open(QIODevice::WriteOnly));
    // A password with a quote and a semicolon: it must reach the role as it is.
    duz.write(QStringLiteral("[Degerler]\nVeritabaniKullanici=%1\nVeritabaniSifresi=\"it'sa;secret\"\n"
                             "VeritabaniAdi=yok.sqlite\nProgramAnahtari=TestAnahtar1\nHost1=127.0.0.1\n"
                             "Host2=127.0.0.1\nPort=1433\nAnahtarTablosu=0123456789ABCDEF0123456789abcdef\n"
                             "Motor=sqlite\nSunucuAdresi=127.0.0.1\n")
                  .arg(istasyon_)
                  .toUtf8());
    duz.close();
    degerler_ = klasor_.filePath(QStringLiteral("degerler.ini"));
    // The values file is produced from the plain INI first; the subcommand takes the workstation
    // role's name and password from it.
    QCOMPARE(degerlerKomutu({QStringLiteral("--girdi"), duz.fileName(), QStringLiteral("--cikti"), degerler_}), 0);
    QCOMPARE(kur(), 0);
  }

  void cleanupTestCase() {
    // Empty when initTestCase skipped or failed before producing the values, so there is nothing
    // on the server to drop.
    if (degerler_.isEmpty())
      return;
    Connection db(QStringLiteral("temizlik"));
    db.configure(ayar(QStringLiteral("postgres"), ortam("B2B_TEST_PG_USER", "postgres")));
    db.open();
    // Dropped while connected to the postgres database, because a database cannot be dropped from
    // a session on itself; FORCE ends any sessions still open on it.
    Statement(db, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(veritabani_)).execute();
    Statement(db, QStringLiteral("DROP ROLE IF EXISTS %1").arg(istasyon_)).execute();
    // The owner is dropped last, after the database it owns is gone.
    Statement(db, QStringLiteral("DROP ROLE IF EXISTS %1").arg(sahip_)).execute();
  }

  void rollerVeVeritabaniKurulur() {
    QCOMPARE(yoneticiyeSor(QStringLiteral("SELECT pg_get_userbyid(datdba) AS deger FROM pg_database "
                                          "WHERE datname = current_database()"))
                 .toString(),
             sahip_);
    // Every object of the program belongs to the owner, not to whoever ran the tool.
    QCOMPARE(yoneticiyeSor(QStringLiteral("SELECT COUNT(*) AS deger FROM pg_class c JOIN pg_namespace n ON "
                                          "n.oid = c.relnamespace WHERE n.nspname = 'public' AND "
                                          "pg_get_userbyid(c.relowner) <> '%1'")
                               .arg(sahip_))
                 .toInt(),
             0);
    // The owner must not be able to log in. The workstation role must log in but hold no
    // superuser, database-creation or role-creation right.
    QCOMPARE(yoneticiyeSor(QStringLiteral("SELECT rolcanlogin AS deger FROM pg_roles WHERE rolname = '%1'").arg(sahip_))
                 .toBool(),
             false);
    QCOMPARE(yoneticiyeSor(QStringLiteral("SELECT rolcanlogin AND NOT rolsuper AND NOT rolcreatedb AND NOT "
                                          "rolcreaterole AS deger FROM pg_roles WHERE rolname = '%1'")
                               .arg(istasyon_))
                 .toBool(),
             true);
    // pg_authid holds the stored verifier and is readable only by superusers; it must be a
    // SCRAM-SHA-256 verifier, not the plain password.
    QVERIFY(
        yoneticiyeSor(QStringLiteral("SELECT rolpassword AS deger FROM pg_authid WHERE rolname = '%1'").arg(istasyon_))
            .toString()
            .startsWith(QLatin1String("SCRAM-SHA-256$")));
    QVERIFY(yoneticiyeSor(QStringLiteral("SELECT COUNT(*) AS deger FROM tb_stoksabit")).toInt() == 120);
  }

  void ikinciKurulumYerindeGunceller() {
    // Joins three counts into one "a/b/c" string, so a single comparison shows whether any
    // catalogue, basket or order row was lost or duplicated.
    const QString sayim = QStringLiteral("SELECT (SELECT COUNT(*) FROM tb_stoksabit) || '/' || (SELECT COUNT(*) "
                                         "FROM tb_sepet) || '/' || (SELECT COUNT(*) FROM tb_siparis) AS deger");
    {
      Connection db(QStringLiteral("istasyon"));
      db.configure(ayar(veritabani_, istasyon_));
      db.open();
      bayiOlarakGir(db);
      // The kayit_id 'kurulum' marks the row so it can be found again after provisioning a second
      // time.
      Statement(db, QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, kayit_id) "
                                   "SELECT 'BAYI01', MIN(stok_kodu), 1, 'kurulum' FROM tb_stoksabit"))
          .execute();
    }
    const QString once = yoneticiyeSor(sayim).toString();
    // The second run over the existing database must succeed and keep every row.
    QCOMPARE(kur(), 0);
    QCOMPARE(yoneticiyeSor(sayim).toString(), once);
    QCOMPARE(yoneticiyeSor(QStringLiteral("SELECT COUNT(*) AS deger FROM tb_sepet WHERE kayit_id = 'kurulum'")).toInt(),
             1);
  }

  // The workstations' password never reaches the server as it is: a server that logs every
  // statement keeps only the verifier the tool computed. The test server's log is the file
  // the test script starts it with, in its data folder.
  void parolaSunucuGunlugundeGorunmez() {
    const QString gunluk = QStringLiteral("sunucu.log");
    const auto gunlukBoyu = [&] {
      return yoneticiyeSor(QStringLiteral("SELECT COALESCE((pg_stat_file('%1', true)).size, -1) AS deger").arg(gunluk))
          .toLongLong();
    };
    // A negative size means pg_stat_file found no sunucu.log under the data folder, which
    // missing_ok=true plus COALESCE turn into -1, so the case is skipped.
    const qint64 bas = gunlukBoyu();
    if (bas < 0)
      QSKIP("Sunucunun günlük dosyası veri klasöründe değil");
    const QString yonetici = ortam("B2B_TEST_PG_USER", "postgres");
    {
      Connection db(QStringLiteral("gunluk"));
      db.configure(ayar(QStringLiteral("postgres"), yonetici));
      db.open();
      // Set on the administrator role the tool connects as; ALTER ROLE SET affects only new
      // sessions, such as the tool's next connections.
      Statement(db, QStringLiteral("ALTER ROLE %1 SET log_statement = 'all'").arg(yonetici)).execute();
    }
    // The scope guard resets the setting even when a later check leaves the function early.
    const auto geriAl = qScopeGuard([&] {
      Connection db(QStringLiteral("gunluk-geri"));
      db.configure(ayar(QStringLiteral("postgres"), yonetici));
      db.open();
      Statement(db, QStringLiteral("ALTER ROLE %1 RESET log_statement").arg(yonetici)).execute();
    });
    QCOMPARE(kur(), 0);
    // Reads only the bytes added after bas, that is, what this run wrote to the log.
    const QString yazilan =
        yoneticiyeSor(QStringLiteral("SELECT pg_read_file('%1', %2, (pg_stat_file('%1')).size - %2) AS deger")
                          .arg(gunluk)
                          .arg(bas))
            .toString();
    // Shows that the log really captured the tool's statements before the missing password is
    // taken as proof.
    QVERIFY2(yazilan.contains(QStringLiteral("ALTER ROLE %1 PASSWORD 'SCRAM-SHA-256$").arg(istasyon_)),
             "the tool's statements are not in the log");
    // Neither the raw password nor its SQL-quoted form, with the quote doubled, may appear in the
    // log.
    QVERIFY(!yazilan.contains(QStringLiteral("it'sa;secret")) && !yazilan.contains(QStringLiteral("it''sa;secret")));
  }

  // The workstation as the installer leaves it: its settings name the server, and the
  // program reaches the database with the build's login.
  void istasyonAyarlariylaBaglanir() {
    QTemporaryDir kurulum;
    // --host-local, --port, --motor and --veritabani point the workstation at the test server and
    // this database instead of the build's values.
    QCOMPARE(ayarlarKomutu({QStringLiteral("--degerler"), degerler_, QStringLiteral("--klasor"), kurulum.path(),
                            QStringLiteral("--giris-sekli"), QStringLiteral("1"), QStringLiteral("--terminal"),
                            QStringLiteral("1"), QStringLiteral("--host-local"), ortam("B2B_TEST_PG_HOST", "127.0.0.1"),
                            QStringLiteral("--port"), ortam("B2B_TEST_PG_PORT", "5432"), QStringLiteral("--motor"),
                            QStringLiteral("postgres"), QStringLiteral("--veritabani"), veritabani_}),
             0);
    TProperties ayarlar(YerlesikDegerler::Oku(degerler_), kurulum.path());
    // Selects the local host, the one given as --host-local.
    ayarlar.setLocalConnection(true);
    Connection db(QStringLiteral("program"));
    db.configure(SirketBaglantiAyarlari(ayarlar, QStringLiteral("BAYI01")));
    db.open();
    // The program must connect as the build's VeritabaniKullanici, which is the istasyon_ role.
    QCOMPARE(Statement(db, QStringLiteral("SELECT current_user AS rol")).open().first().text(QStringLiteral("rol")),
             istasyon_);
    // The demo dealer's first workstation, with the digest the login window sends: the
    // dealer then sees his own card.
    bayiOlarakGir(db);
    QCOMPARE(Statement(db, QStringLiteral("SELECT cari_kod FROM tb_carisabit"))
                 .open()
                 .first()
                 .text(QStringLiteral("cari_kod")),
             QStringLiteral("BAYI01"));
  }

  // Reading ordinary columns and calling a procedure must pass. Creating tables, temporary tables
  // included, dropping or truncating, and reading the password columns must be refused.
  void istasyonRoluYalnizProgramiCalistirir_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("izinli");
    QTest::newRow("müşteri okur") << "SELECT cari_kod, cari_isim FROM tb_carisabit" << true;
    QTest::newRow("yordam çalıştırır") << "EXEC ap_AracMarka" << true;
    QTest::newRow("tablo oluşturamaz") << "CREATE TABLE tb_yeni (a integer)" << false;
    QTest::newRow("geçici tablo oluşturamaz") << "CREATE TEMP TABLE tb_gecici (a integer)" << false;
    QTest::newRow("tablo silemez") << "DROP TABLE tb_sepet" << false;
    QTest::newRow("tablo boşaltamaz") << "TRUNCATE tb_sepet" << false;
    QTest::newRow("müşteri şifresi okuyamaz") << "SELECT sifre1 FROM tb_carisabit" << false;
    QTest::newRow("plasiyer şifresi okuyamaz") << "SELECT sifre FROM tb_plasiyer" << false;
  }
  void istasyonRoluYalnizProgramiCalistirir() {
    QFETCH(QString, sql);
    QFETCH(bool, izinli);
    Connection db(QStringLiteral("istasyon"));
    db.configure(ayar(veritabani_, istasyon_));
    db.open();
    // A statement that succeeds fails the row if it should have been refused; one that throws must
    // be expected to fail and must carry the insufficient-privilege code.
    try {
      Statement(db, sql).open();
      QVERIFY2(izinli, "the server let the workstation do it");
    } catch (const VeritabaniHatasi &hata) {
      QVERIFY2(!izinli, qPrintable(hata.mesaj()));
      QCOMPARE(hata.kod(), kIzinYok);
    }
  }
};

QTEST_GUILESS_MAIN(SunucuKurulumuTest)
#include "SunucuKurulumuTest.moc"
