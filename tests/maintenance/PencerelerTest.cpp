#include "catalogue/db/KatalogFikstur.h"
#include "db/Statement.h"
#include "maintenance/TFrmStokHareketDetay.h"
#include "maintenance/TfrmGrupBakim.h"
#include "maintenance/TfrmRobot.h"
#include "maintenance/TfrmStokHareket.h"
#include "maintenance/TfrmTumStokHareket.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"
#include "ui/TListeModeli.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

QPushButton *dugme(QWidget &pencere, const QString &baslik) {
  for (QPushButton *d : pencere.findChildren<QPushButton *>())
    if (d->text() == baslik)
      return d;
  return nullptr;
}

// Which of the four side-panel buttons can be pressed, in panel order.
QString dugmeler(TfrmRobot &p) {
  QString s;
  for (const char *b : {"Kayıt Ekle", "Kaydet", "Kayıt Sil", "Vazgeç"})
    s += dugme(p, QString::fromUtf8(b))->isEnabled() ? u'1' : u'0';
  return s;
}

// Types into a box as the user would (insert edits as typing does; the test's key
// clicks know no Turkish letters).
void yaz(QLineEdit *kutu, const QString &metin) {
  kutu->setFocus();
  kutu->clear();
  kutu->insert(metin);
}

void hareketEkle(Connection &db, const QString &gc, int gun, double iskonto) {
  Statement(db, QStringLiteral("INSERT INTO TBLSTHAR (STHAR_FTIRSIP, FISNO, STOK_KODU, STHAR_CARIKOD, STHAR_GCKOD, "
                               "STHAR_TARIH, STHAR_GCMIK, STHAR_NF, STHAR_KDV, STHAR_SATISK) "
                               "VALUES (1, 'F1', 'KVB-100', 'BAYI01', :gc, :t, 4, 50, 20, :i)"))
      .text(QStringLiteral("gc"), gc)
      .date(QStringLiteral("t"), QDate(2026, 2, gun))
      .real(QStringLiteral("i"), iskonto)
      .execute();
}

} // namespace

class PencerelerTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The window opens on a new entry; a known word loads its entry, which can then be
  // deleted; a new word is saved folded and the window starts empty again.
  void robotPenceresi() {
    TestVeritabani v;
    KatalogFikstur::doldur(v.sahip());
    ScriptedDialogs d;
    TfrmRobot p(v.db(), d);
    p.show();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    QCOMPARE(dugmeler(p), QStringLiteral("0101"));

    // Without a correct word the focus cannot move on, only back.
    p.edtDogru()->setFocus();
    QTest::keyClick(p.edtDogru(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), p.edtDogru());
    QTest::keyClick(p.edtDogru(), Qt::Key_Backtab);
    QTest::qWait(0);
    QVERIFY(QApplication::focusWidget() != p.edtDogru());

    yaz(p.edtDogru(), QStringLiteral("balata"));
    QCOMPARE(p.edtDogru()->text(), QStringLiteral("BALATA"));
    QTest::keyClick(p.edtDogru(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), p.edtYanlis());
    QCOMPARE(p.edtYanlis()->text(), QStringLiteral("BALATE, BLATA"));
    QCOMPARE(dugmeler(p), QStringLiteral("1010"));

    yaz(p.edtDogru(), QStringLiteral("şişe"));
    p.edtYanlis()->setFocus();
    QCOMPARE(dugmeler(p), QStringLiteral("0101"));
    // An empty "Yanlış Kelimeler" saves nothing and says nothing.
    p.edtYanlis()->clear();
    dugme(p, QStringLiteral("Kaydet"))->click();
    QCOMPARE(p.Liste().rowCount(), 2);
    yaz(p.edtYanlis(), QStringLiteral("sise, şise"));
    dugme(p, QStringLiteral("Kaydet"))->click();
    QCOMPARE(p.Liste().rowCount(), 3);
    QCOMPARE(p.Liste().Satir(2).text(QStringLiteral("d_kelime")), QStringLiteral("SISE"));
    QCOMPARE(p.Liste().Satir(2).text(QStringLiteral("y_kelime")), QStringLiteral("SISE, SISE"));
    QVERIFY(p.edtDogru()->text().isEmpty());
    QVERIFY(d.messages.isEmpty());

    p.SatirCiftTiklandi(0);
    QCOMPARE(p.edtDogru()->text(), QStringLiteral("AMORTISOR"));
    d.answers = {true};
    dugme(p, QStringLiteral("Kayıt Sil"))->click();
    QCOMPARE(p.Liste().rowCount(), 2);
  }

  // New groups and parts are typed into the boxes under the grids; a part that cannot be
  // saved stays in its box, and a part with no group asks for the group first.
  void grupPenceresi() {
    TestVeritabani v;
    KatalogFikstur::doldur(v.sahip());
    ScriptedDialogs d;
    TfrmGrupBakim p(v.db(), d, MuadilGrubu());
    p.show();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    auto *gruplar = p.findChild<QTableWidget *>(QStringLiteral("grdGrup"));
    auto *uyeler = p.findChild<QTableWidget *>(QStringLiteral("grdUye"));
    auto *yeniGrup = p.findChild<QLineEdit *>(QStringLiteral("edtYeniGrup"));
    auto *yeniUye = p.findChild<QLineEdit *>(QStringLiteral("edtYeniUye"));
    QCOMPARE(p.windowTitle(), QStringLiteral("Muadil Stok Tanımlama"));
    QCOMPARE(gruplar->rowCount(), 1);
    QCOMPARE(uyeler->rowCount(), 2);

    yaz(yeniGrup, QStringLiteral("AMORTİSÖRLER"));
    QTest::keyClick(yeniGrup, Qt::Key_Return);
    QCOMPARE(gruplar->rowCount(), 2);
    QCOMPARE(gruplar->item(gruplar->currentRow(), 0)->text(), QStringLiteral("AMORTİSÖRLER"));
    QCOMPARE(uyeler->rowCount(), 0);

    yaz(yeniUye, QStringLiteral("YOK-1"));
    QTest::keyClick(yeniUye, Qt::Key_Return);
    QCOMPARE(yeniUye->text(), QStringLiteral("YOK-1"));
    yaz(yeniUye, QStringLiteral("O'NEIL-1"));
    QTest::keyClick(yeniUye, Qt::Key_Return);
    QCOMPARE(uyeler->rowCount(), 1);
    QCOMPARE(uyeler->item(0, 1)->text(), QStringLiteral("AMORTİSÖR ÖN"));
    QVERIFY(yeniUye->text().isEmpty());
    // The unknown code stayed in the box, and the user was told why.
    QCOMPARE(d.messages, (QList<QPair<QString, int>>{
                             {QStringLiteral("\"YOK-1\" stok kodu bulunamadı, gruba eklenmedi."), Dikkat}}));
    d.messages.clear();

    d.answers = {true};
    p.SeciliGrubuSil();
    QCOMPARE(gruplar->rowCount(), 1);

    TestVeritabani bos;
    TfrmGrupBakim tamamlayici(bos.db(), d, TamamlayiciGrubu());
    auto *uye = tamamlayici.findChild<QLineEdit *>(QStringLiteral("edtYeniUye"));
    yaz(uye, QStringLiteral("KVB-100"));
    QTest::keyClick(uye, Qt::Key_Return);
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages.first().first, QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."));
  }

  // The customer's list of the latest year with its detail, and the office's list with its
  // colours and totals; without any year both stay empty.
  void hareketPencereleri() {
    TestVeritabani v;
    hareketEkle(v.sahip(), QStringLiteral("C"), 3, 0.00005);
    hareketEkle(v.sahip(), QStringLiteral("G"), 1, 0);
    const StokHareketBaglami baglam{v.db(), QStringLiteral("BAYI01"), QStringLiteral("Yıldız Oto"),
                                    QStringLiteral("KVB-100"), QStringLiteral("FREN BALATASI ÖN")};
    {
      TfrmStokHareket bos(baglam);
      QCOMPARE(bos.cmbYil()->count(), 0);
      QCOMPARE(bos.Hareketler().rowCount(), 0);
    }
    Statement(v.sahip(),
              QStringLiteral("INSERT INTO TB_STOKTABLO VALUES ('TBLSTHAR_ONCEKI', 2025), ('TBLSTHAR', 2026)"))
        .execute();

    TfrmStokHareket cari(baglam);
    QCOMPARE(cari.cmbYil()->currentText(), QStringLiteral("2026"));
    QCOMPARE(cari.Hareketler().rowCount(), 2);
    QCOMPARE(cari.Hareketler().Satir(1).text(QStringLiteral("STHAR_GCKOD")), QStringLiteral("C"));
    TFrmStokHareketDetay detay(cari.Hareketler().Satir(1));
    QCOMPARE(detay.Deger(QStringLiteral("Sat. İsk.1 ")), QStringLiteral("5,00"));
    QCOMPARE(detay.Deger(QStringLiteral("KDV Oranı")), QStringLiteral("20"));
    cari.cmbYil()->setCurrentIndex(1);
    QCOMPARE(cari.Hareketler().rowCount(), 0);

    // A price worked out in binary has a tail its decimal does not: the list shows the price
    // to four decimals, never 0,30000000000000004.
    Statement(v.db(), QStringLiteral("UPDATE TBLSTHAR SET STHAR_NF = :nf WHERE STHAR_GCKOD = 'G'"))
        .real(QStringLiteral("nf"), 0.1 * 3)
        .execute();
    TfrmTumStokHareket tum(baglam);
    QCOMPARE(tum.Hareketler().rowCount(), 2);
    QCOMPARE(tum.Hareketler().index(0, tum.Hareketler().KolonSirasi(QStringLiteral("colFiyat"))).data().toString(),
             QStringLiteral("0,3000"));
    QCOMPARE(tum.Hareketler().data(tum.Hareketler().index(0, 0), Qt::BackgroundRole).value<QColor>(),
             QColor(255, 191, 191));
    QCOMPARE(tum.Hareketler().data(tum.Hareketler().index(1, 0), Qt::BackgroundRole).value<QColor>(),
             QColor(193, 255, 193));
    QVERIFY(tum.Toplamlar().contains(QStringLiteral("Bakiye: 0")));
  }
};

QTEST_MAIN(PencerelerTest)
#include "PencerelerTest.moc"
