/*
 * Runs one order through dealer and office workstations in a single Qt Test case, each step a
 * fresh main window on the same TestKurulumu folder and database. Before each step IsIstasyonu
 * writes a setting into that folder: {0, 1} comes before the office steps and {1, 1} before the
 * dealer steps. The order number and the ERP document number pass from step to step through
 * reference parameters. Every dialog is answered by a modalCevapla handler placed before the call
 * that opens it, and the shared ScriptedDialogs records messages and supplies the answers queued
 * in its answers field. A second case checks that an order sent after the server ends the session
 * is refused whole and the password is asked for again.
 */
#include "app/TfrmListeMain.h"
#include "basket/TfrmSepet.h"
#include "basket/TfrmSiparisBilgi.h"
#include "basket/TfrmSiparisEkle.h"
#include "catalogue/TfrmArama.h"
#include "config/IsIstasyonu.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "errors/HataYakala.h"
#include "finance/TFrmFaturaDetay.h"
#include "finance/TfrmCariHareket.h"
#include "finance/TfrmFinans.h"
#include "orders/TFrmSiparisDetay.h"
#include "orders/TfrmSiparisBirlestirme.h"
#include "orders/TfrmSiparisOnay.h"
#include "orders/TfrmSiparisler.h"
#include "session/TfrmGirisEkrani.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKurulumu.h"
#include "support/TestVeritabani.h"
#include "ui/TBaseRehberForm.h"
#include "ui/TListeModeli.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// An order's whole road on the real main windows of two workstations: the dealer logs in,
// searches, puts two parts into the basket through the add-to-basket dialog and sends the
// order; the office approves it and posts it into the ERP; the dealer sees it posted and
// in his order balances; the office delivers it in two delivery notes and the balance is
// gone; the dealer then prints his statement and opens an invoice.
class SiparisYolculuguTest : public QObject {
  Q_OBJECT

  // Logs in on the workstation kind given; a salesman workstation's user then picks the
  // customer.
  static void girisYap(TfrmListeMain &pencere, const QString &kod, const QString &sifre, const QString &cari = {}) {
    // The login handler and, for a non-empty cari, the customer-picker handler are both set up
    // before baslat, login first, since baslat brings both up.
    modalCevapla<TfrmGirisEkrani>([kod, sifre](TfrmGirisEkrani *giris) {
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciKodu"))->setText(kod);
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciSifre"))->setText(sifre);
      giris->done(QDialog::Accepted);
    });
    // An empty cari, as on the dealer's logins, means no picker is expected.
    if (!cari.isEmpty())
      modalCevapla<TBaseRehberForm>([cari](TBaseRehberForm *rehber) {
        rehber->findChild<QLineEdit *>(QStringLiteral("cari_kod"))->setText(cari);
        // Searches for the typed customer code, then selects the result.
        rehber->Bul();
        rehber->Sec();
      });
    pencere.baslat();
  }

  // Reads column n of the first row, so each count query aliases its count as n.
  static qint64 sayi(Connection &db, const QString &sql) {
    return Statement(db, sql).open().first().integer(QStringLiteral("n"));
  }

  // The dealer's order, placed from the search page through the basket.
  static void bayiSiparisVerir(const TestKurulumu &kurulum, ScriptedDialogs &dialogs, qint64 &siparisNo) {
    TfrmListeMain pencere(AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [] {}});
    girisYap(pencere, QStringLiteral("BAYI01"), QStringLiteral("demo1"));
    QVERIFY(pencere.isVisible());
    // The customer's name in the status bar is shown whole.
    auto *unvan = pencere.findChild<QLabel *>(QStringLiteral("sbMusteriUnvani"));
    // Lets pending events run, so the status-bar label has its final width before that width is
    // compared with the pixel width of its text.
    QCoreApplication::processEvents();
    QVERIFY(unvan->width() >= unvan->fontMetrics().horizontalAdvance(unvan->text()));
    Connection &db = pencere.veri().dbSirket;
    // Only the lines this journey puts into the basket.
    Statement(db, QStringLiteral("delete from tb_sepet where cari_kodu='BAYI01'")).execute();

