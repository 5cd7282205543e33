#include "ScriptedDialogs.h"
#include "Statement.h"
#include "TestKurulumu.h"
#include "TfrmArama.h"
#include "TfrmGirisEkrani.h"
#include "TfrmListeMain.h"
#include "TfrmSepet.h"
#include "TfrmSiparisBilgi.h"
#include "TfrmSiparisEkle.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

// A dealer's whole road on the real main window: login, search, two parts into the
// basket through the add-to-basket dialog, the order sent, the order in the database.
class SiparisYolculuguTest : public QObject {
  Q_OBJECT

  // Runs `cevap` on the modal window of type T as soon as it is up.
  template <typename T, typename F> static void modalCevapla(F cevap) {
    QTimer::singleShot(0, [cevap] {
      auto *pencere = qobject_cast<T *>(QApplication::activeModalWidget());
      if (!pencere) {
        modalCevapla<T>(cevap);
        return;
      }
      cevap(pencere);
    });
  }

private Q_SLOTS:
  void bayiSiparisVerir() {
    TestKurulumu kurulum(1);
    ScriptedDialogs dialogs;
    TfrmListeMain pencere(AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [] {}});
    modalCevapla<TfrmGirisEkrani>([](TfrmGirisEkrani *giris) {
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("BAYI01"));
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("demo1"));
      giris->done(QDialog::Accepted);
    });
    pencere.baslat();
    QVERIFY(pencere.isVisible());
    Connection &db = pencere.veri().dbSirket;
    // Only the lines this journey puts into the basket.
    Statement(db, QStringLiteral("delete from tb_sepet where cari_kodu='BAYI01'")).execute();

    TfrmArama &arama = pencere.aramaSayfasi();
    arama.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->setText(QStringLiteral("BALATA"));
    arama.Bul();
    const ResultSet &bulunan = arama.Sonuc().Sonuc();
    QStringList kodlar;
    for (int i = 0; i < bulunan.size() && kodlar.size() < 2; ++i)
      if (bulunan.row(i).real(QStringLiteral("liste_fiat")) > 0)
        kodlar.append(bulunan.row(i).text(QStringLiteral("stok_kodu")));
    QCOMPARE(kodlar.size(), 2);

    for (const QString &kod : kodlar) {
      modalCevapla<TfrmSiparisEkle>([](TfrmSiparisEkle *ekle) { ekle->btnSepeteEkle()->click(); });
      pencere.SepeteEkle(kod, QStringLiteral("liste"));
    }
    QCOMPARE(Statement(db, QStringLiteral("select count(*) as adet from tb_sepet where cari_kodu='BAYI01'"))
                 .open().first().integer(QStringLiteral("adet")), 2);

    pencere.SepetiGoster();
    modalCevapla<TfrmSiparisBilgi>([](TfrmSiparisBilgi *bilgi) {
      for (QComboBox *kutu : bilgi->findChildren<QComboBox *>())
        if (kutu->count() > 1)
          kutu->setCurrentIndex(1);
      bilgi->findChild<QPushButton *>(QStringLiteral("btnTamam"))->click();
    });
    pencere.sepetSayfasi().btnHemenGonder()->click();
    QVERIFY(dialogs.messages.contains(qMakePair(QStringLiteral("Sipariş Başarıyla Kaydedildi"), 0)));

    const ResultSet siparis =
        Statement(db, QStringLiteral("select onaylanmis, muhasebe_onay, kilitli, (select count(*) from tb_siparisdetay d "
                                     "where d.siparis_no = s.siparis_no) as satir from tb_siparis s where cari_kodu='BAYI01'"))
            .open();
    QCOMPARE(siparis.size(), 1);
    QCOMPARE(siparis.first().text(QStringLiteral("onaylanmis")), QStringLiteral("H"));
    QCOMPARE(siparis.first().text(QStringLiteral("muhasebe_onay")), QStringLiteral("H"));
    QCOMPARE(siparis.first().text(QStringLiteral("kilitli")), QStringLiteral("H"));
    QCOMPARE(siparis.first().integer(QStringLiteral("satir")), 2);
    QCOMPARE(Statement(db, QStringLiteral("select count(*) as adet from tb_sepet where cari_kodu='BAYI01'"))
                 .open().first().integer(QStringLiteral("adet")), 0);
    pencere.ProgramClose();
  }
};

QTEST_MAIN(SiparisYolculuguTest)
#include "SiparisYolculuguTest.moc"
