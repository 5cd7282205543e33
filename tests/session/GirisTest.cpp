/*
 * Tests TGiris::KullaniciGirisTest, which checks a code and password for a login mode, fills a
 * TProgramUser and returns a result code. The codes are 0 on success, 7 for any wrong credentials,
 * 2 for a closed account or an undefined terminal, and 8 when the login procedure returns no row;
 * a bad database file throws VeritabaniHatasi. Each attempt uses a fresh TGiris, so only the
 * shared TProgramUser carries over between tries.
 */
#include "session/Giris.h"
#include "config/TProperties.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKurulumu.h"

#include <QFile>
#include <QTest>

class GirisTest : public QObject {
  Q_OBJECT

private:
  struct Ortam {
    explicit Ortam(int girisSekli = 1, int terminal = 1)
        : kurulum(girisSekli, terminal), ayarlar(kurulum.yerlesik(), kurulum.klasor()) {
      // The installation and the user get the same terminal number. The cases below show that
      // passwords are tied to the terminal: demo3 works on terminal 3 and demo1 fails on terminal
      // 2.
      kullanici.TerninalNo = terminal;
    }
    TestKurulumu kurulum;
    TProperties ayarlar;
    TDataListeModul veri;
    TProgramUser kullanici;
    int dene(const QString &kod, const QString &sifre, int girisSekli) {
      return TGiris(veri, ayarlar, kullanici).KullaniciGirisTest(kod, sifre, girisSekli);
    }
  };

private Q_SLOTS:
  void musteriGirisi_data() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<int>("beklenen");
    QTest::addColumn<QString>("durum");
    QTest::newRow("doğru şifre") << "BAYI01" << "demo1" << 1 << 0 << "A";
    QTest::newRow("küçük harfle kod") << "bayi01" << "demo1" << 1 << 0 << "A";
    QTest::newRow("her terminalin kendi şifresi") << "BAYI01" << "demo3" << 3 << 0 << "A";
    // 7 comes back alike for a wrong password, an unknown code, another terminal's password, an
    // empty password and a salesperson code on a customer station, so the answer never says which
    // part was wrong.
    QTest::newRow("başka terminalin şifresi") << "BAYI01" << "demo1" << 2 << 7 << "";
    QTest::newRow("yanlış şifre") << "BAYI01" << "yanlis" << 1 << 7 << "";
    QTest::newRow("bilinmeyen kod da yanlış şifre der") << "YOK99" << "demo1" << 1 << 7 << "";
    QTest::newRow("boş şifre de özetlenip sorulur") << "BAYI01" << "" << 1 << 7 << "";
    QTest::newRow("kapalı hesap") << "BAYI03" << "1234" << 1 << 2 << "A";
    // This case and the closed account both answer 2, but only the closed account sets Durumu,
    // since its password was right.
    QTest::newRow("terminal numarası tanımsız") << "BAYI01" << "demo1" << 6 << 2 << "";
    QTest::newRow("plasiyer kodu müşteri istasyonunda") << "PLS01" << "plasiyer1" << 1 << 7 << "";
  }

  void musteriGirisi() {
    QFETCH(QString, kod);
    QFETCH(QString, sifre);
    QFETCH(int, terminal);
    QFETCH(int, beklenen);
    QFETCH(QString, durum);
    Ortam o(1, terminal);
    QCOMPARE(o.dene(kod, sifre, 1), beklenen);
    // Whatever the result, a customer login leaves type 0, no salesperson mark and no salesperson
    // code.
    QCOMPARE(o.kullanici.KullaniciTipi, 0);
    QCOMPARE(o.kullanici.Plasiyermi, QStringLiteral("H"));
    QVERIFY(o.kullanici.PlasiyerKodu.isEmpty());
    // The customer's status is only told to whoever knows the password.
    QCOMPARE(o.kullanici.Durumu, durum);
  }

  void plasiyerGirisi() {
    Ortam o(0, 3);
    QCOMPARE(o.dene(QStringLiteral("PLS01"), QStringLiteral("plasiyer1"), 0), 0);
    QCOMPARE(o.kullanici.Plasiyermi, QStringLiteral("E"));
    QCOMPARE(o.kullanici.PlasiyerKodu, QStringLiteral("PLS01"));
    // A salesperson login from terminal 3 sets TerninalNo to 1 and builds the customer restriction
    // clause from CariPlasiyerKodu.
    QCOMPARE(o.kullanici.TerninalNo, 1);
    QCOMPARE(o.kullanici.KullaniciTipi, 1);
    QCOMPARE(o.kullanici.CariPlasiyerKodu, QStringLiteral("P01"));
    QCOMPARE(o.kullanici.PlasiyerCariKisit, QStringList{QStringLiteral(" and plasiyer_kodu='P01'")});
    // The ERP's user and password reach only the office, who posts into the ERP.
    QVERIFY(o.kullanici.TicarisetUser.isEmpty() && o.kullanici.TicarisetPassword.isEmpty());
    // The embedded database is the workstation's own: the login opens no session there.
    QVERIFY(o.kullanici.OturumAnahtari.isEmpty());

    QCOMPARE(o.dene(QStringLiteral("MERKEZ"), QStringLiteral("merkez"), 0), 0);
    QCOMPARE(o.kullanici.KullaniciTipi, 2);
    QCOMPARE(o.kullanici.TicarisetUser, QStringLiteral("NETSIS"));
    QCOMPARE(o.kullanici.TicarisetPassword, QStringLiteral("erp123"));
    // The same user object is reused, so this failed MERKEZ try right after a success must clear
    // the ERP user; a wrong password never keeps the earlier login's ERP credentials.
    QCOMPARE(o.dene(QStringLiteral("MERKEZ"), QStringLiteral("yanlis"), 0), 7);
    QVERIFY(o.kullanici.TicarisetUser.isEmpty());
    QCOMPARE(o.dene(QStringLiteral("ESKI"), QStringLiteral("eski"), 0), 2);
    QCOMPARE(o.dene(QStringLiteral("BAYI01"), QStringLiteral("demo1"), 0), 7);
  }

  void baglantiSonuclari() {
    Ortam o;
    QCOMPARE(o.dene(QStringLiteral("BAYI01"), QStringLiteral("demo1"), 1), 0);
    // The procedure of a distributor may answer with no row at all.
    Statement(o.veri.dbSirket, QStringLiteral("update sema_prosedur set metin=:metin where ad='ap_LoginKontrol'"))
        .text(QStringLiteral("metin"),
              QStringLiteral(
                  "-- PARAMS: GIRISKODU, PASS, TERMINALNO, ISPLASIYER, ISKONTROL\nSELECT 0 AS SONUC WHERE 1=0"))
        .execute();
    QCOMPARE(o.dene(QStringLiteral("BAYI01"), QStringLiteral("demo1"), 1), 8);

    // The embedded database's own file problems are no network problem: the error says
    // what is wrong and what to do.
    auto hata = [&] {
      try {
        o.dene(QStringLiteral("BAYI01"), QStringLiteral("demo1"), 1);
      } catch (const VeritabaniHatasi &e) {
        return e.mesaj();
      }
      return QString();
    };
    QFile dosya(o.kurulum.veritabani());
    // The file is first truncated to zero bytes, then filled with 4096 bytes that are no database,
    // then removed. Each state has its own message prefix.
    QVERIFY(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dosya.close();
    QVERIFY2(hata().startsWith(QStringLiteral("Veritabanı boş")), qPrintable(hata()));
    QVERIFY(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dosya.write(QByteArray(4096, 'x'));
    dosya.close();
    QVERIFY2(hata().startsWith(QStringLiteral("Veritabanı dosyası bozuk")), qPrintable(hata()));

    QVERIFY(QFile::remove(o.kurulum.veritabani()));
    QVERIFY2(hata().startsWith(QStringLiteral("Veritabanı dosyası bulunamadı")), qPrintable(hata()));
  }

  void sonucMesajlari() {
    QCOMPARE(GirisSonucMesaji(7), QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."));
    QCOMPARE(GirisSonucMesaji(8), QStringLiteral("Terminal Ayarları bulunamadı..."));
    QVERIFY(GirisSonucMesaji(0).isEmpty());
    QVERIFY(GirisSonucMesaji(5).isEmpty());
    QVERIFY(GirisTekrarDenenebilir(1) && GirisTekrarDenenebilir(7));
    QVERIFY(!GirisTekrarDenenebilir(2) && !GirisTekrarDenenebilir(3) && !GirisTekrarDenenebilir(8));
  }

  void baglantiKontrolu() {
    Ortam o;
    QCOMPARE(o.dene(QStringLiteral("BAYI01"), QStringLiteral("demo1"), 1), 0);
    ScriptedDialogs dialogs;
    bool bitti = false;
    TGiris giris(o.veri, o.ayarlar, o.kullanici);
    // With the file present, BaglantiKontrol returns true without calling the finish callback.
    // Once the file is removed, the same object returns false, calls the callback and shows the
    // missing-file message.
    QVERIFY(giris.BaglantiKontrol(dialogs, [&] { bitti = true; }));
    QVERIFY(o.veri.dbSirket.isOpen() && !bitti);

    QVERIFY(QFile::remove(o.kurulum.veritabani()));
    QVERIFY(!giris.BaglantiKontrol(dialogs, [&] { bitti = true; }));
    QVERIFY(bitti);
    QVERIFY(dialogs.messages.value(0).first.startsWith(QStringLiteral("Veritabanı dosyası bulunamadı")));
  }
};

QTEST_MAIN(GirisTest)
#include "GirisTest.moc"
