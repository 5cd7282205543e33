/*
 * Drives the quick-order dialog from start to end as one Qt Test case on the main window. It logs
 * a dealer in and builds ten pasted lines from part numbers read out of the database. It corrects
 * the one unmatched line through the grid's drop-down, adds every line to the basket and sends the
 * order, then orders it again from the waiting-orders list. Each dialog is answered by a handler
 * set up with modalCevapla before the call that opens it, so each handler must come before its
 * click. The two helpers read a count aliased as n and tally model rows by status.
 */
#include "app/TfrmListeMain.h"
#include "basket/THizliSiparisModeli.h"
#include "basket/TfrmHizliSiparis.h"
#include "basket/TfrmSepet.h"
#include "basket/TfrmSiparisBilgi.h"
#include "db/Statement.h"
#include "orders/TfrmSiparisler.h"
#include "session/TfrmGirisEkrani.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKurulumu.h"
#include "ui/TListeModeli.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>

// A dealer's quick order on the real main window: he pastes ten lines of part numbers in
// the ways dealers write them, one of them mistyped, fixes that one from the suggestions,
// puts them all into the basket and sends the order; then he orders the same again from
// his order list.
class HizliSiparisYolculuguTest : public QObject {
  Q_OBJECT

  static qint64 sayi(Connection &db, const QString &sql) {
    // Reads column n of the first row, so every query passed in must alias its count as n.
    return Statement(db, sql).open().first().integer(QStringLiteral("n"));
  }

