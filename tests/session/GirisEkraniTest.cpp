/*
 * Drives the login dialog TfrmGirisEkrani in a real test installation. Ortam wires the dialog to a
 * TGiris, to a ScriptedDialogs that records messages, and to callbacks that note the loaded
 * customer code and the program's end. Tests type into the named line edits and call done in place
 * of the buttons. Outcomes are read from the dialog's visibility, the session flags, the recorded
 * messages and the Giris section of the settings file.
 */
#include "config/Ayarlar.h"
#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "session/BaglantiAyarlari.h"
#include "session/Giris.h"
#include "session/SifreKasasi.h"
#include "session/TProgramUser.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TfrmPreloader.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKurulumu.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

class GirisEkraniTest : public QObject {
  Q_OBJECT

  struct Ortam {
    // Members are built in declaration order, so every object named in the GirisBaglami already
    // exists when pencere is built last. The empty braces leave one context field at its default.
    explicit Ortam(int girisSekli = 1)
        : kurulum(girisSekli), ayarlar(kurulum.yerlesik(), kurulum.klasor()), giris(veri, ayarlar, kullanici),
          pencere(GirisBaglami{ayarlar,
                               kullanici,
                               bayraklar,
                               giris,
                               dialogs,
                               bekleme,
                               {},
                               [this](const QString &kod) { yuklenenMusteri = kod; },
                               [this] { bitirildi = true; }}) {}
    TestKurulumu kurulum;
    TProperties ayarlar;
    TDataListeModul veri;
    TProgramUser kullanici;
    OturumBayraklari bayraklar;
    TGiris giris;
    ScriptedDialogs dialogs;
    TfrmPreloader bekleme;
    QString yuklenenMusteri;
    bool bitirildi = false;
    TfrmGirisEkrani pencere;

