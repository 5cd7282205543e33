#include "app/TfrmListeMain.h"
#include "db/Statement.h"
#include "session/TfrmGirisEkrani.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKurulumu.h"
#include "ui/TBaseRehberForm.h"
#include "ui/TWebSayfasi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// The maintenance windows, the OEM and the catalogue pages and the toolbar's POS button
// as an office user reaches them from the real main window.
class AnaPencereTest : public QObject {
  Q_OBJECT

  struct Ortam {
    explicit Ortam(bool webOem, bool sanalPos = true) {
      {
        Connection db(QStringLiteral("ana-pencere-ayar"));
        ConnectionSettings ayar;
        ayar.databaseFile = kurulum.veritabani();
        db.configure(ayar);
        db.open();
        Statement(db, QStringLiteral("UPDATE tb_ayarlar SET WEBOEM = :oem, SANALPOS_ISACTIVE = :pos"))
            .integer(QStringLiteral("oem"), webOem ? 1 : 0)
            .integer(QStringLiteral("pos"), sanalPos ? 1 : 0)
            .execute();
      }
      YerlesikDegerler yerlesik = kurulum.yerlesik();
      yerlesik.OemWebAdresi = QStringLiteral("kataloglar/oem-fiyat.html");
      pencere = std::make_unique<TfrmListeMain>(AnaPencereKurulumu{yerlesik, kurulum.klasor(), &dialogs, [] {}});
      modalCevapla<TBaseRehberForm>([](TBaseRehberForm *rehber) {
        rehber->findChild<QLineEdit *>(QStringLiteral("cari_kod"))->setText(QStringLiteral("BAYI05"));
        rehber->Bul();
        rehber->Sec();
      });
      modalCevapla<TfrmGirisEkrani>([](TfrmGirisEkrani *giris) {
        giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("MERKEZ"));
        giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("merkez"));
        giris->done(QDialog::Accepted);
      });
      pencere->baslat();
      // What the start-up says (the overdue warning) is not this test's business.
      dialogs.messages.clear();
    }
    QToolButton *dugme(const QString &baslik) {
      for (QToolButton *d : pencere->findChildren<QToolButton *>())
        if (d->text() == baslik)
          return d;
      return nullptr;
    }
    QWidget *gorunenSayfa() { return pencere->findChild<QStackedWidget *>(QStringLiteral("pgcAna"))->currentWidget(); }

    TestKurulumu kurulum{0};
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmListeMain> pencere;
  };

private Q_SLOTS:
  // The shipped pages' copies go to a cache folder of the test's own.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void islemlerSekmesi() {
    Ortam o(false);
    auto *islemler = o.pencere->findChild<QWidget *>(QStringLiteral("tabIslemler"));
    QVERIFY(islemler);
    auto *sekmeler = o.pencere->findChild<QTabWidget *>(QStringLiteral("tabSatisDestek"));
    QCOMPARE(sekmeler->tabText(sekmeler->indexOf(islemler)), QStringLiteral("İşlemler"));
    QStringList dugmeler;
    for (QPushButton *d : islemler->findChildren<QPushButton *>())
      dugmeler.append(d->text());
    for (const char *baslik : {"Muadil Ürün Tanımlama", "Tamamlayıcı Ürün Tanımlama", "Robot Kelime Kayıtları"})
      QVERIFY(dugmeler.contains(QString::fromUtf8(baslik)));
    QCOMPARE(sekmeler->findChildren<QWidget *>(QStringLiteral("tabIslemler")).size(), 1);
  }

  // With the OEM web page switched on the lookup page is never shown: not even its
  // connection is tried.
  void webOemAciksaSayfaGosterilir() {
    Ortam o(true);
    auto *web = o.pencere->findChild<TWebSayfasi *>(QStringLiteral("tabOemWeb"));
    QList<QUrl> acilan;
    web->setMasaustuAcici([&](const QUrl &url) {
      acilan.append(url);
      return true;
    });
    o.dugme(QStringLiteral("Oem Fiyatlar"))->click();
    QCOMPARE(o.gorunenSayfa(), web);
    QCOMPARE(web->Adres(), QUrl(QStringLiteral("qrc:/kataloglar/oem-fiyat.html")));
    QCOMPARE(acilan.size(), TWebSayfasi::GomuluTarayiciVar() ? 0 : 1);
    QVERIFY(o.dialogs.messages.isEmpty());
  }

  // The toolbar's "Sanal Pos" is there only while the distributor has a virtual POS, and
  // takes the user to the finance page's POS tab, which shows the customer's payment page.
  void sanalPosDugmesi_data() {
    QTest::addColumn<bool>("acik");
    QTest::newRow("açık") << true;
    QTest::newRow("kapalı") << false;
  }
  void sanalPosDugmesi() {
    QFETCH(bool, acik);
    Ortam o(false, acik);
    auto *dugme = o.pencere->findChild<QToolButton *>(QStringLiteral("btnSanalPos"));
    QCOMPARE(dugme->isVisibleTo(o.pencere.get()), acik);
    if (!acik)
      return;
    auto *web = o.pencere->findChild<TWebSayfasi *>(QStringLiteral("wbSanalPos"));
    QList<QUrl> acilan;
    web->setMasaustuAcici([&](const QUrl &url) {
      acilan.append(url);
      return true;
    });
    dugme->click();
    auto *finans = o.pencere->findChild<QTabWidget *>(QStringLiteral("tabFinans"));
    QCOMPARE(o.gorunenSayfa(), finans);
    QCOMPARE(finans->currentWidget()->objectName(), QStringLiteral("tabSanalPos"));
    QCOMPARE(web->Adres().host(), QStringLiteral("pos.example.com"));
    QCOMPARE(acilan.size(), TWebSayfasi::GomuluTarayiciVar() ? 0 : 1);
  }

  // Without it the lookup page comes; this installation has no OEM catalogue, which is
  // said once and changes nothing else.
  void oemSorgulamaSayfasi() {
    Ortam o(false);
    o.dugme(QStringLiteral("Oem Fiyatlar"))->click();
    QCOMPARE(o.gorunenSayfa()->objectName(), QStringLiteral("tabOem"));
    QCOMPARE(o.dialogs.messages,
             (QList<QPair<QString, int>>{{QStringLiteral("Database'ye bağlanılamadı....."), Dikkat}}));
    QVERIFY(o.pencere->veri().dbSirket.isOpen());

    o.dugme(QStringLiteral("Kataloglar"))->click();
    QCOMPARE(o.gorunenSayfa()->objectName(), QStringLiteral("tabKataloglar"));
    o.dugme(QStringLiteral("Oem Fiyatlar"))->click();
    QCOMPARE(o.dialogs.messages.size(), 1);
  }
};

QTEST_MAIN(AnaPencereTest)
#include "AnaPencereTest.moc"
