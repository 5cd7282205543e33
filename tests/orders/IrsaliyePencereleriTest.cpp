/*
 * Drives the request dialog, the office's request list and the windows it opens through their
 * public slots, with questions answered by ScriptedDialogs. init gives each test a fresh database
 * holding the fixture order. Each test then files requests as needed and opens a window. Handlers
 * for modal windows are registered with modalCevapla before the click that opens them, and dialog
 * answers are set just before the action that asks. After each modal window closes, the test
 * checks the database and the list's row count.
 */
#include "db/Statement.h"
#include "erp/SirketErp.h"
#include "orders/IrsaliyeFikstur.h"
#include "orders/SiparisBakiyeIslemleri.h"
#include "orders/SiparisListeleri.h"
#include "orders/TfrmSiparisBakiyeIslem.h"
#include "orders/TfrmSiparisBakiyeIslemleri.h"
#include "orders/TfrmSiparisBirlestirme.h"
#include "orders/TfrmSiparisKapatma.h"
#include "orders/TfrmSiparisler.h"
#include "session/TProgramUser.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKullanicisi.h"
#include "support/TestVeritabani.h"
#include "ui/TListeModeli.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace IrsaliyeFikstur;

// The wiring of the request dialog, the office's request list and the two windows it
// opens: customer BAYI01 with order S1 (P1 and P2 open) and requests on both lines.
class IrsaliyePencereleriTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestVeritabani> tv_;
  // Holds the path given to each SirketErp the context builds.
  QTemporaryDir pdf_;
  ScriptedDialogs dialogs_;

  Connection &db() { return tv_->db(); }

  // The settings callback returns the fixture's settings. The ERP callback builds a new SirketErp
  // on the current database at each call; it captures this, so it sees the database init creates.
  BakiyeIslemSayfasiBaglami baglam() {
    return {db(), dialogs_, [] { return ayarlar(); },
            [this] { return std::make_unique<SirketErp>(db(), pdf_.path()); }};
  }

  // Returns the first row whose islem text equals the given one, or -1 when there is none.
  static int satirBul(const TListeModeli &model, const QString &islem) {
    for (int i = 0; i < model.rowCount(); ++i)
      if (model.Satir(i).text(QStringLiteral("islem")) == islem)
        return i;
    return -1;
  }

