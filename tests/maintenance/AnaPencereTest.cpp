#include "app/TfrmListeMain.h"
#include "db/Statement.h"
#include "orders/TfrmSiparisOnay.h"
#include "session/TfrmGirisEkrani.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKurulumu.h"
#include "ui/TBaseRehberForm.h"
#include "ui/TListeModeli.h"
#include "ui/TWebSayfasi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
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

  // Every module registers its own pages, buttons and tabs, in whatever order the program
  // calls them: each stands in its fixed place all the same, and a lost connection reads
  // again the tab on screen of a tabbed page.
  void sayfalarYerinde() {
    Ortam o(false);
    const auto yazilar = [](const QToolBar *cubuk) {
      QStringList yazi;
      for (QAction *a : cubuk->actions())
        if (const auto *d = qobject_cast<QToolButton *>(cubuk->widgetForAction(a)))
          yazi.append((d->toolTip().isEmpty() ? d->text() : d->toolTip()).section(QStringLiteral(" ("), 0, 0));
      return yazi;
    };
    QCOMPARE(yazilar(o.pencere->findChild<QToolBar *>(QStringLiteral("tbSayfalar"))),
             QString::fromUtf8("Arama|Sepet|Hızlı Sipariş|Finans|Sipariş|Stok|Plasiyer|Satış Destek|Teklif|"
                               "Oem Fiyatlar|Kataloglar")
                 .split(QLatin1Char('|')));
    QCOMPARE(yazilar(o.pencere->findChild<QToolBar *>(QStringLiteral("tbAraclar"))),
             QString::fromUtf8("NUV Yazılım|Uzaktan Yardım|Takip Listesi Denetle|Şifre değiştir|Kısayol Tuşları|"
                               "Sanal Pos|Ortalama Vade Hesabı|Tüm Mesajları Göster|İstek Şikayet")
                 .split(QLatin1Char('|')));
    // The tabs by the class of their page, each run of one class once.
    const auto sekmeler = [&o](const char *ad) {
      QStringList siniflar;
      auto *sekmeli = o.pencere->findChild<QTabWidget *>(QLatin1String(ad));
      for (int i = 0; i < sekmeli->count(); ++i)
        if (const QString sinif = QLatin1String(sekmeli->widget(i)->metaObject()->className());
            siniflar.isEmpty() || siniflar.last() != sinif)
          siniflar.append(sinif);
      return siniflar.join(QLatin1Char(' '));
    };
    QCOMPARE(sekmeler("tabPlasiyer"),
             QStringLiteral("TfrmPlsSiparisBakiye TfrmTakipListesiKontrol TfrmAnalizListesi TfrmBolgeYaslandirma"));
    QCOMPARE(sekmeler("tabSatisDestek"), QStringLiteral("TfrmSiparisOnay TfrmSiparisBakiyeIslemleri TIslemlerSayfasi "
                                                        "TfrmOncekiTeklifler TfrmAnalizListesi TfrmBABS"));

    // "Sipariş Onay" is read again only while it is the tab on screen.
    o.dugme(QStringLiteral("Satış Destek"))->click();
    auto &onay = o.pencere->siparisOnaySayfasi();
    QCOMPARE(o.gorunenSayfa()->objectName(), QStringLiteral("tabSatisDestek"));
    auto *destek = o.pencere->findChild<QTabWidget *>(QStringLiteral("tabSatisDestek"));
    QVERIFY(destek->currentWidget() == &onay);
    QSignalSpy okundu(onay.model(), &QAbstractItemModel::modelReset);
    destek->setCurrentIndex(1);
    o.pencere->OkumayiTekrarla();
    QCOMPARE(okundu.size(), 0);
    // Coming up reads it once of itself; the repeat is one reading more.
    destek->setCurrentWidget(&onay);
    okundu.clear();
    o.pencere->OkumayiTekrarla();
    QCOMPARE(okundu.size(), 1);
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
