/*
 * Drives the real TfrmListeMain start-up end to end, with every modal dialog answered by scripted
 * callbacks. Ortam builds a TestKurulumu for the given mode and hands the window its settings. It
 * also passes the ScriptedDialogs that record messages and questions, and a finish callback that
 * sets bitirildi. The answers for the login and the customer lookup are queued with modalCevapla
 * before baslat() runs, so they are in place when those dialogs open. Each test then checks
 * visible widgets, the logged-in user, database rows and the recorded dialog traffic.
 */
#include "app/TfrmListeMain.h"
#include "catalogue/TAramaModeli.h"
#include "catalogue/TfrmArama.h"
#include "db/Statement.h"
#include "messages/TBannerSeridi.h"
#include "messages/TKayanYazi.h"
#include "messages/TfrmBildirim.h"
#include "session/TfrmGirisEkrani.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKurulumu.h"
#include "ui/TBaseRehberForm.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// Start-up of the real main window on the offscreen platform, the login answered as a
// user would type it.
class BaslangicTest : public QObject {
  Q_OBJECT

  struct Ortam {
    // The window is built at once so the toolbar can be checked without logging in; start-up only
    // happens through baslat() in girisYap.
    explicit Ortam(int girisSekli) : kurulum(girisSekli) {
      pencere = std::make_unique<TfrmListeMain>(
          AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [this] { bitirildi = true; }});
    }
    // Types into the login window once it is up; nullptr for the code cancels it.
    void girisYap(const char *kod, const char *sifre) {
      // The answer is queued before baslat(), so it waits for the login dialog; done(Rejected)
      // stands for the user pressing cancel.
      modalCevapla<TfrmGirisEkrani>([kod, sifre](TfrmGirisEkrani *giris) {
        if (!kod) {
          giris->done(QDialog::Rejected);
          return;
        }
        giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciKodu"))->setText(QString::fromUtf8(kod));
        giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciSifre"))->setText(QString::fromUtf8(sifre));
        giris->done(QDialog::Accepted);
      });
      pencere->baslat();
    }
    // Answers the salesman's customer lookup that follows the login: searches the code
    // and takes the first row, or closes the lookup without a choice.
    void cariSec(const char *kod) {
      // This only queues the answer; the lookup itself opens during the following girisYap, so
      // tests call cariSec first.
      modalCevapla<TBaseRehberForm>([kod](TBaseRehberForm *rehber) {
        if (!kod) {
          rehber->reject();
          return;
        }
        rehber->findChild<QLineEdit *>(QStringLiteral("cari_kod"))->setText(QString::fromUtf8(kod));
        rehber->Bul();
        rehber->Sec();
      });
    }
    // The button is found by its visible text; a missing button counts as not shown.
    bool dugmeGorunur(const QString &baslik) {
      for (QToolButton *d : pencere->findChildren<QToolButton *>())
        if (d->text() == baslik)
          return d->isVisible();
      return false;
    }

    // Declared before pencere, so it is built first and destroyed last, and it outlives the window
    // built from it.
    TestKurulumu kurulum;
    ScriptedDialogs dialogs;
    bool bitirildi = false;
    std::unique_ptr<TfrmListeMain> pencere;
  };