private slots:
  // Runs before every test: a new database drops the last test's rows, and resetting dialogs_
  // drops leftover answers. P1 has stock 4 and P2 stock 20; both lines take the defaults of 10
  // ordered and 0 delivered.
  void init() {
    tv_ = std::make_unique<TestVeritabani>();
    dialogs_ = ScriptedDialogs();
    cari(tv_->sahip(), QStringLiteral("BAYI01"));
    parca(tv_->sahip(), QStringLiteral("P1"), 4);
    parca(tv_->sahip(), QStringLiteral("P2"), 20);
    erpKullanicisi(tv_->sahip());
    siparis(tv_->sahip(), QStringLiteral("S1"), QStringLiteral("BAYI01"), QStringLiteral("41"),
            {{QStringLiteral("P1")}, {QStringLiteral("P2")}});
  }

  void talepDiyalogu() {
    const ResultSet bakiyeler =
        SiparisListeleri::siparisBakiyeleriOku(db(), QStringLiteral("BAYI01"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    // Both lines of S1 are open in the year's range.
    QCOMPARE(bakiyeler.size(), 2);
    TfrmSiparisBakiyeIslem diyalog(db(), dialogs_, QStringLiteral("BAYI01"),
                                   SiparisListeleri::siparisBakiyeleri(bakiyeler));
    diyalog.islemSec(0, SiparisBakiyeIslemleri::Sevk);
    diyalog.islemSec(1, SiparisBakiyeIslemleri::Sevk);
    QCOMPARE(diyalog.lblSecilenTutar()->text(), QStringLiteral("Seçilenlerin Tutarı : 1.710,00"));
    diyalog.islemSec(1, SiparisBakiyeIslemleri::Iptal);
    QCOMPARE(diyalog.lblSecilenTutar()->text(), QStringLiteral("Seçilenlerin Tutarı : 855,00"));
    // accept asks one question; with yes, both lines become open requests.
    dialogs_.answers = {true};
    diyalog.accept();
    QCOMPARE(diyalog.result(), int(QDialog::Accepted));
    QCOMPARE(SiparisBakiyeIslemleri::acikTalepler(db()).size(), 2);
  }

  // "Sipariş İşlemleri" is a salesman's: it opens the request dialog on the balances listed.
  void bakiyelerdenTalepDiyalogu_data() {
    QTest::addColumn<QString>("plasiyermi");
    QTest::newRow("plasiyer") << QStringLiteral("E");
    QTest::newRow("bayi") << QStringLiteral("H");
  }
  void bakiyelerdenTalepDiyalogu() {
    QFETCH(QString, plasiyermi);
    const TProgramUser kullanici =
        plasiyermi == QLatin1String("E") ? TestKullanicisi::Plasiyer() : TestKullanicisi::Musteri();
    OturumBayraklari bayraklar;
    bayraklar.girisYapildi = true;
    TSiparisBakiyeleri sekme(SiparisSayfasiBaglami{db(), kullanici, bayraklar, dialogs_});
    sekme.TarihleriAyarla(QDate(2026, 3, 10));
    sekme.show();
    QCOMPARE(sekme.btnSiparisIslemleri()->isVisible(), plasiyermi == QLatin1String("E"));
    int satir = 0;
    // Registered before the click, because the dialog opens modally. It records the grid's row
    // count, one per balance listed, and rejects.
    modalCevapla<TfrmSiparisBakiyeIslem>([&](TfrmSiparisBakiyeIslem *d) {
      satir = d->grdIslem()->rowCount();
      d->reject();
    });
    sekme.btnSiparisIslemleriClick();
    QCOMPARE(satir, 2);
  }

  // A dispatch opens the delivery-note window on the customer's dispatch requests, a
  // cancel the line-closing window on his cancel requests; any other request only reads
  // the list again. The list is read again after each.
  void ciftTiklama() {
    // One request of each kind on S1: dispatch on P1, cancel on P2, and an action the list does
    // not open a window for.
    talep(tv_->sahip(), QStringLiteral("BAYI01"), QStringLiteral("S1"), QStringLiteral("P1"),
          SiparisBakiyeIslemleri::Sevk);
    talep(tv_->sahip(), QStringLiteral("BAYI01"), QStringLiteral("S1"), QStringLiteral("P2"),
          SiparisBakiyeIslemleri::Iptal);
    talep(tv_->sahip(), QStringLiteral("BAYI01"), QStringLiteral("S1"), QStringLiteral("P2"), QStringLiteral("BEKLE"));
    TfrmSiparisBakiyeIslemleri sayfa(baglam());
    sayfa.btnYenileClick();
    QCOMPARE(sayfa.model()->rowCount(), 3);
    // The list shows "Sevk Et" for the dispatch request, not the stored action text.
    QCOMPARE(sayfa.model()->data(sayfa.model()->index(satirBul(*sayfa.model(), SiparisBakiyeIslemleri::Sevk),
                                                      sayfa.model()->KolonSirasi(QStringLiteral("islem")))),
             QVariant(QStringLiteral("Sevk Et")));

    // The delivery note is made in the window: the request is carried out and leaves the list.
    bool irsaliyeAcildi = false;
    modalCevapla<TfrmSiparisBirlestirme>([&](TfrmSiparisBirlestirme *p) {
      irsaliyeAcildi = true;
      QCOMPARE(p->edtCariKodu()->text(), QStringLiteral("BAYI01"));
      QVERIFY(p->chkBakiyeIslem()->isChecked());
      QCOMPARE(p->model()->rowCount(), 1);
      // The single line is P1, with 4 to deliver; P1's stock in init is also 4.
      QCOMPARE(p->model()->Satir(0).real(QStringLiteral("KESILECEKMIK")), 4.0);
      p->grdSatirlar()->selectAll();
      // The 4 the note delivers, not the 10 still open: 4 × 85,50.
      QCOMPARE(p->lblSecilenTutar()->text(), QStringLiteral("Seçilenlerin Tutarı : 342,00"));
      // Printing is off and a note number is given. After the note is made, the window clears the
      // customer and number and closes its model.
      p->chkBasim()->setChecked(false);
      p->edtIrsaliyeNo()->setText(QStringLiteral("I00000000000007"));
      dialogs_.answers = {true};
      p->btnIrsaliyeOlusturClick();
      QVERIFY(p->edtCariKodu()->text().isEmpty());
      QVERIFY(p->edtIrsaliyeNo()->text().isEmpty());
      QVERIFY(!p->model()->Acik());
      p->reject();
    });
    sayfa.SatirCiftTiklandi(satirBul(*sayfa.model(), SiparisBakiyeIslemleri::Sevk));
    QVERIFY(irsaliyeAcildi);
    QCOMPARE(satir(db(), QStringLiteral("S1"), 1, QStringLiteral("FIRMA_DOVTUT")).toDouble(), 4.0);
    QCOMPARE(sayfa.model()->rowCount(), 2);

    bool kapatmaAcildi = false;
    modalCevapla<TfrmSiparisKapatma>([&](TfrmSiparisKapatma *p) {
      kapatmaAcildi = true;
      QCOMPARE(p->edtCariKodu()->text(), QStringLiteral("BAYI01"));
      QVERIFY(p->chkBakiyeIslem()->isChecked());
      QCOMPARE(p->model()->rowCount(), 1);
      QCOMPARE(p->model()->Satir(0).text(QStringLiteral("STOK_KODU")), QStringLiteral("P2"));
      p->reject();
    });
    sayfa.SatirCiftTiklandi(satirBul(*sayfa.model(), SiparisBakiyeIslemleri::Iptal));
    QVERIFY(kapatmaAcildi);

    // The cancel request is closed directly in the table. Double-clicking the remaining row opens
    // no window but reads the list again, leaving 1.
    Statement(tv_->sahip(), QStringLiteral("UPDATE tb_siparisbakiyeislem SET durum = 'K' WHERE islem = 'IPTAL'"))
        .execute();
    sayfa.SatirCiftTiklandi(satirBul(*sayfa.model(), QStringLiteral("BEKLE")));
    QCOMPARE(sayfa.model()->rowCount(), 1);

    // Closing the rest asks one question; answered yes, the list is empty.
    dialogs_.answers = {true};
    sayfa.btnIslemleriKapatClick();
    QCOMPARE(sayfa.model()->rowCount(), 0);
  }
};

QTEST_MAIN(IrsaliyePencereleriTest)
#include "IrsaliyePencereleriTest.moc"
