/*
 * Tests for the basket's windows: the add-to-basket dialog, the order and customer information
 * dialogs, the basket page and the watch-list windows. Each test builds a fresh SepetOrtami, whose
 * database, settings, part record and scripted dialogs are handed to the window under test. The
 * test then drives widgets through the windows' accessors, key clicks or emitted signals. It
 * checks both what is shown and the rows written to tb_sepet. Messages a window raises are read
 * back from o.dialogs.messages as text and icon pairs, and a modal dialog opened by a page is
 * answered in advance through modalCevapla.
 */
#include "basket/SepetOrtami.h"
#include "basket/TakipListesi.h"
#include "basket/TfrmCariBilgi.h"
#include "basket/TfrmSepet.h"
#include "basket/TfrmSiparisBilgi.h"
#include "basket/TfrmSiparisEkle.h"
#include "basket/TfrmTakipListesi.h"
#include "basket/TfrmTakipListesiKontrol.h"
#include "db/Statement.h"
#include "support/ModalCevap.h"
#include "ui/TListeModeli.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

namespace {
// The part ALTI prepared as the basket's add flow leaves it for the dialog.
void altiHazirla(SepetOrtami &o, const TProgramUser &kullanici, const QString &gonderimYeri = QStringLiteral("liste")) {
  // The stock code and GonderimYeri must be set before BilgiGetir, which reads the part's prices
  // and states for the given customer code into the shared o.stok that the dialog then reads.
  o.stok.StokKodu = QStringLiteral("ALTI");
  // Passing "sepet" opens the dialog as an update of a line already in the basket, as
  // siparisEklePlasiyerGuncelleme checks through the "Siparişi Güncelle" caption.
  o.stok.GonderimYeri = gonderimYeri;
  o.stok.BilgiGetir(o.db(), kullanici.CariKodu);
}

// The members are declared in the order they must be built: o, kullanici, bayraklar and yuklenen
// come before sayfa, so they are initialised before the TfrmSepet that takes them into its
// context. The lambda appends each code the page passes to its callback to yuklenen.
struct Sayfa {
  SepetOrtami &o;
  TProgramUser kullanici;
  OturumBayraklari bayraklar{true, false, true};
  QStringList yuklenen;
  TfrmSepet sayfa{SepetSayfasiBaglami{o.db(), kullanici, o.ayarlar(), o.ayar, bayraklar, o.stok, o.dialogs,
                                      [this](const QString &kod) { yuklenen << kod; }}};
  // KullaniciyaGoreAyarla runs in the constructor so the user-dependent columns, menu items and
  // actions are already set when a test inspects them.
  Sayfa(SepetOrtami &ortam, TProgramUser k) : o(ortam), kullanici(std::move(k)) {
    sayfa.KullaniciyaGoreAyarla();
    sayfa.resize(1000, 600);
  }
};
} // namespace