    void yaz(const QString &kod, const QString &sifre) {
      pencere.findChild<QLineEdit *>(QStringLiteral("edtKullaniciKodu"))->setText(kod);
      pencere.findChild<QLineEdit *>(QStringLiteral("edtKullaniciSifre"))->setText(sifre);
    }
    // A missing key reads as <yok>, so an empty string here means the key was written with an
    // empty value.
    QString ini(const QString &anahtar) {
      return IniOku(kurulum.klasor(), AyarDosyasi, QStringLiteral("Giris"), anahtar, QStringLiteral("<yok>"));
    }
  };

private Q_SLOTS:
  void yanlisSifreyleAcikKalirDogruylaKapanir() {
    Ortam o;
    o.pencere.show();
    o.yaz(QStringLiteral("BAYI01"), QStringLiteral("yanlis"));
    // done(Accepted) stands for pressing Giriş. A wrong password keeps the dialog open and records
    // one message, with neither a login nor the program's end.
    o.pencere.done(QDialog::Accepted);
    QVERIFY(o.pencere.isVisible());
    QCOMPARE(o.dialogs.messages.value(0), qMakePair(QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."), 1));
    QVERIFY(!o.bayraklar.girisYapildi && !o.bitirildi);

    // The password is corrected and "Giriş" pressed again, without a restart.
    o.yaz(QStringLiteral("BAYI01"), QStringLiteral("demo1"));
    o.pencere.done(QDialog::Accepted);
    QVERIFY(!o.pencere.isVisible());
    QVERIFY(o.bayraklar.girisYapildi && !o.bayraklar.sifreDegisimiZorunlu && !o.bitirildi);
    QCOMPARE(o.kullanici.KullaniciKodu, QStringLiteral("BAYI01"));
    QCOMPARE(o.yuklenenMusteri, QStringLiteral("BAYI01"));
    QCOMPARE(o.ini(QStringLiteral("bayi_kodu")), QStringLiteral("BAYI01"));
  }

  void ilkSifreDegisimZorunlulugunuKurar() {
    Ortam o;
    o.pencere.show();
    o.yaz(QStringLiteral("BAYI02"), QStringLiteral("zqv"));
    o.pencere.done(QDialog::Accepted);
    QVERIFY(o.bayraklar.girisYapildi && o.bayraklar.sifreDegisimiZorunlu);
  }

  void olumculSonuclarProgramiBitirir() {
    Ortam o;
    o.pencere.show();
    o.yaz(QStringLiteral("BAYI03"), QStringLiteral("1234"));
    o.pencere.done(QDialog::Accepted);
    // BAYI03's result is one that cannot be retried, so the dialog closes and the finish callback
    // runs instead of a login.
    QVERIFY(!o.pencere.isVisible() && o.bitirildi && !o.bayraklar.girisYapildi);
    QCOMPARE(o.dialogs.messages.value(0).first,
             QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın"));
  }

  // A workstation whose embedded database is missing says so, with the file, as soon as
  // the login window comes up, and the program ends before anyone logs in.
  void veritabaniYoksaGiristenOnceSoyler() {
    Ortam o;
    // Nothing is reported missing before the rename, which shows that the failure below comes from
    // the rename alone.
    const QString dosya = EksikVeritabaniDosyasi(o.ayarlar);
    QVERIFY(dosya.isEmpty());
    QVERIFY(QFile::rename(o.kurulum.veritabani(), o.kurulum.veritabani() + QStringLiteral(".yedek")));
    o.pencere.show();
    // QTRY_VERIFY lets the event loop run until the finish callback has fired.
    QTRY_VERIFY(o.bitirildi);
    QVERIFY(!o.pencere.isVisible() && !o.bayraklar.girisYapildi);
    QCOMPARE(o.dialogs.messages.size(), 1);
    QCOMPARE(o.dialogs.messages.first().first,
             VeritabaniYokMesaji.arg(QDir::toNativeSeparators(o.kurulum.veritabani())));
  }

  void hatirlananlarDosyayaSifreDegil() {
    Ortam o(0);
    o.pencere.show();
    QVERIFY(o.pencere.findChild<QCheckBox *>(QStringLiteral("chkLocal"))->isVisible());
    o.pencere.findChild<QCheckBox *>(QStringLiteral("chkLocal"))->setChecked(true);
    o.pencere.findChild<QCheckBox *>(QStringLiteral("chkSifre"))->setChecked(false);
    o.yaz(QStringLiteral("PLS01"), QStringLiteral("plasiyer1"));
    o.pencere.done(QDialog::Rejected);
    QVERIFY(o.bitirildi);
    // The choices are written even on Rejected: local as -1 for ticked, PassChk as 0, and Pass as
    // an empty value rather than left absent.
    QCOMPARE(o.ini(QStringLiteral("local")), QStringLiteral("-1"));
    QCOMPARE(o.ini(QStringLiteral("PassChk")), QStringLiteral("0"));
    QCOMPARE(o.ini(QStringLiteral("Pass")), QString());
    QVERIFY(o.ayarlar.LocalConnection());
  }

  // Without a credential store the tick cannot be kept: said once, then left unticked.
  void kasasizBilgisayardaSifreHatirlanmaz() {
    // A probe save tells whether a store answers. If it does, the probe entry is removed and the
    // test is skipped, because this case needs a store that refuses.
    if (SifreyiSakla(QStringLiteral("b2b-kasa-yoklamasi"), QStringLiteral("x"))) {
      SifreyiSil(QStringLiteral("b2b-kasa-yoklamasi"));
      QSKIP("A credential store answers on this machine.");
    }
    Ortam o;
    IniYaz(o.kurulum.klasor(), AyarDosyasi, QStringLiteral("Giris"), QStringLiteral("PassChk"), QStringLiteral("-1"));
    o.pencere.show();
    auto *hatirla = o.pencere.findChild<QCheckBox *>(QStringLiteral("chkSifre"));
    // Ticked at the last closing, but there is no password to fill in.
    QVERIFY(!hatirla->isChecked());

    hatirla->setChecked(true);
    o.yaz(QStringLiteral("BAYI01"), QStringLiteral("demo1"));
    o.pencere.done(QDialog::Accepted);
    QVERIFY(o.bayraklar.girisYapildi);
    // The refusal is reported exactly once, as SifreHatirlanamazMesaji with Dikkat, and the file
    // then holds PassChk 0 and an empty Pass.
    QCOMPARE(o.dialogs.messages, (QList<QPair<QString, int>>{{SifreHatirlanamazMesaji, Dikkat}}));
    QCOMPARE(o.ini(QStringLiteral("PassChk")), QStringLiteral("0"));
    QCOMPARE(o.ini(QStringLiteral("Pass")), QString());
  }

  void musteriIstasyonundaLocalGizli() {
    // Login mode 1 hides the local-connection box that mode 0 shows.
    Ortam o(1);
    o.pencere.show();
    QVERIFY(!o.pencere.findChild<QCheckBox *>(QStringLiteral("chkLocal"))->isVisible());
  }
};

QTEST_MAIN(GirisEkraniTest)
#include "GirisEkraniTest.moc"
