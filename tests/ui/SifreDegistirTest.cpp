/*
 * Tests SifreDegistir, which checks a password change given as old, new and repeated password and
 * writes the new digest to the user's record, and the TfrmUserPasswordChange window built on it.
 * Each case opens the demo installation through Ortam, takes a snapshot of every stored digest,
 * runs Tamam, then compares the messages that ScriptedDialogs collected and the digests left
 * afterwards. Tamam returns the box to focus when it refuses a change and nullopt when the change
 * succeeds. The constructor's last flag makes the change forced, and Zorunlu stays true until a
 * change succeeds.
 */
#include "session/SifreDegistir.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "session/GirisYardimcilari.h"
#include "session/TProgramUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKullanicisi.h"
#include "support/TestKurulumu.h"
#include "ui/TfrmUserPasswordChange.h"

#include <QColor>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

using Mesajlar = QList<QPair<QString, int>>;

namespace {

// These texts are compared exactly, punctuation included.
const QString SifreBos = QStringLiteral("Şifre Boş Bırakılamaz");
const QString Degisti = QStringLiteral("Şifreniz başarıyla değiştirildi....");
const QString EskiYanlis = QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz...");
const QString IlkSifreZorunlu = QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");

// The demo installation with the company database open.
struct Ortam {
  // The connection is created by name as a member and is only pointed at the installation's
  // database file here, then opened.
  Ortam() {
    ConnectionSettings ayar;
    ayar.databaseFile = kurulum.veritabani();
    db.configure(ayar);
    db.open();
  }

  // Every stored password digest: the five terminals of two customers and all salesmen.
  QStringList ozetler() {
    QStringList hepsi;
    // The order is fixed: indices 0 to 4 are BAYI01's terminals 1 to 5, indices 5 to 9 are
    // BAYI02's, and the salesmen follow, sorted by login code, so tests can refer to entries by
    // index.
    for (const QString &kod : {QStringLiteral("BAYI01"), QStringLiteral("BAYI02")})
      for (int t = 1; t <= 5; ++t)
        hepsi << musteriOzeti(kod, t);
    const ResultSet p =
        Statement(db, QStringLiteral("select sifre from tb_plasiyer order by plasiyer_giris_kodu")).open();
    for (int i = 0; i < p.size(); ++i)
      hepsi << p.row(i).text(QStringLiteral("sifre"));
    return hepsi;
  }
  QString musteriOzeti(const QString &kod, int terminal) {
    // The column name is built from the terminal number, so terminal 2 reads sifre2; first() takes
    // the customer's row.
    return Statement(db, QStringLiteral("select sifre%1 from tb_carisabit where cari_kod=:kod").arg(terminal))
        .text(QStringLiteral("kod"), kod)
        .open()
        .first()
        .text(QStringLiteral("sifre%1").arg(terminal));
  }
  QString plasiyerOzeti(const QString &kod) {
    return Statement(db, QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:kod"))
        .text(QStringLiteral("kod"), kod)
        .open()
        .first()
        .text(QStringLiteral("sifre"));
  }

  TestKurulumu kurulum;
  Connection db{QStringLiteral("sifredegistir")};
  ScriptedDialogs dialogs;
};

} // namespace

// Registering the enum lets it serve as a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(SifreKutusu)

class SifreDegistirTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void reddedilenDegisiklik_data() {
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("eski");
    QTest::addColumn<QString>("yeni");
    QTest::addColumn<QString>("tekrar");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<SifreKutusu>("kutu");
    // Terminal 6 has no password column: reading the record would throw, so these rows
    // also show that the entries are checked before the database is asked.
    QTest::newRow("eski boş") << 6 << "" << "" << "" << SifreBos << SifreKutusu::EskiSifre;
    QTest::newRow("yeni boş") << 6 << "demo1" << "" << "x" << SifreBos << SifreKutusu::YeniSifre;
    QTest::newRow("tekrar boş") << 6 << "demo1" << "yeni" << "" << SifreBos << SifreKutusu::SifreTekrari;
    QTest::newRow("tekrar farklı") << 6 << "demo1" << "yeni" << "Yeni" << "Şifreler Uyuşmuyor...."
                                   << SifreKutusu::SifreTekrari;
    // All three entries are the same, and the refusal is about reuse rather than about the wrong
    // old password, so this check comes before the old password is verified.
    QTest::newRow("eskisiyle aynı, eski yanlış olsa da")
        << 6 << "yanlis" << "yanlis" << "yanlis" << "Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."
        << SifreKutusu::YeniSifre;
    // Terminal 1 with a wrong old password gets as far as the stored digest and is refused there.
    QTest::newRow("eski şifre yanlış") << 1 << "demo2" << "yeni" << "yeni" << EskiYanlis << SifreKutusu::EskiSifre;
    // Cyrillic letters are refused in the new password even though the old password is right.
    QTest::newRow("kod sayfasında olmayan harfler")
        << 1 << "demo1" << "пароль" << "пароль"
        << "Yeni şifrede kullanılamayan karakterler var. Şifrede yalnızca Türkçe ve Latin harfler, rakamlar ve "
           "klavyedeki işaretler kullanılabilir."
        << SifreKutusu::YeniSifre;
  }
  void reddedilenDegisiklik() {
    QFETCH(int, terminal);
    QFETCH(QString, eski);
    QFETCH(QString, yeni);
    QFETCH(QString, tekrar);
    QFETCH(QString, mesaj);
    QFETCH(SifreKutusu, kutu);
    Ortam o;
    const QStringList once = o.ozetler();
    const TProgramUser k = TestKullanicisi::Musteri().terminal(terminal);
    SifreDegistir islem(o.db, k, o.dialogs, true);
    // A refusal returns the box to focus, shows exactly one Dikkat message and writes nothing.
    QCOMPARE(islem.Tamam(eski, yeni, tekrar), std::optional<SifreKutusu>(kutu));
    QCOMPARE(o.dialogs.messages, (Mesajlar{{mesaj, Dikkat}}));
    QCOMPARE(o.ozetler(), once);
    // A refused change leaves the forced state on.
    QVERIFY(islem.Zorunlu());
  }