    TfrmArama &arama = pencere.aramaSayfasi();
    arama.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"))->setText(QStringLiteral("BALATA"));
    arama.Bul();
    const ResultSet &bulunan = arama.Sonuc().Sonuc();
    QStringList kodlar;
    // Takes the first two found parts with a list price above zero and skips unpriced ones; fewer
    // than two fails the next check.
    for (int i = 0; i < bulunan.size() && kodlar.size() < 2; ++i)
      if (bulunan.row(i).real(QStringLiteral("liste_fiat")) > 0)
        kodlar.append(bulunan.row(i).text(QStringLiteral("stok_kodu")));
    QCOMPARE(kodlar.size(), 2);

    for (const QString &kod : kodlar) {
      // Each SepeteEkle opens the add-to-basket dialog, so a new handler that just clicks its add
      // button is set before every call.
      modalCevapla<TfrmSiparisEkle>([](TfrmSiparisEkle *ekle) { ekle->btnSepeteEkle()->click(); });
      pencere.SepeteEkle(kod, QStringLiteral("liste"));
    }
    QCOMPARE(sayi(db, QStringLiteral("select count(*) as n from tb_sepet where cari_kodu='BAYI01'")), 2);
    // No window says it, the status bar does; the basket button counts the lines.
    QCOMPARE(pencere.statusBar()->currentMessage(),
             QStringLiteral("%1 sepete eklendi. Sepette 2 satır var.").arg(kodlar.last()));
    // The basket button's label carries the line count in parentheses and loses it once the basket
    // is sent.
    auto *sepetDugmesi = pencere.findChild<QToolButton *>(QStringLiteral("btnSepet"));
    QCOMPARE(sepetDugmesi->text(), QStringLiteral("Sepet (2)"));

    // Shows the basket page, whose send button is clicked below.
    pencere.SepetiGoster();
    // In the order-info dialog, every combo box with more than one entry is moved off index 0 to
    // index 1 before confirming.
    modalCevapla<TfrmSiparisBilgi>([](TfrmSiparisBilgi *bilgi) {
      for (QComboBox *kutu : bilgi->findChildren<QComboBox *>())
        if (kutu->count() > 1)
          kutu->setCurrentIndex(1);
      bilgi->findChild<QPushButton *>(QStringLiteral("btnTamam"))->click();
    });
    pencere.sepetSayfasi().btnHemenGonder()->click();
    // The success message must be among those recorded, with code 0.
    QVERIFY(dialogs.messages.contains(qMakePair(QStringLiteral("Sipariş Başarıyla Kaydedildi"), 0)));

    // The subquery counts detail lines for each order, so one row gives the order's flags and its
    // line count together.
    const ResultSet siparis =
        Statement(db, QStringLiteral("select siparis_no, onaylanmis, muhasebe_onay, kilitli, (select count(*) from "
                                     "tb_siparisdetay d where d.siparis_no = s.siparis_no) as satir from tb_siparis s "
                                     "where cari_kodu='BAYI01'"))
            .open();
    // Exactly one order for BAYI01, with onaylanmis, muhasebe_onay and kilitli all 'H' and both
    // lines present.
    QCOMPARE(siparis.size(), 1);
    QCOMPARE(siparis.first().text(QStringLiteral("onaylanmis")), QStringLiteral("H"));
    QCOMPARE(siparis.first().text(QStringLiteral("muhasebe_onay")), QStringLiteral("H"));
    QCOMPARE(siparis.first().text(QStringLiteral("kilitli")), QStringLiteral("H"));
    QCOMPARE(siparis.first().integer(QStringLiteral("satir")), 2);
    QCOMPARE(sayi(db, QStringLiteral("select count(*) as n from tb_sepet where cari_kodu='BAYI01'")), 0);
    QCOMPARE(sepetDugmesi->text(), QStringLiteral("Sepet"));
    // The order number is passed out for the office steps.
    siparisNo = siparis.first().integer(QStringLiteral("siparis_no"));