private Q_SLOTS:
  // Every small button of the toolbar has an icon of its own; the remote-support one says
  // in plain words when its program is not installed.
  void aracDugmeleri() {
    Ortam o(1);
    const auto *araclar = o.pencere->findChild<QToolBar *>(QStringLiteral("tbAraclar"));
    QMap<QString, QImage> simgeler;
    // Buttons without a tooltip are skipped. Each remaining icon is rendered at 24×24 and compared
    // with every icon seen so far, so two buttons sharing an image fail with both tooltips in the
    // message.
    for (QToolButton *d : araclar->findChildren<QToolButton *>()) {
      if (d->toolTip().isEmpty())
        continue;
      const QImage resim = d->icon().pixmap(24, 24).toImage();
      QVERIFY2(!resim.isNull(), qPrintable(d->toolTip()));
      for (auto it = simgeler.cbegin(); it != simgeler.cend(); ++it)
        QVERIFY2(it.value() != resim, qPrintable(it.key() + QStringLiteral(" / ") + d->toolTip()));
      simgeler.insert(d->toolTip(), resim);
    }
    // Eight buttons with tooltips are expected; a repeated tooltip would overwrite its map entry
    // and lower this count.
    QCOMPARE(simgeler.size(), 8);

    // Moving to an empty temporary directory before the click leaves the support program unfound.
    // The old directory is restored before any check, so a failed check cannot leave the process
    // sitting in the temporary one.
    QTemporaryDir bosKlasor;
    const QString onceki = QDir::currentPath();
    QDir::setCurrent(bosKlasor.path());
    for (QToolButton *d : araclar->findChildren<QToolButton *>())
      if (d->toolTip() == QStringLiteral("Uzaktan Yardım"))
        d->click();
    QDir::setCurrent(onceki);
    QCOMPARE(o.dialogs.messages.size(), 1);
    QVERIFY(o.dialogs.messages.first().first.contains(QStringLiteral("bu bilgisayarda kurulu değil")));
    // The message must not reveal the directory that was searched.
    QVERIFY(!o.dialogs.messages.first().first.contains(bosKlasor.path()));
  }

  void musteriAnaPencereyeUlasir() {
    Ortam o(1);
    o.girisYap("BAYI01", "demo1");
    QVERIFY(o.pencere->isVisible());
    QVERIFY(!o.bitirildi);
    QVERIFY(o.dialogs.messages.isEmpty());
    QCOMPARE(o.pencere->windowTitle(), QStringLiteral("OTO TORVAK B2B"));
    auto *ad = o.pencere->findChild<QLabel *>(QStringLiteral("lblMusteriAdi"));
    QCOMPARE(ad->text(), QStringLiteral("Yıldız Oto Yedek Parça Ltd. Şti."));
    QVERIFY(ad->isVisible());
    // Reads back the logged-in customer code, the server settings' version and tmrReklam2's
    // interval of 5 × 60000 + 30000 = 330000 ms, which is five and a half minutes.
    QCOMPARE(o.pencere->kullanici().CariKodu, QStringLiteral("BAYI01"));
    QCOMPARE(o.pencere->sunucuAyarlari().Versiyon, QStringLiteral(B2B_VERSIYON));
    QCOMPARE(o.pencere->findChild<QTimer *>(QStringLiteral("tmrReklam2"))->interval(), 5 * 60000 + 30000);
    // A customer login shows the order button but not the two buttons that a central user sees in
    // merkezKullanicisiPlasiyerIstasyonunda.
    QVERIFY(o.dugmeGorunur(QStringLiteral("Sipariş")));
    QVERIFY(!o.dugmeGorunur(QStringLiteral("Plasiyer")));
    QVERIFY(!o.dugmeGorunur(QStringLiteral("Satış Destek")));
  }

  // After the login the start-up notice comes once, titled with the company title, and
  // closing it records nothing.
  void acilisBildirimi() {
    Ortam o(1);
    {
      // A separate named connection writes a notice that runs from a day ago to a day ahead, so it
      // is current whatever the clock says; the inner block closes this connection before login.
      Connection db(QStringLiteral("bildirim"));
      ConnectionSettings ayar;
      ayar.databaseFile = o.kurulum.veritabani();
      db.configure(ayar);
      db.open();
      Statement(db, QStringLiteral("INSERT INTO tb_reklam (yeri, tip, aciklama, BASLAMA_ZAMANI, BITIS_ZAMANI) "
                                   "VALUES ('A', 'M', 'Hoş geldiniz', :bas, :bit)"))
          .dateTime(QStringLiteral("bas"), QDateTime::currentDateTime().addDays(-1))
          .dateTime(QStringLiteral("bit"), QDateTime::currentDateTime().addDays(1))
          .execute();
    }
    QString baslik;
    // Queued before girisYap, so the notice shown after login is accepted and its title captured.
    modalCevapla<TfrmBildirim>([&baslik](TfrmBildirim *bildirim) {
      baslik = bildirim->windowTitle();
      bildirim->accept();
    });
    o.girisYap("BAYI01", "demo1");
    QVERIFY(o.pencere->isVisible());
    QCOMPARE(baslik, QStringLiteral("OTO TORVAK B2B"));
    // Accepting the notice must leave tb_reklamdetay without rows.
    QCOMPARE(Statement(o.pencere->veri().dbSirket, QStringLiteral("SELECT COUNT(*) AS adet FROM tb_reklamdetay"))
                 .open()
                 .first()
                 .integer(QStringLiteral("adet")),
             0);
  }

  // The demo switches every strip on: the top banner shows its first item at once, and a
  // double-click on its brand banner searches that brand and empties the boxes again; the
  // footer strip comes with F11; the marquee line is up.
  void bannerlarVeKayanYazi() {
    Ortam o(1);
    o.girisYap("BAYI01", "demo1");
    auto *banner = o.pencere->findChild<TBannerSeridi *>(QStringLiteral("pnlBanner"));
    QVERIFY(banner && banner->isVisible());
    // The demo's first banner item is shown at once and its timer is running. The double-click
    // then fills the search page with rows of that brand alone and leaves the quick-search box
    // empty.
    QCOMPARE(banner->dongu().mevcut()->marka, QStringLiteral("BORVEX"));
    QVERIFY(o.pencere->findChild<QTimer *>(QStringLiteral("tmrBanner"))->isActive());
    banner->CiftTiklandi();
    const ResultSet &sonuc = o.pencere->aramaSayfasi().Sonuc().Sonuc();
    QVERIFY(sonuc.size() > 0);
    for (int i = 0; i < sonuc.size(); ++i)
      QCOMPARE(sonuc.row(i).text(QStringLiteral("marka")), QStringLiteral("BORVEX"));
    QVERIFY(o.pencere->findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->text().isEmpty());
    QVERIFY(o.dialogs.messages.isEmpty());

    auto *footer = o.pencere->findChild<TBannerSeridi *>(QStringLiteral("pnlFooter"));
    QVERIFY(footer->isVisible());
    QVERIFY(footer->dongu().mevcut());
    // F11 toggles the footer strip: the first press hides it and the second shows it again.
    QTest::keyClick(o.pencere.get(), Qt::Key_F11);
    QVERIFY(!footer->isVisible());
    QTest::keyClick(o.pencere.get(), Qt::Key_F11);
    QVERIFY(footer->isVisible());
    QVERIFY(o.pencere->findChild<TKayanYazi *>()->isVisible());
  }

  void merkezKullanicisiPlasiyerIstasyonunda() {
    // In this mode a customer lookup follows the login, so cariSec is queued first; the central
    // user's KullaniciTipi reads 2, and both extra buttons are shown.
    Ortam o(0);
    o.cariSec("BAYI05");
    o.girisYap("MERKEZ", "merkez");
    QVERIFY(o.pencere->isVisible());
    QCOMPARE(o.pencere->kullanici().KullaniciTipi, 2);
    QVERIFY(o.dugmeGorunur(QStringLiteral("Plasiyer")));
    QVERIFY(o.dugmeGorunur(QStringLiteral("Satış Destek")));
  }

  void plasiyerMusterisiniSecer() {
    Ortam o(0);
    // The customer chosen in the lookup becomes the user's CariKodu, while the salesman's own code
    // is kept as PlasiyerKodu.
    o.cariSec("BAYI04");
    o.girisYap("PLS01", "plasiyer1");
    QVERIFY(o.pencere->isVisible());
    QCOMPARE(o.pencere->kullanici().CariKodu, QStringLiteral("BAYI04"));
    QCOMPARE(o.pencere->kullanici().PlasiyerKodu, QStringLiteral("PLS01"));
  }

  void plasiyerMusteriSecmezseProgramBiter() {
    Ortam o(0);
    // Closing the lookup without a customer ends the program: the finish callback fires and the
    // window is never shown.
    o.cariSec(nullptr);
    o.girisYap("PLS02", "plasiyer2");
    QVERIFY(o.bitirildi);
    QVERIFY(!o.pencere->isVisible());
  }

  void vazgecProgramiBitirir() {
    Ortam o(1);
    // Cancelling the login ends the program in the same way.
    o.girisYap(nullptr, nullptr);
    QVERIFY(o.bitirildi);
    QVERIFY(!o.pencere->isVisible());
  }

  void kapanisSorusu() {
    Ortam o(1);
    o.girisYap("BAYI01", "demo1");
    // The demo's basket lines of this customer are not part of this case.
    Statement(o.pencere->veri().dbSirket, QStringLiteral("delete from tb_sepet where cari_kodu='BAYI01'")).execute();
    // The next question takes the queued answer; false refuses, so close() returns false and the
    // window stays. With an empty basket, the plain exit question is the one asked.
    o.dialogs.answers = {false};
    QVERIFY(!o.pencere->close());
    QCOMPARE(o.dialogs.questions, QStringList{QStringLiteral("Programdan çıkılacak eminmisiniz?.")});

    // A line in the customer's basket, written at another of his workstations.
    Statement(o.pencere->veri().dbSirket,
              QStringLiteral(
                  "insert into tb_sepet (cari_kodu, stok_kodu, miktar, terminal_no) values ('BAYI01', 'X1', 1, 2)"))
        .execute();
    // The recorded questions are cleared so that only the next close is compared. With a basket
    // line present, the basket warning replaces the exit question, and answering true lets close()
    // succeed.
    o.dialogs.questions.clear();
    o.dialogs.answers = {false};
    QVERIFY(!o.pencere->close());
    QCOMPARE(o.dialogs.questions,
             QStringList{QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")});
    o.dialogs.answers = {true};
    QVERIFY(o.pencere->close());
  }

  void aktifSureDakikaya() {
    // Only whole minutes count and seconds are dropped, so 1:59:59 gives 60 + 59 = 119 and 0:00:59
    // gives 0.
    QCOMPARE(TfrmListeMain::TimeToMinute(QTime(1, 59, 59)), 119);
    QCOMPARE(TfrmListeMain::TimeToMinute(QTime(0, 0, 59)), 0);
  }
};

QTEST_MAIN(BaslangicTest)
#include "BaslangicTest.moc"
