#include "AyarlarKomutu.h"
#include "BaglantiAyarlari.h"
#include "Connection.h"
#include "DegerlerKomutu.h"
#include "Hatalar.h"
#include "Statement.h"
#include "TProperties.h"
#include "TestVeritabani.h"
#include "VeritabaniKomutu.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kIzinYok = QStringLiteral("42501"); // the server's insufficient_privilege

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
  const QString pid_ = QString::number(QCoreApplication::applicationPid());
  const QString veritabani_ = QStringLiteral("b2b_kurulum_") + pid_;
  const QString sahip_ = veritabani_ + QStringLiteral("_sahip");
  const QString istasyon_ = QStringLiteral("b2b_istasyon_") + pid_;

  int kur() {
    return veritabaniKomutu(
        {QStringLiteral("--degerler"), degerler_, QStringLiteral("--motor"), QStringLiteral("postgres"),
         QStringLiteral("--sunucu"), ortam("B2B_TEST_PG_HOST", "127.0.0.1"), QStringLiteral("--port"),
         ortam("B2B_TEST_PG_PORT", "5432"), QStringLiteral("--veritabani"), veritabani_, QStringLiteral("--yonetici"),
         ortam("B2B_TEST_PG_USER", "postgres"), QStringLiteral("--parca"), QStringLiteral("120")});
  }

  ConnectionSettings ayar(const QString &veritabani, const QString &kullanici) const {
    ConnectionSettings a;
    a.engine = Engine::Postgres;
    a.host = ortam("B2B_TEST_PG_HOST", "127.0.0.1");
    a.port = ortam("B2B_TEST_PG_PORT", "5432").toInt();
    a.database = veritabani;
    a.user = kullanici;
    return a;
  }

  // The administrator on the new database.
  QVariant yoneticiyeSor(const QString &sql) {
    Connection db(QStringLiteral("yonetici"));
    db.configure(ayar(veritabani_, ortam("B2B_TEST_PG_USER", "postgres")));
    db.open();
    return Statement(db, sql).open().first().value(QStringLiteral("deger"));
  }

private slots:
  void initTestCase() {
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
    QCOMPARE(degerlerKomutu({QStringLiteral("--girdi"), duz.fileName(), QStringLiteral("--cikti"), degerler_}), 0);
    QCOMPARE(kur(), 0);
  }

  void cleanupTestCase() {
    if (degerler_.isEmpty())
      return;
    Connection db(QStringLiteral("temizlik"));
    db.configure(ayar(QStringLiteral("postgres"), ortam("B2B_TEST_PG_USER", "postgres")));
    db.open();
    Statement(db, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(veritabani_)).execute();
    Statement(db, QStringLiteral("DROP ROLE IF EXISTS %1").arg(istasyon_)).execute();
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
    QCOMPARE(yoneticiyeSor(QStringLiteral("SELECT rolcanlogin AS deger FROM pg_roles WHERE rolname = '%1'").arg(sahip_))
                 .toBool(),
             false);
    QCOMPARE(yoneticiyeSor(QStringLiteral("SELECT rolcanlogin AND NOT rolsuper AND NOT rolcreatedb AND NOT "
                                          "rolcreaterole AS deger FROM pg_roles WHERE rolname = '%1'")
                               .arg(istasyon_))
                 .toBool(),
             true);
    QVERIFY(
        yoneticiyeSor(QStringLiteral("SELECT rolpassword AS deger FROM pg_authid WHERE rolname = '%1'").arg(istasyon_))
            .toString()
            .startsWith(QLatin1String("SCRAM-SHA-256$")));
    QVERIFY(yoneticiyeSor(QStringLiteral("SELECT COUNT(*) AS deger FROM tb_stoksabit")).toInt() == 120);
  }

  void ikinciKurulumYerindeGunceller() {
    const QString sayim = QStringLiteral("SELECT (SELECT COUNT(*) FROM tb_stoksabit) || '/' || (SELECT COUNT(*) "
                                         "FROM tb_sepet) || '/' || (SELECT COUNT(*) FROM tb_siparis) AS deger");
    {
      Connection db(QStringLiteral("istasyon"));
      db.configure(ayar(veritabani_, istasyon_));
      db.open();
      Statement(db, QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, kayit_id) "
                                   "SELECT 'BAYI03', MIN(stok_kodu), 1, 'BAYI03' FROM tb_stoksabit"))
          .execute();
    }
    const QString once = yoneticiyeSor(sayim).toString();
    QCOMPARE(kur(), 0);
    QCOMPARE(yoneticiyeSor(sayim).toString(), once);
    QCOMPARE(yoneticiyeSor(QStringLiteral("SELECT COUNT(*) AS deger FROM tb_sepet WHERE cari_kodu = 'BAYI03'")).toInt(),
             1);
  }

  // The workstation as the installer leaves it: its settings name the server, and the
  // program reaches the database with the build's login.
  void istasyonAyarlariylaBaglanir() {
    QTemporaryDir kurulum;
    QCOMPARE(ayarlarKomutu({QStringLiteral("--degerler"), degerler_, QStringLiteral("--klasor"), kurulum.path(),
                            QStringLiteral("--giris-sekli"), QStringLiteral("1"), QStringLiteral("--terminal"),
                            QStringLiteral("1"), QStringLiteral("--host-local"), ortam("B2B_TEST_PG_HOST", "127.0.0.1"),
                            QStringLiteral("--port"), ortam("B2B_TEST_PG_PORT", "5432"), QStringLiteral("--motor"),
                            QStringLiteral("postgres"), QStringLiteral("--veritabani"), veritabani_}),
             0);
    TProperties ayarlar(YerlesikDegerler::Oku(degerler_), kurulum.path());
    ayarlar.setLocalConnection(true);
    Connection db(QStringLiteral("program"));
    db.configure(SirketBaglantiAyarlari(ayarlar, QStringLiteral("BAYI01")));
    db.open();
    QCOMPARE(Statement(db, QStringLiteral("SELECT current_user AS rol")).open().first().text(QStringLiteral("rol")),
             istasyon_);
    // The demo dealer's first workstation, with the digest the login window sends.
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
    QCOMPARE(giris.first().integer(QStringLiteral("SONUC")), 0);
  }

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