class PencerelerTest : public QObject {
  Q_OBJECT

private slots:
  // ALTI's dialog opens at quantity 6, the part's minimum, with the list price 100,00 TL.
  void siparisEkleYeniSatir() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::musteri();
    altiHazirla(o, kullanici);
    TfrmSiparisEkle d(o.db(), kullanici, o.dialogs, o.stok);
    d.show();
    QCOMPARE(d.lblSepet()->text(), QStringLiteral("Sepete Ürün Ekleme"));
    QCOMPARE(d.btnSepeteEkle()->text(), QStringLiteral("Sepete Ekle"));
    QVERIFY(d.btnSepeteEkle()->isDefault());
    QCOMPARE(d.numMiktar()->value(), 6);
    QCOMPARE(d.focusWidget(), d.numMiktar());
    QCOMPARE(d.cmbDurum()->currentText(), QStringLiteral("Var"));
    QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("numListeFiat"))->text(), QStringLiteral("100,00 TL"));
    // A customer sees no pocket discount, whatever the part allows.
    QVERIFY(d.numCepIsk()->isHidden());
    QCOMPARE(d.lblStokKodu()->text(), QStringLiteral("Stok Kodu  :"));
    QVERIFY(d.pnlResim()->isHidden());

    // 8 is not a multiple of the minimum 6, so the click is refused with one message, the dialog
    // stays open and focus goes back to the quantity box.
    d.numMiktar()->setValue(8);
    d.btnSepeteEkle()->click();
    QVERIFY(d.isVisible());
    QCOMPARE(o.dialogs.messages.size(), 1);
    QCOMPARE(d.focusWidget(), d.numMiktar());

    d.numMiktar()->setValue(12);
    d.edtNot()->setText(QStringLiteral("kırmızı kutu"));
    d.chkAcil()->setChecked(true);
    // Return in the quantity box fires the default button, which is "Sepete Ekle" as checked
    // above, so 12 with the note and the urgent tick is written and the dialog accepted.
    QTest::keyClick(d.numMiktar(), Qt::Key_Return);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(o.satirlar(QStringLiteral("SELECT stok_kodu, miktar, sp_not, ACILSEVK FROM tb_sepet")),
             QStringList{QStringLiteral("ALTI|12|kırmızı kutu|1")});
  }

  void siparisEkleIptal() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::musteri();
    altiHazirla(o, kullanici);
    TfrmSiparisEkle d(o.db(), kullanici, o.dialogs, o.stok);
    d.show();
    d.numMiktar()->setValue(12);
    // Escape rejects the dialog, so the quantity typed before it is never written.
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet")), 0);
  }

  // The customer's line with 18 and a pocket discount of 5 is already in the basket when the
  // salesman opens it. Opening with "sepet" raises no "already in basket" message.
  void siparisEklePlasiyerGuncelleme() {
    SepetOrtami o;
    o.satirEkle(SepetOrtami::musteri(), QStringLiteral("ALTI"), 18);
    Statement(o.veritabani().sahip(), QStringLiteral("UPDATE tb_sepet SET cep_isk = 5")).execute();
    const TProgramUser kullanici = SepetOrtami::plasiyer();
    altiHazirla(o, kullanici, QStringLiteral("sepet"));
    TfrmSiparisEkle d(o.db(), kullanici, o.dialogs, o.stok);
    d.show();
    QVERIFY(o.dialogs.messages.isEmpty());
    QCOMPARE(d.lblSepet()->text(), QStringLiteral("Siparişi Güncelle"));
    QCOMPARE(d.btnSepeteEkle()->text(), QStringLiteral("Sepeti Güncelle"));
    QCOMPARE(d.numMiktar()->value(), 18);
    QVERIFY(d.numCepIsk()->isVisible());
    QVERIFY(d.numFiyat()->isVisible());
    QCOMPARE(d.lblStokKodu()->text(), QStringLiteral("Stok Kodu  : (12)"));
    QCOMPARE(d.numCepIsk()->value(), 5.0);

    // The price box is an aid: leaving either box fills the other.
    d.numCepIsk()->setValue(7.5);
    // From the list price 100: a 7,5 % discount gives 92,5, and a price of 95 gives back a
    // discount of 5.
    emit d.numCepIsk()->editingFinished();
    QCOMPARE(d.numFiyat()->value(), 92.5);
    d.numFiyat()->setValue(95);
    emit d.numFiyat()->editingFinished();
    QCOMPARE(d.numCepIsk()->value(), 5.0);

    // 12,5 is above the salesman's allowed 12, so the dialog stays open with that message; 12 is
    // accepted.
    d.numCepIsk()->setValue(12.5);
    d.btnSepeteEkle()->click();
    QVERIFY(d.isVisible());
    QCOMPARE(o.dialogs.messages.last().first, QStringLiteral("En Fazla Yapabileceğiniz iskonto 12 dır."));
    d.numCepIsk()->setValue(12);
    d.btnSepeteEkle()->click();
    QVERIFY(!d.isVisible());
    // The update keeps the quantity 18 and puts the salesman's code PLS01 on the line.
    QCOMPARE(o.satirlar(QStringLiteral("SELECT miktar, cep_isk, plasiyer_kodu FROM tb_sepet")),
             QStringList{QStringLiteral("18|12|PLS01")});
  }

  void siparisBilgi() {
    SepetOrtami o;
    Statement(o.veritabani().sahip(), QStringLiteral("INSERT INTO TB_SEVKTIPLERI (SEVKTIPI, ACIK, SIRA) VALUES"
                                                     " ('ARAS', 'Aras Kargo', 1), ('DEPO', 'Depodan teslim', 2)"))
        .execute();
    // The two shipping types plus a leading entry make three items, and index 0 is that leading
    // entry, which Tamam refuses with a Dikkat message.
    TfrmSiparisBilgi d(o.db(), o.dialogs);
    d.show();
    QCOMPARE(d.cmbOdemeTipi()->currentText(), QStringLiteral("CARİ HESAP"));
    QCOMPARE(d.cmbSevkSekli()->count(), 3);
    QCOMPARE(d.cmbSevkSekli()->currentIndex(), 0);
    d.btnTamam()->click();
    QVERIFY(d.isVisible());
    QCOMPARE(o.dialogs.messages,
             (QList<QPair<QString, int>>{{QStringLiteral("Lüften Sevk Şeklini seçiniz..."), Dikkat}}));
    // Index 2 is DEPO, the type with SIRA 2; payment index 2 is PTT.
    d.cmbSevkSekli()->setCurrentIndex(2);
    d.cmbOdemeTipi()->setCurrentIndex(2);
    d.edtSiparisNo()->setText(QStringLiteral("TK-1"));
    d.btnTamam()->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const SiparisBilgisi b = d.Bilgi();
    QCOMPARE(QStringList({b.sevkFirma, b.odemeSekli, b.ekSipNo}),
             QStringList({QStringLiteral("DEPO"), QStringLiteral("PTT"), QStringLiteral("TK-1")}));
  }

  void siparisBilgiSevkListesiBos() {
    SepetOrtami o;
    // With no rows in TB_SEVKTIPLERI the combo is editable, and its free text is taken as
    // sevkFirma without a message.
    TfrmSiparisBilgi d(o.db(), o.dialogs);
    d.show();
    QVERIFY(d.cmbSevkSekli()->isEditable());
    d.cmbSevkSekli()->setEditText(QStringLiteral("Kendisi alacak"));
    d.btnTamam()->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.Bilgi().sevkFirma, QStringLiteral("Kendisi alacak"));
    QVERIFY(o.dialogs.messages.isEmpty());
  }

  void cariBilgi() {
    ScriptedDialogs dialogs;
    // An empty form is refused with one Dikkat message; an address alone is then enough to accept.
    TfrmCariBilgi d(dialogs);
    d.show();
    d.btnTamam()->click();
    QVERIFY(d.isVisible());
    QCOMPARE(dialogs.messages, (QList<QPair<QString, int>>{{QStringLiteral("Lüften Cari Bilgileri giriniz"), Dikkat}}));
    d.edtAdres()->setText(QStringLiteral("Çarşı Cad. 5"));
    d.btnTamam()->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.Bilgi().adres, QStringLiteral("Çarşı Cad. 5"));
  }

  void sepetSayfasiBaslangic() {
    SepetOrtami o;
    Sayfa s(o, SepetOrtami::musteri());
    QVERIFY(s.sayfa.rdoTumSepet()->isChecked());
    QVERIFY(s.sayfa.chkSepetOnay()->isChecked());
    QCOMPARE(s.sayfa.chkSepetOnay()->text(), QStringLiteral("Tümünü Seç"));
    QCOMPARE(s.sayfa.findChild<QLineEdit *>(QStringLiteral("numGenelToplam"))->text(), QStringLiteral("0,00"));

    o.satirEkle(s.kullanici, QStringLiteral("ALTI"), 12);
    o.satirEkle(s.kullanici, QStringLiteral("TEK"), 2);
    Statement(o.veritabani().sahip(), QStringLiteral("UPDATE tb_sepet SET ACILSEVK = :acil WHERE stok_kodu = 'TEK'"))
        .boolean(QStringLiteral("acil"), true)
        .execute();
    s.sayfa.show();
    QCOMPARE(s.sayfa.model()->rowCount(), 2);
    // At list price 100 with no discounts: ALTI 12 × 100 plus TEK's 100 line gives 1.300,00, and
    // 20 % VAT makes 1.560,00.
    QCOMPARE(s.sayfa.findChild<QLineEdit *>(QStringLiteral("numBrutTutar"))->text(), QStringLiteral("1.300,00"));
    QCOMPARE(s.sayfa.findChild<QLineEdit *>(QStringLiteral("numGenelToplam"))->text(), QStringLiteral("1.560,00"));
    // The urgent line (100,00 and 20 % VAT) adds 5 % beside the totals, not to them.
    QCOMPARE(s.sayfa.findChild<QLineEdit *>(QStringLiteral("numAcilFark"))->text(), QStringLiteral("6,00"));

    // What a customer may not see or use.
    QTableView *grid = s.sayfa.GridSepet();
    QVERIFY(grid->isColumnHidden(s.sayfa.model()->KolonSirasi(QStringLiteral("grdv_spt_CepIsk"))));
    QStringList menu;
    for (QAction *a : s.sayfa.ppSepet()->actions())
      if (a->isVisible())
        menu << a->text();
    QCOMPARE(menu, (QStringList{QStringLiteral("Satır Sil"), QStringLiteral("Miktar Değiştir"),
                                QStringLiteral("Stok Kodu Kopyala")}));
    QVERIFY(!s.sayfa.ackSepetSecim()->isEnabled());
    QVERIFY(!s.sayfa.ackTumSepetSecim()->isEnabled());

    // The note box keeps at most 280 characters of the 300 typed.
    s.sayfa.edtNot()->setPlainText(QString(300, u'x'));
    QCOMPARE(s.sayfa.edtNot()->toPlainText().size(), 280);

    // "Tümünü Seç" unticked: nothing ticked, the grand total 0 and no order.
    s.sayfa.chkSepetOnay()->click();
    QCOMPARE(s.sayfa.chkSepetOnay()->text(), QStringLiteral("Tümünü Boşalt"));
    QCOMPARE(s.sayfa.Toplamlar().genelToplam().tl(), 0.0);
    s.sayfa.btnHemenGonder()->click();
    QCOMPARE(o.dialogs.messages.last().first,
             QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."));
  }

  void merkezKullanicisiSayfasi() {
    SepetOrtami o;
    // A head-office user sees the pocket-discount column, "Excel'e Aktar" as the third menu action
    // and the basket-selection actions, the second with Ctrl+N.
    Sayfa s(o, SepetOrtami::merkez());
    QVERIFY(!s.sayfa.GridSepet()->isColumnHidden(s.sayfa.model()->KolonSirasi(QStringLiteral("grdv_spt_CepIsk"))));
    QVERIFY(s.sayfa.ppSepet()->actions().at(2)->isVisible());
    QCOMPARE(s.sayfa.ppSepet()->actions().at(2)->text(), QStringLiteral("Excel'e Aktar"));
    QVERIFY(s.sayfa.ackSepetSecim()->isEnabled());
    QVERIFY(s.sayfa.ackTumSepetSecim()->isEnabled());
    QCOMPARE(s.sayfa.ackTumSepetSecim()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  }

  // A tick is written when its row is left, and the totals follow it.
  void onayHucresiSatirdanCikinca() {
    SepetOrtami o;
    Sayfa s(o, SepetOrtami::musteri());
    o.satirEkle(s.kullanici, QStringLiteral("ALTI"), 6);
    o.satirEkle(s.kullanici, QStringLiteral("TEK"), 2);
    s.sayfa.show();
    QTableView *grid = s.sayfa.GridSepet();
    const int onay = s.sayfa.model()->KolonSirasi(QStringLiteral("grdv_spt_onay"));
    grid->setCurrentIndex(s.sayfa.model()->index(0, onay));
    grid->setFocus();
    // Space unticks ALTI in the model only: the database still has sp_onay 1, and the total stays
    // (6 × 100 + 100) × 1,2 = 840.
    QTest::keyClick(grid->viewport(), Qt::Key_Space);
    QCOMPARE(s.sayfa.model()->index(0, onay).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(o.sayi(QStringLiteral("SELECT sp_onay FROM tb_sepet WHERE stok_kodu = 'ALTI'")), 1);
    QCOMPARE(s.sayfa.Toplamlar().genelToplam().tl(), 840.0);

    // Leaving the row writes the untick, so the total drops to TEK's 100 + 20 % = 120 and the
    // cursor lands on row 1.
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(o.sayi(QStringLiteral("SELECT sp_onay FROM tb_sepet WHERE stok_kodu = 'ALTI'")), 0);
    QCOMPARE(s.sayfa.Toplamlar().genelToplam().tl(), 120.0);
    QCOMPARE(grid->currentIndex().row(), 1);
  }

  // "Sipariş Gönder" right after unticking the only ticked line writes the untick first, so
  // the refreshed totals refuse the order.
  void isaretKaldirilipHemenGonder() {
    SepetOrtami o;
    Sayfa s(o, SepetOrtami::musteri());
    o.satirEkle(s.kullanici, QStringLiteral("TEK"), 2);
    s.sayfa.show();
    const QModelIndex onay = s.sayfa.model()->index(0, s.sayfa.model()->KolonSirasi(QStringLiteral("grdv_spt_onay")));
    // setData changes the model without leaving the row, so only the send button can write the
    // untick before it checks the totals.
    QVERIFY(s.sayfa.model()->setData(onay, Qt::Unchecked, Qt::CheckStateRole));
    s.sayfa.btnHemenGonder()->click();
    QCOMPARE(o.sayi(QStringLiteral("SELECT sp_onay FROM tb_sepet")), 0);
    QCOMPARE(o.dialogs.messages,
             (QList<QPair<QString, int>>{
                 {QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), Dikkat}}));
  }

  // "Kullanıcı Sepeti" shows the user's own lines only.
  void sepetSecimi() {
    SepetOrtami o;
    // A salesman's "all" basket also shows the customer's line; "Kullanıcı Sepeti" keeps only the
    // line he added.
    Sayfa s(o, SepetOrtami::plasiyer());
    o.satirEkle(s.kullanici, QStringLiteral("ALTI"), 6);
    o.satirEkle(SepetOrtami::musteri(), QStringLiteral("TEK"), 2);
    s.sayfa.show();
    QCOMPARE(s.sayfa.model()->rowCount(), 2);
    s.sayfa.rdoKullaniciSepeti()->click();
    QCOMPARE(s.sayfa.model()->rowCount(), 1);
    QCOMPARE(s.sayfa.model()->Satir(0).text(QStringLiteral("stok_kodu")), QStringLiteral("ALTI"));
  }

  // A double-click on a line changes its quantity in the dialog, without the message about
  // the line already being in the basket, and the page shows the new quantity.
  void miktarDegistir() {
    SepetOrtami o;
    Sayfa s(o, SepetOrtami::musteri());
    o.satirEkle(s.kullanici, QStringLiteral("ALTI"), 6);
    s.sayfa.show();
    QTableView *grid = s.sayfa.GridSepet();
    const QModelIndex hucre =
        s.sayfa.model()->index(0, s.sayfa.model()->KolonSirasi(QStringLiteral("Grdv_Spt_Miktar")));
    grid->setCurrentIndex(hucre);
    // The answer is registered before the double-click because the dialog opens modally and would
    // otherwise block the test. It checks the current 6, sets 24 and confirms.
    modalCevapla<TfrmSiparisEkle>([](TfrmSiparisEkle *d) {
      QCOMPARE(d->numMiktar()->value(), 6);
      d->numMiktar()->setValue(24);
      d->btnSepeteEkle()->click();
    });
    QSignalSpy eklendi(&s.sayfa, &TfrmSepet::sepeteEklendi);
    emit grid->doubleClicked(hucre);
    QVERIFY(o.dialogs.messages.isEmpty());
    QCOMPARE(s.sayfa.model()->Satir(0).real(QStringLiteral("miktar")), 24.0);
    QCOMPARE(eklendi.size(), 1);
    // The page reports the part's code and 1 once the dialog has written the line.
    QCOMPARE(eklendi.first(), (QVariantList{QStringLiteral("ALTI"), 1}));

    // A dialog left with "İptal" tells nothing.
    modalCevapla<TfrmSiparisEkle>([](TfrmSiparisEkle *d) { d->reject(); });
    emit grid->doubleClicked(hucre);
    QCOMPARE(eklendi.size(), 1);
  }

  void takipListesiGelenler() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::musteri();
    TakipListesineEkle(o.db(), kullanici.CariKodu, QStringLiteral("TEK"), 3);
    // The window is filled from the customer's watch list, where TEK was put with quantity 3.
    TfrmTakipListesi d(o.db(), kullanici, o.dialogs, TakipListesiGelenler(o.db(), kullanici.CariKodu));
    d.show();
    // With no line ticked, "Sepete Ekle" keeps the window open.
    d.btnSepeteEkle()->click();
    QVERIFY(d.isVisible());
    QCOMPARE(d.model()->rowCount(), 1);
    // The state as its word, not its code.
    QCOMPARE(d.model()->index(0, d.model()->KolonSirasi(QStringLiteral("stok_durum"))).data().toString(),
             QStringLiteral("Kritik"));
    const QModelIndex onay = d.model()->index(0, d.model()->KolonSirasi(QStringLiteral("onay")));
    QVERIFY(d.model()->flags(onay) & Qt::ItemIsUserCheckable);
    d.model()->setData(onay, Qt::Checked, Qt::CheckStateRole);
    d.btnSepeteEkle()->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The ticked line goes into the basket with the watch list's quantity 3.
    QCOMPARE(o.satirlar(QStringLiteral("SELECT stok_kodu, miktar FROM tb_sepet")),
             QStringList{QStringLiteral("TEK|3")});
  }

  // "Takip Listesi Kontrol": a salesman restricted to his customers (PLS01, P01) sees only
  // their watch lists; one without a restriction sees everybody's.
  void takipListesiKontrolKisiti_data() {
    QTest::addColumn<QString>("kisit");
    QTest::addColumn<QStringList>("cariler");
    // P01 is BAYI01's salesman, so only BAYI01's two lines show; an empty restriction shows all
    // three lines, M's included; P09 has no customers and sees nothing.
    QTest::newRow("kendi müşterileri") << "P01" << QStringList{"BAYI01", "BAYI01"};
    QTest::newRow("kısıtsız") << "" << QStringList{"BAYI01", "BAYI01", "M"};
    QTest::newRow("müşterisi olmayan") << "P09" << QStringList{};
  }
  void takipListesiKontrolKisiti() {
    QFETCH(QString, kisit);
    QFETCH(QStringList, cariler);
    SepetOrtami o;
    // The customers' salesmen are set through the owner connection before the watch lists are
    // filled.
    Statement(o.veritabani().sahip(),
              QStringLiteral("UPDATE tb_carisabit SET plasiyer_kodu = 'P01' WHERE cari_kod = 'BAYI01'"))
        .execute();
    Statement(o.veritabani().sahip(),
              QStringLiteral("UPDATE tb_carisabit SET plasiyer_kodu = 'P02' WHERE cari_kod = 'M'"))
        .execute();
    TakipListesineEkle(o.db(), QStringLiteral("BAYI01"), QStringLiteral("YOK"), 2);
    TakipListesineEkle(o.db(), QStringLiteral("BAYI01"), QStringLiteral("TEK"), 1);
    TakipListesineEkle(o.db(), QStringLiteral("M"), QStringLiteral("YOL"), 4);
    TProgramUser kullanici = SepetOrtami::plasiyer();
    kullanici.CariPlasiyerKodu = kisit;
    TfrmTakipListesiKontrol sayfa(o.db(), kullanici);
    // The list is read only when "Yenile" is clicked; the page is never shown.
    sayfa.btnYenile()->click();
    QStringList gorunen;
    for (int i = 0; i < sayfa.model()->rowCount(); ++i)
      gorunen.append(sayfa.model()->Satir(i).text(QStringLiteral("cari_kod")));
    QCOMPARE(gorunen, cariler);
  }
};

// QTEST_MAIN rather than the GUI-less main, because these tests create and show widgets.
QTEST_MAIN(PencerelerTest)
#include "PencerelerTest.moc"