  void musteriKaydindaDegisir_data() {
    QTest::addColumn<int>("tipi");
    QTest::newRow("müşteri") << 0;
    QTest::newRow("tip 3") << 3;
    QTest::newRow("tip 4") << 4;
  }
  // Only the column of the user's own terminal changes, in the current customer's record.
  void musteriKaydindaDegisir() {
    QFETCH(int, tipi);
    Ortam o;
    // The customer user gets terminal 3 directly, while the users of types 3 and 4 get it by hand.
    // The expectation shows that their change also lands in BAYI01's record.
    TProgramUser k =
        tipi == 0 ? TestKullanicisi::Musteri().terminal(3) : TestKullanicisi::Plasiyer(QStringLiteral("PLS01"), tipi);
    k.TerninalNo = 3;
    QStringList beklenen = o.ozetler();
    // Index 2 is BAYI01's terminal 3, the only digest expected to change.
    beklenen[2] = SifreMD5(QStringLiteral("yeni3"));
    SifreDegistir islem(o.db, k, o.dialogs, true);
    // Success returns nullopt, shows one Bilgi message and ends the forced state.
    QCOMPARE(islem.Tamam(QStringLiteral("demo3"), QStringLiteral("yeni3"), QStringLiteral("yeni3")), std::nullopt);
    QCOMPARE(o.dialogs.messages, (Mesajlar{{Degisti, Bilgi}}));
    QCOMPARE(o.ozetler(), beklenen);
    QVERIFY(!islem.Zorunlu());
  }

