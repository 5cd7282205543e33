#include "app/TfrmListeMain.h"
#include "catalogue/TAramaModeli.h"
#include "catalogue/TfrmArama.h"
#include "db/Statement.h"
#include "errors/HataYakala.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TfrmPreloader.h"
#include "support/ArizaliDisk.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKurulumu.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

// The real main window meets a lost connection in the middle of a search: no error
// window, the wait window "Sunucuya yeniden bağlanılıyor…" while the connection comes back,
// and the interrupted search runs again with its own criteria.
class KesintiYolculuguTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void aramaKesintidenSonraTekrarlanir() {
    // Under the database, before the login opens it.
    ArizaliDisk disk;
    TestKurulumu kurulum(1);
    ScriptedDialogs dialogs;
    bool bitirildi = false;
    TfrmListeMain pencere(
        AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [&] { bitirildi = true; }});
    modalCevapla<TfrmGirisEkrani>([](TfrmGirisEkrani *giris) {
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("BAYI01"));
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("demo1"));
      giris->done(QDialog::Accepted);
    });
    pencere.baslat();
    QVERIFY(pencere.bayraklar().girisYapildi);

    TfrmArama &arama = pencere.aramaSayfasi();
    arama.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->setText(QStringLiteral("BALATA"));
    disk.bozuk(true);
    QStringList bekleme;
    try {
      arama.Bul();
      QFAIL("the search went through a failing disk");
    } catch (const std::exception &hata) {
      // The disk comes back while the program waits for it.
      QTimer::singleShot(200, [&] {
        const auto *pencereBekleme = pencere.findChild<TfrmPreloader *>();
        bekleme << (pencereBekleme->isVisible() ? pencereBekleme->findChild<QLabel *>()->text() : QString());
        disk.bozuk(false);
      });
      arama.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->clear();
      pencere.HataYakala(HataOlayiOlustur(hata, nullptr));
    }
    QCOMPARE(bekleme, QStringList{TfrmPreloader::YenidenBaglanmaMetni()});
    QVERIFY(!pencere.findChild<TfrmPreloader *>()->isVisible());
    QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.value(0).first));
    QVERIFY(!bitirildi);
    QVERIFY(arama.Sonuc().rowCount() > 0);
    // The search logged is the interrupted one, not the panel's emptied box.
    const QString kayit =
        Statement(pencere.veri().dbSirket, QStringLiteral("SELECT KISIT1 FROM TB_ARAMA ORDER BY rowid DESC LIMIT 1"))
            .open()
            .first()
            .text(QStringLiteral("KISIT1"));
    QVERIFY2(kayit.contains(QStringLiteral("BALATA")), qPrintable(kayit));
  }
};

QTEST_MAIN(KesintiYolculuguTest)
#include "KesintiYolculuguTest.moc"