    // Not yet posted: the dealer sees it waiting.
    pencere.siparisSayfasi().tabOnaylanmamis()->Oku();
    QCOMPARE(pencere.siparisSayfasi().tabOnaylanmamis()->siparisler()->rowCount(), 1);
    // Closes this window before the next step builds another on the same folder.
    pencere.ProgramClose();
  }

  // The office finds the order on "Sipariş Onay", approves it in the order window, opens
  // it again and posts it.
  static void merkezAktarir(const TestKurulumu &kurulum, ScriptedDialogs &dialogs, qint64 siparisNo, QString &belgeNo) {
    TfrmListeMain pencere(AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [] {}});
    // The office logs in with a customer code, so the customer picker is answered too.
    girisYap(pencere, QStringLiteral("MERKEZ"), QStringLiteral("merkez"), QStringLiteral("BAYI01"));
    QVERIFY(pencere.isVisible());
    QVERIFY(pencere.findChild<QTimer *>(QStringLiteral("tmrSiparisOnay"))->isActive());

    TfrmSiparisOnay &liste = pencere.siparisOnaySayfasi();
    // Refreshes the list, moves the grid's current row to the row holding siparisNo, checks it
    // landed there and opens that order; if the order is missing, the check fails and the lambda
    // returns before anything is opened.
    const auto siparisiAc = [&] {
      liste.Yenile();
      for (int i = 0; i < liste.model()->rowCount(); ++i)
        if (liste.model()->Satir(i).integer(QStringLiteral("siparis_no")) == siparisNo)
          liste.grid()->setCurrentIndex(liste.model()->index(i, 1));
      QCOMPARE(liste.model()->Satir(liste.grid()->currentIndex().row()).integer(QStringLiteral("siparis_no")),
               siparisNo);
      liste.btnSiparisAcClick();
    };

    // The approval shows the customer's debt aging first, in the print preview.
    dialogs.answers = {true};
    // Set inside the nested preview handler, which is only registered once the order window is up,
    // so true means the preview came from the approval click.
    bool yaslandirmaGosterildi = false;
    modalCevapla<TFrmSiparisDetay>([&yaslandirmaGosterildi](TFrmSiparisDetay *detay) {
      // The print preview handler is set inside the order window's handler, before btnMuhasebeOnay
      // is clicked, because the preview opens from that click.
      modalCevapla<QPrintPreviewDialog>([&yaslandirmaGosterildi](QPrintPreviewDialog *onizleme) {
        yaslandirmaGosterildi = true;
        onizleme->reject();
      });
      detay->btnMuhasebeOnay()->click();
    });
    // Opens the order with one true answer queued in dialogs; the handlers above then approve it.
    siparisiAc();
    QVERIFY(yaslandirmaGosterildi);
    Connection &db = pencere.veri().dbSirket;
    // Approval must set muhasebe_onay to 'E' and onaylayan to the office user for this order.
    QCOMPARE(sayi(db, QStringLiteral("select count(*) as n from tb_siparis where muhasebe_onay='E' and "
                                     "onaylayan='MERKEZ' and siparis_no=%1")
                          .arg(siparisNo)),
             1);

    // A fresh true answer is queued before the posting run.
    dialogs.answers = {true};
    modalCevapla<TFrmSiparisDetay>([&belgeNo](TFrmSiparisDetay *detay) {
      // The ERP document number is read from the order window before posting, then matched against
      // entegre_no and FATIRS_NO below.
      belgeNo = detay->edtNetsisSipNo()->text();
      detay->btnNetsiseAktar()->click();
    });
    siparisiAc();
    QVERIFY(!belgeNo.isEmpty());
    // The posting's success message must come with the Bilgi level.
    QVERIFY(dialogs.messages.contains(
        qMakePair(QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."), int(Bilgi))));
    // Posting must set onaylanmis to 'E' and write the document number and the posting user.
    const Row siparis = Statement(db, QStringLiteral("select onaylanmis, entegre_no, aktaran from tb_siparis "
                                                     "where siparis_no=:no"))
                            .integer(QStringLiteral("no"), siparisNo)
                            .open()
                            .first();
    QCOMPARE(siparis.text(QStringLiteral("onaylanmis")), QStringLiteral("E"));
    QCOMPARE(siparis.text(QStringLiteral("entegre_no")), belgeNo);
    QCOMPARE(siparis.text(QStringLiteral("aktaran")), QStringLiteral("MERKEZ"));
    // The ERP header points back to the order through ACIKLAMA, which holds the order number, and
    // the subquery counts its TBLSIPATRA lines.
    const Row belge = Statement(db, QStringLiteral("select CARI_KODU, ACIKLAMA, (select count(*) from TBLSIPATRA t "
                                                   "where t.FISNO = m.FATIRS_NO) as satir from TBLSIPAMAS m "
                                                   "where FATIRS_NO=:no"))
                          .text(QStringLiteral("no"), belgeNo)
                          .open()
                          .first();
    QCOMPARE(belge.text(QStringLiteral("CARI_KODU")), QStringLiteral("BAYI01"));
    QCOMPARE(belge.text(QStringLiteral("ACIKLAMA")), QString::number(siparisNo));
    QCOMPARE(belge.integer(QStringLiteral("satir")), 2);
    // Posted orders leave the office's list.
    liste.Yenile();
    // After a refresh, no row of the office list may hold the posted order.
    for (int i = 0; i < liste.model()->rowCount(); ++i)
      QVERIFY(liste.model()->Satir(i).integer(QStringLiteral("siparis_no")) != siparisNo);
    pencere.ProgramClose();
  }

  // Back at the dealer: the order is among the posted ones, and its lines are in the
  // order balances under the ERP document number.
  static void bayiAktarilaniGorur(const TestKurulumu &kurulum, ScriptedDialogs &dialogs, qint64 siparisNo,
                                  const QString &belgeNo) {
    TfrmListeMain pencere(AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [] {}});
    girisYap(pencere, QStringLiteral("BAYI01"), QStringLiteral("demo1"));
    QVERIFY(pencere.isVisible());
    TfrmSiparisler &siparisler = pencere.siparisSayfasi();
    siparisler.tabOnaylanmamis()->Oku();
    // The waiting tab is now empty, and the posted tab holds the one order under its document
    // number.
    QCOMPARE(siparisler.tabOnaylanmamis()->siparisler()->rowCount(), 0);
    siparisler.tabOnaylanmis()->Oku();
    const TListeModeli *aktarilan = siparisler.tabOnaylanmis()->siparisler();
    QCOMPARE(aktarilan->rowCount(), 1);
    QCOMPARE(aktarilan->Satir(0).integer(QStringLiteral("siparis_no")), siparisNo);
    QCOMPARE(aktarilan->Satir(0).text(QStringLiteral("entegre_no")), belgeNo);

    // Loads the order balances; a line belongs to the order when its FISNO equals the document
    // number.
    siparisler.tabSiparisBakiye()->btnGetirClick();
    const TListeModeli *bakiyeler = siparisler.tabSiparisBakiye()->model();
    int belgeninSatirlari = 0;
    for (int i = 0; i < bakiyeler->rowCount(); ++i)
      if (bakiyeler->Satir(i).text(QStringLiteral("FISNO")) == belgeNo)
        ++belgeninSatirlari;
    // Both ordered lines are still open in the balances.
    QCOMPARE(belgeninSatirlari, 2);
    pencere.ProgramClose();
  }

  // The office delivers the posted order from "İşlemler": the first line in one delivery
  // note, the rest in a second; nothing of the order is left to deliver.
  static void merkezTeslimEder(const TestKurulumu &kurulum, ScriptedDialogs &dialogs, const QString &belgeNo) {
    TfrmListeMain pencere(AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [] {}});
    girisYap(pencere, QStringLiteral("MERKEZ"), QStringLiteral("merkez"), QStringLiteral("BAYI01"));
    QVERIFY(pencere.isVisible());
    Connection &db = pencere.veri().dbSirket;
    // The warehouse holds enough of both parts, so every line can go out whole.
    Statement(kurulum.sahip(), QStringLiteral("UPDATE tb_stoksabit SET stok_bakiye = 1000 WHERE stok_kodu IN "
                                              "(SELECT STOK_KODU FROM TBLSIPATRA WHERE FISNO = :no)"))
        .text(QStringLiteral("no"), belgeNo)
        .execute();
    auto *dugme = pencere.findChild<QPushButton *>(QStringLiteral("btnSiparisIrsaliyelestirme"));
    QVERIFY(dugme);
    QStringList irsaliyeler;
    // The delivery dialog runs two rounds. Each round reloads the order's open lines, selects
    // some, types into the note-number field, records that number and creates a note.
    modalCevapla<TfrmSiparisBirlestirme>([&](TfrmSiparisBirlestirme *p) {
      for (int irsaliye = 0; irsaliye < 2; ++irsaliye) {
        p->edtSiparisNo()->setText(belgeNo);
        p->edtCariKodu()->setText(QStringLiteral("BAYI01"));
        p->btnStoklariGetirClick();
        // Round 0 sees both lines and takes only row 0; round 1 sees the one line left and takes
        // all of it.
        QCOMPARE(p->model()->rowCount(), 2 - irsaliye);
        if (irsaliye == 0)
          p->grdSatirlar()->selectRow(0);
        else
          p->grdSatirlar()->selectAll();
        // Types E into the note-number field as keystrokes, and the resulting text is recorded for
        // the distinct-number check below.
        QTest::keyClicks(p->edtIrsaliyeNo(), QStringLiteral("E"));
        irsaliyeler << p->edtIrsaliyeNo()->text();
        // chkBasim is checked only on the second round.
        p->chkBasim()->setChecked(irsaliye == 1);
        // Each round queues its own true answer before creating its note.
        dialogs.answers = {true};
        p->btnIrsaliyeOlusturClick();
        QCOMPARE(dialogs.messages.last().first, QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."));
      }
      // Rejects the dialog once both notes are made.
      p->reject();
    });
    dugme->click();
    QCOMPARE(irsaliyeler.size(), 2);
    QVERIFY(irsaliyeler[0] != irsaliyeler[1]);
    // Two stock movements carry the document number: one line in each of the two notes gives 1 + 1
    // = 2.
    QCOMPARE(sayi(db, QStringLiteral("select count(*) as n from TBLSTHAR where STHAR_SIPNUM = '%1'").arg(belgeNo)), 2);
    // No line of the document may have STHAR_HTUR other than 'K', or STHAR_GCMIK differing from
    // FIRMA_DOVTUT.
    QCOMPARE(sayi(db, QStringLiteral("select count(*) as n from TBLSIPATRA where FISNO = '%1' and "
                                     "(STHAR_HTUR <> 'K' or STHAR_GCMIK <> FIRMA_DOVTUT)")
                          .arg(belgeNo)),
             0);
    pencere.ProgramClose();
  }

  // The dealer opens "Finans", prints his statement from the preview into a PDF and
  // opens one of his invoices.
  static void bayiEkstresiniYazdirir(TfrmListeMain &pencere, const QString &klasor) {
    // Finds the Finans tool button by its text; the loop does not break, so if several match, the
    // last one found is used.
    QToolButton *finansDugmesi = nullptr;
    for (auto *d : pencere.findChildren<QToolButton *>())
      if (d->text() == QStringLiteral("Finans"))
        finansDugmesi = d;
    QVERIFY(finansDugmesi);
    finansDugmesi->click();
    TfrmFinans &finans = pencere.finansSayfasi();
    QVERIFY(finans.isVisible());
    // The finance page must open on the account-movements tab.
    QCOMPARE(finans.currentWidget(), finans.cariHareket());
    TfrmCariHareket &cari = *finans.cariHareket();
    const QString pdf = klasor + QStringLiteral("/ekstre.pdf");
    // Sends the preview to a PDF file in the test folder by printing from its widget, then rejects
    // the dialog; a non-empty file shows the print ran.
    modalCevapla<QPrintPreviewDialog>([&pdf](QPrintPreviewDialog *onizleme) {
      onizleme->printer()->setOutputFormat(QPrinter::PdfFormat);
      onizleme->printer()->setOutputFileName(pdf);
      onizleme->findChild<QPrintPreviewWidget *>()->print();
      onizleme->reject();
    });
    cari.findChild<QPushButton *>(QStringLiteral("btnCariHesapYazdir"))->click();
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(cari.model()->rowCount() > 0);
    QCOMPARE(cari.lblBakiye()->text(), QStringLiteral("Borç Bakiye"));

    // Takes the first movement whose HAREKET_TURU is 'B'; the loop stops as soon as fatura is set.
    int fatura = -1;
    for (int i = 0; i < cari.model()->rowCount() && fatura < 0; ++i)
      if (cari.model()->Satir(i).text(QStringLiteral("HAREKET_TURU")) == QStringLiteral("B"))
        fatura = i;
    QVERIFY(fatura >= 0);
    const QString faturaNo = cari.model()->Satir(fatura).text(QStringLiteral("BELGE_NO"));
    // The invoice window must show that BELGE_NO and at least two lines.
    modalCevapla<TFrmFaturaDetay>([&faturaNo](TFrmFaturaDetay *detay) {
      QCOMPARE(detay->kutu(QStringLiteral("edtNumara"))->text(), faturaNo);
      QVERIFY(detay->model()->rowCount() >= 2);
      detay->accept();
    });
    // Double-clicking that row opens the invoice window answered above.
    cari.grdCariHareketDblClick(fatura);
  }

private Q_SLOTS:
  void siparisBayidenErpyeVeGeriGider() {
    TestKurulumu kurulum(1);
    ScriptedDialogs dialogs;
    qint64 siparisNo = 0;
    bayiSiparisVerir(kurulum, dialogs, siparisNo);
    // Each step runs in a helper, and a failed check only returns from that helper, so the test
    // stops here instead of running later steps on a half-done order.
    if (QTest::currentTestFailed())
      return;

    // The doubled parentheses keep the comma of the braced initializer from splitting the macro's
    // argument.
    QVERIFY((IsIstasyonu{0, 1}.Yaz(kurulum.klasor())));
    QString belgeNo;
    merkezAktarir(kurulum, dialogs, siparisNo, belgeNo);
    if (QTest::currentTestFailed())
      return;

    QVERIFY((IsIstasyonu{1, 1}.Yaz(kurulum.klasor())));
    bayiAktarilaniGorur(kurulum, dialogs, siparisNo, belgeNo);
    if (QTest::currentTestFailed())
      return;

    QVERIFY((IsIstasyonu{0, 1}.Yaz(kurulum.klasor())));
    merkezTeslimEder(kurulum, dialogs, belgeNo);
    if (QTest::currentTestFailed())
      return;

    // The dealer's balance list no longer holds the order.
    QVERIFY((IsIstasyonu{1, 1}.Yaz(kurulum.klasor())));
    TfrmListeMain pencere(AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [] {}});
    girisYap(pencere, QStringLiteral("BAYI01"), QStringLiteral("demo1"));
    pencere.siparisSayfasi().tabSiparisBakiye()->btnGetirClick();
    const TListeModeli *bakiyeler = pencere.siparisSayfasi().tabSiparisBakiye()->model();
    // After both deliveries, no balance row may carry the document number.
    for (int i = 0; i < bakiyeler->rowCount(); ++i)
      QVERIFY(bakiyeler->Satir(i).text(QStringLiteral("FISNO")) != belgeNo);
    bayiEkstresiniYazdirir(pencere, kurulum.klasor());
    pencere.ProgramClose();
    QVERIFY(dialogs.unexpected.isEmpty());
  }

  // The server ends the dealer's session while he works (it ran out, or the office ended
  // it): the order he was sending is refused whole, the program says why and asks for his
  // password again, and he goes on where he was.
  void oturumBitinceYenidenGirilir() {
    if (!TestVeritabani::sunucuda())
      QSKIP("Oturumları sunucu açar: gömülü veritabanında oturum yok");
    TestKurulumu kurulum(1);
    ScriptedDialogs dialogs;
    TfrmListeMain pencere(AnaPencereKurulumu{kurulum.yerlesik(), kurulum.klasor(), &dialogs, [] {}});
    girisYap(pencere, QStringLiteral("BAYI01"), QStringLiteral("demo1"));
    QVERIFY(pencere.isVisible());
    Connection &db = pencere.veri().dbSirket;
    const QString sepetSayisi = QStringLiteral("select count(*) as n from tb_sepet where cari_kodu='BAYI01'");
    const QString siparisSayisi = QStringLiteral("select count(*) as n from tb_siparis where cari_kodu='BAYI01'");
    // Marks the dealer's basket lines with sp_onay=1, then records the basket and order counts to
    // compare after the refused order.
    Statement(db, QStringLiteral("update tb_sepet set sp_onay=1 where cari_kodu='BAYI01'")).execute();
    const qint64 sepet = sayi(db, sepetSayisi);
    const qint64 siparis = sayi(db, siparisSayisi);
    // The basket must hold lines for the check that they survive the refusal to mean anything.
    QVERIFY(sepet > 0);

    // Through the owner connection, closes every open session of BAYI01 by setting bitis.
    Statement(kurulum.sahip(), QStringLiteral("UPDATE tb_giris_oturumu SET bitis = now() WHERE kullanici_kodu = "
                                              "'BAYI01' AND bitis IS NULL"))
        .execute();
    // Calling the order procedure on the dealer's own connection must now throw
    // OturumSonaErdiHatasi.
    QVERIFY_THROWS_EXCEPTION(
        OturumSonaErdiHatasi,
        Statement(db, QStringLiteral("EXEC ap_SiparisKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
                                     ":SIPARISNOT,:ODEMESEKLI,:SEVKFIRMA,:EKSIPNO,:CARIISIM,:ADRES,:ILCEIL,:VERGIDANO,"
                                     ":GONDERENID"))
            .text(QStringLiteral("CARIKOD"), QStringLiteral("BAYI01"))
            .text(QStringLiteral("PLASIYERMI"), QStringLiteral("H"))
            .text(QStringLiteral("PLASIYERKODU"), QString())
            .integer(QStringLiteral("TERMINALNO"), 1)
            .integer(QStringLiteral("TUMU"), 1)
            .text(QStringLiteral("SIPARISNOT"), QString())
            .text(QStringLiteral("ODEMESEKLI"), QString())
            .text(QStringLiteral("SEVKFIRMA"), QString())
            .text(QStringLiteral("EKSIPNO"), QString())
            .text(QStringLiteral("CARIISIM"), QString())
            .text(QStringLiteral("ADRES"), QString())
            .text(QStringLiteral("ILCEIL"), QString())
            .text(QStringLiteral("VERGIDANO"), QString())
            .text(QStringLiteral("GONDERENID"), QStringLiteral("BAYI01"))
            .open());
    // Counted through the owner connection, since the dealer's session has ended; neither count
    // may change, so no part of the order was written.
    QCOMPARE(sayi(kurulum.sahip(), siparisSayisi), siparis);
    QCOMPARE(sayi(kurulum.sahip(), sepetSayisi), sepet);

    bool kodSabit = false;
    // The login dialog must come back with the user code already filled and read-only; the handler
    // records that, types the password and accepts.
    modalCevapla<TfrmGirisEkrani>([&kodSabit](TfrmGirisEkrani *giris) {
      auto *kod = giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciKodu"));
      kodSabit = kod->isReadOnly() && kod->text() == QLatin1String("BAYI01");
      giris->findChild<QLineEdit *>(QStringLiteral("edtKullaniciSifre"))->setText(QStringLiteral("demo1"));
      giris->done(QDialog::Accepted);
    });
    // Feeds the error handler a session-ended error, which must bring up the warning and then the
    // login dialog answered above.
    pencere.HataYakala(HataOlayiOlustur(OturumSonaErdiHatasi(QStringLiteral("B2B01")), nullptr));
    QVERIFY(kodSabit);
    QVERIFY(dialogs.messages.contains(
        qMakePair(QStringLiteral("Oturumunuz sona erdi, lütfen yeniden giriş yapınız."), int(Dikkat))));
    QVERIFY(pencere.bayraklar().girisYapildi);
    // The basket keeps every line through the new login.
    QCOMPARE(sayi(db, sepetSayisi), sepet);
    pencere.ProgramClose();
    // Closing the program ends the new session on the server too.
    QCOMPARE(sayi(kurulum.sahip(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_giris_oturumu WHERE kullanici_kodu = "
                                                  "'BAYI01' AND bitis IS NULL")),
             0);
    QVERIFY(dialogs.unexpected.isEmpty());
  }
};

QTEST_MAIN(SiparisYolculuguTest)
#include "SiparisYolculuguTest.moc"