  void plasiyerKaydindaDegisir_data() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<int>("tipi");
    QTest::newRow("plasiyer") << "PLS01" << "plasiyer1" << 1;
    QTest::newRow("merkez kullanıcısı") << "MERKEZ" << "merkez" << 2;
    QTest::newRow("bilinmeyen tip") << "PLS02" << "plasiyer2" << 7;
  }
  // Keyed by the login code; the customer he works for keeps his passwords.
  void plasiyerKaydindaDegisir() {
    QFETCH(QString, kod);
    QFETCH(QString, sifre);
    QFETCH(int, tipi);
    Ortam o;
    const QStringList once = o.ozetler();
    const TProgramUser kullanici = TestKullanicisi::Plasiyer(kod, tipi);
    SifreDegistir islem(o.db, kullanici, o.dialogs, false);
    // Each row uses the user's current password; the last row shows that the unknown type 7 is
    // still written to the salesman record.
    QCOMPARE(islem.Tamam(sifre, QStringLiteral("yeni"), QStringLiteral("yeni")), std::nullopt);
    QCOMPARE(o.dialogs.messages, (Mesajlar{{Degisti, Bilgi}}));
    QCOMPARE(o.plasiyerOzeti(kod), SifreMD5(QStringLiteral("yeni")));
    const QStringList sonra = o.ozetler();
    // The first ten digests belong to the customers and must not change, and the new digest must
    // appear exactly once, in the salesman's own row.
    QCOMPARE(sonra.mid(0, 10), once.mid(0, 10));
    QCOMPARE(std::count(sonra.cbegin(), sonra.cend(), SifreMD5(QStringLiteral("yeni"))), 1);
  }

  void kucukHarfliOzetTutmaz() {
    Ortam o;
    // BAYI01's terminal 1 digest is stored in lower case, and the correct old password is then
    // refused, so digests are compared with regard to case.
    Statement(o.db, QStringLiteral("update tb_carisabit set sifre1=:ozet where cari_kod='BAYI01'"))
        .text(QStringLiteral("ozet"), SifreMD5(QStringLiteral("demo1")).toLower())
        .execute();
    const QStringList once = o.ozetler();
    const TProgramUser k = TestKullanicisi::Musteri();
    SifreDegistir islem(o.db, k, o.dialogs, false);
    QCOMPARE(islem.Tamam(QStringLiteral("demo1"), QStringLiteral("yeni"), QStringLiteral("yeni")),
             std::optional<SifreKutusu>(SifreKutusu::EskiSifre));
    QCOMPARE(o.dialogs.messages, (Mesajlar{{EskiYanlis, Dikkat}}));
    QCOMPARE(o.ozetler(), once);
  }

  void okunamayanKayitHataVerir_data() {
    QTest::addColumn<QString>("cari");
    QTest::addColumn<int>("terminal");
    // An out-of-range terminal or a customer with no record makes Tamam throw ProgramHatasi, with
    // no message shown and nothing written.
    QTest::newRow("terminal 6") << "BAYI01" << 6;
    QTest::newRow("terminal 0") << "BAYI01" << 0;
    QTest::newRow("kaydı olmayan müşteri") << "YOK99" << 1;
  }
  void okunamayanKayitHataVerir() {
    QFETCH(QString, cari);
    QFETCH(int, terminal);
    Ortam o;
    const QStringList once = o.ozetler();
    const TProgramUser k = TestKullanicisi::Musteri(cari).terminal(terminal);
    SifreDegistir islem(o.db, k, o.dialogs, false);
    QVERIFY_THROWS_EXCEPTION(ProgramHatasi,
                             islem.Tamam(QStringLiteral("demo1"), QStringLiteral("yeni"), QStringLiteral("yeni")));
    QVERIFY(o.dialogs.messages.isEmpty());
    QCOMPARE(o.ozetler(), once);
  }

  void pencere() {
    Ortam o;
    const TProgramUser k = TestKullanicisi::Musteri();
    SifreDegistir islem(o.db, k, o.dialogs, false);
    // The colour passed in becomes the window background.
    TfrmUserPasswordChange w(islem, QColor(0xF4, 0xF0, 0xEA));
    QCOMPARE(w.windowTitle(), QStringLiteral("Şifre Değiştirme"));
    QVERIFY(w.windowFlags().testFlag(Qt::Tool));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0xF4, 0xF0, 0xEA));
    auto *eski = w.findChild<QLineEdit *>(QStringLiteral("edtOldPassword"));
    auto *yeni = w.findChild<QLineEdit *>(QStringLiteral("edtNewPassword"));
    auto *tekrar = w.findChild<QLineEdit *>(QStringLiteral("edtConfirmPassword"));
    QVERIFY(eski && yeni && tekrar);
    // Only the new and repeated boxes hide their text; the old password is shown as typed.
    QCOMPARE(eski->echoMode(), QLineEdit::Normal);
    QCOMPARE(yeni->echoMode(), QLineEdit::Password);
    tekrar->setText(QStringLiteral("abc"));
    // Three characters show as three asterisks.
    QCOMPARE(tekrar->displayText(), QStringLiteral("***"));
    tekrar->clear();

    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.focusWidget(), eski);
    // Return in a box moves on to the next box instead of submitting, so the window stays open.
    QTest::keyClick(eski, Qt::Key_Return);
    QCOMPARE(w.focusWidget(), yeni);
    QVERIFY(w.isVisible());

    // A refused change sends the focus to the box the check names.
    eski->setText(QStringLiteral("demo1"));
    yeni->setText(QStringLiteral("yeni"));
    // yenı uses the dotless ı, so it differs from yeni and the check names the repeat box.
    tekrar->setText(QStringLiteral("yenı"));
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnTamam")), Qt::LeftButton);
    QCOMPARE(w.focusWidget(), tekrar);
    QVERIFY(w.isVisible());

    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnIptal")), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));
    // Only the mismatch message was shown; the earlier Return on an empty box produced none.
    QCOMPARE(o.dialogs.messages, (Mesajlar{{QStringLiteral("Şifreler Uyuşmuyor...."), Dikkat}}));
  }

  // In forced mode no way of closing works until the password has been changed.
  void zorunluPencere() {
    Ortam o;
    const TProgramUser k = TestKullanicisi::Musteri().terminal(2);
    SifreDegistir islem(o.db, k, o.dialogs, true);
    TfrmUserPasswordChange w(islem, QColor(Qt::white));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Iptal, Escape and close each refuse, and each shows the forced-change warning once, giving
    // three messages.
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnIptal")), Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(o.dialogs.messages, (Mesajlar(3, {IlkSifreZorunlu, Dikkat})));
    QVERIFY(w.Zorunlu());

    o.dialogs.messages.clear();
    w.findChild<QLineEdit *>(QStringLiteral("edtOldPassword"))->setText(QStringLiteral("demo2"));
    w.findChild<QLineEdit *>(QStringLiteral("edtNewPassword"))->setText(QStringLiteral("yeni2"));
    w.findChild<QLineEdit *>(QStringLiteral("edtConfirmPassword"))->setText(QStringLiteral("yeni2"));
    // demo2 is terminal 2's password, so the change succeeds, accepts and closes the window, and
    // ends the forced state.
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnTamam")), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(!w.Zorunlu());
    QCOMPARE(o.dialogs.messages, (Mesajlar{{Degisti, Bilgi}}));
    // The new digest lands in BAYI01's sifre2 column.
    QCOMPARE(o.musteriOzeti(QStringLiteral("BAYI01"), 2), SifreMD5(QStringLiteral("yeni2")));
  }
};

QTEST_MAIN(SifreDegistirTest)
#include "SifreDegistirTest.moc"