  // Walks the model's rows and counts those whose durum equals the one asked for; used to check
  // how many pasted lines matched a part.
  static int durumSayisi(const THizliSiparisModeli &model, HizliDurum durum) {
    return int(std::count_if(model.Satirlar().cbegin(), model.Satirlar().cend(),
                             [durum](const HizliSatir &s) { return s.durum == durum; }));
  }

private slots:
  void bayiOnSatirYapistirirVeSiparisVerir() {
    TestKurulumu kurulum;
    ScriptedDialogs dialogs;
    TfrmListeMain pencere(AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [] {}});
    // The login answer is set up before baslat, which is the call that brings the login dialog up.
    modalCevapla<TfrmGirisEkrani>([](TfrmGirisEkrani *giris) {
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciKodu"))->setText(QStringLiteral("BAYI01"));
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("demo1"));
      giris->done(QDialog::Accepted);
    });
    pencere.baslat();
    QVERIFY(pencere.isVisible());
    Connection &db = pencere.veri().dbSirket;
    // Clears any basket lines left for BAYI01, so the later counts of 10 and 0 see only this
    // journey's lines.
    Statement(db, QStringLiteral("delete from tb_sepet where cari_kodu='BAYI01'")).execute();

    // Ten priced parts sold to dealers that no open ERP order of his holds (which would ask).
    const ResultSet parcalar =
        Statement(db, QStringLiteral("SELECT TOP 10 stok_kodu, br1_payda FROM tb_stoksabit WHERE satis_fiat1 > 0 "
                                     "AND webde_goster = 'E' AND stok_kodu NOT IN (SELECT STOK_KODU FROM TBLSIPATRA) "
                                     "ORDER BY stok_kodu"))
            .open();
    // TOP 10 with ORDER BY stok_kodu gives a fixed set of parts; if fewer than ten parts match,
    // the test stops here.
    QCOMPARE(parcalar.size(), 10);
    QStringList satirlar;
    for (int i = 0; i < parcalar.size(); ++i) {
      const QString kod = parcalar.row(i).text(QStringLiteral("stok_kodu"));
      // Each line orders br1_payda of its part, read as an integer and written as text.
      const QString miktar = QString::number(parcalar.row(i).integer(QStringLiteral("br1_payda")));
      // i % 4 cycles through four pasted forms: 0 is tab-separated, 1 is lower case with a space,
      // 2 has its dashes removed with a semicolon, and 3 uses a comma; for example i = 6 gives
      // case 2.
      switch (i % 4) {
      case 0:
        satirlar.append(kod + u'\t' + miktar);
        break;
      case 1:
        satirlar.append(kod.toLower() + u' ' + miktar);
        break;
      case 2:
        satirlar.append(QString(kod).remove(u'-') + u';' + miktar);
        break;
      default:
        satirlar.append(kod + u',' + miktar);
      }
    }
    // The fifth part's code mistyped at its end.
    const QString yanlis = parcalar.row(4).text(QStringLiteral("stok_kodu"));
    // Index 4 (i % 4 = 0, so first written in tab form) is overwritten with the code plus a
    // trailing Q and a space before the quantity, so it matches no part.
    satirlar[4] = yanlis + QStringLiteral("Q ") + QString::number(parcalar.row(4).integer(QStringLiteral("br1_payda")));

    modalCevapla<TfrmHizliSiparis>([&](TfrmHizliSiparis *hizli) {
      // Lines are joined with newlines, one pasted line per part.
      hizli->edtListe()->setPlainText(satirlar.join(u'\n'));
      hizli->btnOnizle()->click();
      THizliSiparisModeli &model = *hizli->model();
      QCOMPARE(model.rowCount(), 10);
      // Nine of the ten lines must match despite the differences in case, dashes and separators,
      // and only index 4 may stay unmatched.
      QCOMPARE(durumSayisi(model, HizliDurum::Bulundu), 9);
      QCOMPARE(int(model.Satirlar().at(4).durum), int(HizliDurum::Bulunamadi));
      // The add button must already be shown and enabled while one line is still unmatched.
      QVERIFY(!hizli->btnSepeteEkle()->isHidden() && hizli->btnSepeteEkle()->isEnabled());

      // The mistyped line: its drop-down offers the search's parts, the right one first.
      QTableView *grid = hizli->grdOnizleme();
      const QModelIndex hucre = model.index(4, THizliSiparisModeli::StokKodu);
      grid->setCurrentIndex(hucre);
      // Opening the editor on the StokKodu cell creates the combo box as a child of the viewport,
      // which the next findChild picks up.
      grid->edit(hucre);
      auto *secim = grid->viewport()->findChild<QComboBox *>();
      QVERIFY(secim);
      // The first suggestion's text starts with the correct code followed by " - ".
      QVERIFY(secim->itemText(0).startsWith(yanlis + QStringLiteral(" - ")));
      secim->setCurrentIndex(0);
      // QComboBox emits activated only on user interaction, not on setCurrentIndex, so it is
      // emitted by hand to hand the pick to the editor.
      emit secim->activated(0);
      QCOMPARE(int(model.Satirlar().at(4).durum), int(HizliDurum::Bulundu));
      // After the pick the cell shows the correct code without the typed Q.
      QCOMPARE(model.data(hucre, Qt::DisplayRole).toString(), yanlis);
      QVERIFY(hizli->lblToplam()->text().startsWith(QStringLiteral("Eklenecek: 10 satır")));
      hizli->btnSepeteEkle()->click();
    });
    // This click opens the quick-order dialog that the handler above answers.
    pencere.findChild<QToolButton *>(QStringLiteral("btnHizliSiparis"))->click();

    // All ten went in, and the basket page shows them.
    QCOMPARE(sayi(db, QStringLiteral("select count(*) as n from tb_sepet where cari_kodu='BAYI01'")), 10);
    QVERIFY(pencere.sepetSayfasi().isVisible());
    QCOMPARE(pencere.sepetSayfasi().model()->rowCount(), 10);
    // The status bar reports both the lines just added and the basket's total.
    QCOMPARE(pencere.statusBar()->currentMessage(), QStringLiteral("10 satır sepete eklendi. Sepette 10 satır var."));

    // Takes the second entry of every combo box that has more than one, then confirms with
    // btnTamam.
    modalCevapla<TfrmSiparisBilgi>([](TfrmSiparisBilgi *bilgi) {
      for (QComboBox *kutu : bilgi->findChildren<QComboBox *>())
        if (kutu->count() > 1)
          kutu->setCurrentIndex(1);
      bilgi->findChild<QPushButton *>(QStringLiteral("btnTamam"))->click();
    });
    // Sending opens the order-info dialog answered just above.
    pencere.sepetSayfasi().btnHemenGonder()->click();
    QVERIFY(dialogs.messages.contains(qMakePair(QStringLiteral("Sipariş Başarıyla Kaydedildi"), 0)));
    // The ten lines must be in unapproved orders (onaylanmis = 'H') for BAYI01, and the next check
    // requires the basket to be empty.
    QCOMPARE(sayi(db, QStringLiteral("select count(*) as n from tb_siparisdetay d, tb_siparis s where "
                                     "d.siparis_no = s.siparis_no and s.cari_kodu = 'BAYI01' and s.onaylanmis = 'H'")),
             10);
    QCOMPARE(sayi(db, QStringLiteral("select count(*) as n from tb_sepet where cari_kodu='BAYI01'")), 0);

    // The same order again, from the waiting orders: every line comes back at today's price.
    TSiparisListesi *bekleyenler = pencere.siparisSayfasi().tabOnaylanmamis();
    // Reads the waiting tab, which must hold exactly the one order just sent.
    bekleyenler->Oku();
    QCOMPARE(bekleyenler->siparisler()->rowCount(), 1);
    // Reordering opens the quick-order dialog already filled with the ten lines, all of them
    // matched.
    modalCevapla<TfrmHizliSiparis>([](TfrmHizliSiparis *hizli) {
      QCOMPARE(hizli->model()->rowCount(), 10);
      QCOMPARE(durumSayisi(*hizli->model(), HizliDurum::Bulundu), 10);
      hizli->btnSepeteEkle()->click();
    });
    bekleyenler->btnTekrarSiparis()->click();
    QCOMPARE(sayi(db, QStringLiteral("select count(*) as n from tb_sepet where cari_kodu='BAYI01'")), 10);
    pencere.ProgramClose();
    QVERIFY(dialogs.unexpected.isEmpty());
  }
};

QTEST_MAIN(HizliSiparisYolculuguTest)
#include "HizliSiparisYolculuguTest.moc"
