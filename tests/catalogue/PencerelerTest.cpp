/*
 * Widget tests for the catalogue search page and its dialogs, each run on a fresh fixture
 * database. The Sayfa helper builds a TfrmArama for a given user and stock-point count; it shows
 * and activates the page, types into the quick-search box, double-clicks grid cells and finds menu
 * entries. Results are checked three ways: the rows in the page's model, the procedure calls the
 * fixture logged, and the TB_ARAMA log row with its summary. Each test registers the answer to a
 * modal dialog with modalCevapla before the action that opens it, because that dialog blocks until
 * answered.
 */
#include "catalogue/KatalogKolonlari.h"
#include "catalogue/KatalogOrtami.h"
#include "catalogue/TfrmArama.h"
#include "catalogue/TfrmKolonAyar.h"
#include "catalogue/TfrmResim.h"
#include "catalogue/TfrmTamamlayiciUrun.h"
#include "catalogue/TfrmTedarikci.h"
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "support/ModalCevap.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// The search page of a user on the catalogue fixture, shown and active.
struct Sayfa {
  // StokDurum is set in the settings before the page is built, and getGridValues relies on this
  // when it passes 2. The two callbacks here always return true and 3.
  explicit Sayfa(TProgramUser k = KatalogOrtami::musteri(), int stokNoktasi = 1) : kullanici(std::move(k)) {
    o.ayarlar().StokDurum = stokNoktasi;
    sayfa = std::make_unique<TfrmArama>(
        AramaSayfasiBaglami{o.db(), kullanici, o.ayarlar(), o.dialogs, {[] { return true; }, [] { return 3; }}});
    sayfa->resize(1200, 700);
  }
  // Key and mouse events depend on focus, so the page is shown and activated, and the test waits
  // until it really is the active window.
  void goster() {
    sayfa->show();
    sayfa->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sayfa.get()));
  }
  template <typename T> T *bul(const char *ad) const { return sayfa->findChild<T *>(QLatin1String(ad)); }
  QLineEdit *hizliArama() const { return bul<QLineEdit>("edtHizliArama"); }
  QTableView *grid() const { return bul<QTableView>("grdArama"); }
  // Return in the criteria box starts a search. The text is typed key by key so that it passes
  // through the box's upper-casing.
  void ara(const QString &metin) {
    hizliArama()->clear();
    hizliArama()->setFocus();
    QTest::keyClicks(hizliArama(), metin);
    QTest::keyClick(hizliArama(), Qt::Key_Return);
  }
  // Lists only the rows fetched so far, not the total, so after paging the list grows one window
  // at a time.
  QStringList sonucKodlari() const {
    QStringList kodlar;
    for (int i = 0; i < sayfa->Sonuc().rowCount(); ++i)
      kodlar.append(sayfa->Sonuc().Sonuc().row(i).text(QStringLiteral("stok_kodu")));
    return kodlar;
  }
  // The newest log row by rowid; KISIT1 holds the criteria summary.
  QString sonKayit() {
    return Statement(o.db(), QStringLiteral("SELECT KISIT1 FROM TB_ARAMA ORDER BY rowid DESC LIMIT 1"))
        .open()
        .first()
        .text(QStringLiteral("KISIT1"));
  }
  // The cell is scrolled into view so that its centre lies inside the viewport. The single click
  // first makes it the current cell for the double-click command.
  void ciftTikla(int satir, const char *kolon) {
    const QModelIndex hucre = sayfa->Sonuc().index(satir, KatalogKolonSirasi(QLatin1String(kolon)));
    grid()->scrollTo(hucre);
    const QPoint yer = grid()->visualRect(hucre).center();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, yer);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, yer);
  }
  // Returns nullptr when no entry has that text.
  QAction *menuGirdisi(const QString &baslik) const {
    for (QAction *a : bul<QMenu>("pmArama")->actions())
      if (a->text() == baslik)
        return a;
    return nullptr;
  }

  KatalogOrtami o;
  TProgramUser kullanici;
  std::unique_ptr<TfrmArama> sayfa;
};

// An 8 x 6 PNG; its 4:3 ratio is what the picture window test checks after fitting.
QByteArray Png() {
  QImage resim(8, 6, QImage::Format_RGB32);
  resim.fill(Qt::blue);
  QByteArray baytlar;
  QBuffer tampon(&baytlar);
  tampon.open(QIODevice::WriteOnly);
  resim.save(&tampon, "PNG");
  return baytlar;
}

} // namespace

class PencerelerTest : public QObject {
  Q_OBJECT

private slots:
  // A search cut off by a lost connection runs again with its own criteria once the
  // connection is back, whatever the panel holds by then; with none cut off, the result on
  // screen is read again, and an idle page with no result stays as it is (before, the
  // panel's empty criteria were searched and the user told "En az bir kriter seçmelisiniz").
  void kesilenAramaKendiKriterleriyleTekrarlanir() {
    KatalogOrtami o;
    const TProgramUser k = KatalogOrtami::musteri();
    // The first callback throws a lost-connection error on its first call only: kopma goes from 1
    // to 0 and throws, and after that it returns true. The second callback returns 0.
    int kopma = 1;
    TfrmArama sayfa(AramaSayfasiBaglami{o.db(),
                                        k,
                                        o.ayarlar(),
                                        o.dialogs,
                                        {[&kopma] {
                                           if (kopma-- > 0)
                                             throw BaglantiKoptuHatasi(QString());
                                           return true;
                                         },
                                         [] { return 0; }}});
    auto *hizli = sayfa.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"));
    // Nothing was cut off and no result is open, so the retry logs no procedure call.
    sayfa.KesilenAramayiTekrarla();
    QVERIFY(o.listeCagrilari().isEmpty());

    hizli->setText(QStringLiteral("A"));
    // The search for A is cut off. The box is then emptied, so the retry can take A only from the
    // criteria saved with the cut-off search.
    QVERIFY_THROWS_EXCEPTION(BaglantiKoptuHatasi, sayfa.Bul());
    hizli->clear();
    sayfa.KesilenAramayiTekrarla();
    QCOMPARE(o.listeCagrilari().size(), 1);
    QCOMPARE(o.listeCagrilari().last().value(QStringLiteral("METIN")).toString(), QStringLiteral("A"));
    const int satir = sayfa.Sonuc().rowCount();
    QVERIFY(satir > 0);

    // Nothing is pending now, so the retry reads the shown result again: a second call with A, the
    // same row count and no message.
    sayfa.KesilenAramayiTekrarla();
    QCOMPARE(o.listeCagrilari().size(), 2);
    QCOMPARE(o.listeCagrilari().last().value(QStringLiteral("METIN")).toString(), QStringLiteral("A"));
    QCOMPARE(sayfa.Sonuc().rowCount(), satir);
    QVERIFY(o.dialogs.messages.isEmpty());
  }

  void enterKriterdeArarGriddeSepeteEkler() {
    Sayfa s;
    s.goster();
    QSignalSpy sepet(s.sayfa.get(), &TfrmArama::sepeteEkle);
    // The lower-case a shows as A, and the search finds A100 and A200.
    s.ara(QStringLiteral("a"));
    // Typed letters are upper-cased as they come.
    QCOMPARE(s.hizliArama()->text(), QStringLiteral("A"));
    QCOMPARE(s.o.listeCagrilari().size(), 1);
    QCOMPARE(s.sonucKodlari(), (QStringList{QStringLiteral("A100"), QStringLiteral("A200")}));
    // After a search with rows, focus moves to the grid, so Return there adds to the basket
    // instead of searching again.
    QCOMPARE(QApplication::focusWidget(), s.grid());
    QVERIFY(sepet.isEmpty());

    // Down selects A200. Return emits sepeteEkle with its code and the source liste, and logs no
    // new call.
    QTest::keyClick(s.grid(), Qt::Key_Down);
    QTest::keyClick(s.grid(), Qt::Key_Return);
    QCOMPARE(sepet.size(), 1);
    QCOMPARE(sepet.first(), (QVariantList{QStringLiteral("A200"), QStringLiteral("liste")}));
    QCOMPARE(s.o.listeCagrilari().size(), 1);

    // A double-click on a plain cell adds to the basket as well.
    s.ciftTikla(0, "grdAramaViewStokAdi");
    QCOMPARE(sepet.size(), 2);
    QCOMPARE(sepet.last().first().toString(), QStringLiteral("A100"));
  }

  // A long result comes a window at a time: the grid fetches the next one as it scrolls to
  // the end, the rows in the list's order, and the log row holds the whole list's length.
  void uzunSonucKaydirdikcaGelir() {
    Sayfa s;
    // 130 extra parts, P000 to P129, are more than one window. Padding to three digits keeps text
    // order the same as numeric order.
    for (int i = 0; i < 130; ++i)
      Statement(s.o.db(), QStringLiteral("INSERT INTO VW_LISTE (stok_kodu, stok_adi, MARKA, stok_durum, liste_fiat) "
                                         "VALUES (:KOD, 'PARCA', 'KVB', '1VAR', 1)"))
          .text(QStringLiteral("KOD"), QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')))
          .execute();
    s.goster();
    s.ara(QStringLiteral("p"));
    // The first fetch brings one window, while Toplam and the log row already hold all 130.
    const int pencere = TKatalogArama::SayfaBoyu;
    QCOMPARE(s.sayfa->Sonuc().rowCount(), pencere);
    QCOMPARE(s.sayfa->Sonuc().Toplam(), 130);
    QCOMPARE(Statement(s.o.db(), QStringLiteral("SELECT SONUC FROM TB_ARAMA ORDER BY rowid DESC LIMIT 1"))
                 .open()
                 .first()
                 .integer(QStringLiteral("SONUC")),
             130);

    // Each scroll to the end fetches one more window. QTRY_COMPARE keeps processing events until
    // it arrives, and the three logged calls in all show that each window is its own call.
    s.grid()->scrollToBottom();
    QTRY_COMPARE(s.sayfa->Sonuc().rowCount(), 2 * pencere);
    s.grid()->scrollToBottom();
    QTRY_COMPARE(s.sayfa->Sonuc().rowCount(), 130);
    QVERIFY(!s.sayfa->Sonuc().canFetchMore({}));
    QStringList beklenen;
    for (int i = 0; i < 130; ++i)
      beklenen.append(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')));
    QCOMPARE(s.sonucKodlari(), beklenen);
    QCOMPARE(s.o.listeCagrilari().size(), 3);
  }

  // A search with no rows still opens a result and logs one search. Focus stays in the criteria
  // box so the user can type again.
  void sonucsuzAramaOdagiKriterdeBirakir() {
    Sayfa s;
    s.goster();
    s.ara(QStringLiteral("ZZ"));
    QVERIFY(s.sayfa->Sonuc().Acik());
    QCOMPARE(s.sayfa->Sonuc().rowCount(), 0);
    QCOMPARE(QApplication::focusWidget(), s.hizliArama());
    QCOMPARE(s.o.aramaKayitSayisi(), 1);
    // Said in the grid itself, with no box to dismiss; gone again with the next rows.
    auto *yazi = s.bul<QLabel>("grdAramaBosSonuc");
    QVERIFY(yazi && yazi->isVisible());
    QCOMPARE(yazi->text(), QStringLiteral("Aradığınız kriterlere uygun ürün bulunamadı."));
    QVERIFY(s.o.dialogs.messages.isEmpty());
    // The next search that finds rows hides the label.
    s.ara(QStringLiteral("A"));
    QVERIFY(!yazi->isVisible());
  }

  void sonucKolonlariIcerigeSigar() {
    Sayfa s;
    // Large amounts on A100 make the widest texts. Each visible, non-empty column must be wider
    // than its text in the grid's font.
    Statement(s.o.db(), QStringLiteral("UPDATE VW_LISTE SET liste_fiat = 3969.66, DOV_FIAT = 89.5, "
                                       "DOVIZ_ACIKLAMA = 'EURO', netmaliyet = 123456.78, KDVNETMALIYET = 148148.14, "
                                       "sizin_fiat = 1234567.89 WHERE stok_kodu = 'A100'"))
        .execute();
    s.goster();
    s.ara(QStringLiteral("A100"));
    QCOMPARE(s.sayfa->Sonuc().rowCount(), 1);
    const QFontMetrics olcu(s.grid()->font());
    for (int kolon = 0; kolon < s.sayfa->Sonuc().columnCount(); ++kolon) {
      const QString metin = s.sayfa->Sonuc().index(0, kolon).data().toString();
      if (s.grid()->isColumnHidden(kolon) || metin.isEmpty())
        continue;
      QVERIFY2(s.grid()->columnWidth(kolon) > olcu.horizontalAdvance(metin), qPrintable(metin));
    }
  }

  void alanAyarlariGosterilenSonucuYeniler() {
    Sayfa s;
    s.goster();
    s.ara(QStringLiteral("A100"));
    const int fiyat = KatalogKolonSirasi(QStringLiteral("grdAramaViewSizinFiat"));
    // The price the procedure gives changes with the multiplier saved in the dialog.
    Statement(s.o.db(), QStringLiteral("UPDATE VW_LISTE SET sizin_fiat = 150 WHERE stok_kodu = 'A100'")).execute();
    // The box now holds BAŞKA, yet the refreshed call still carries A100: the shown result's own
    // criteria are reused, not the panel's.
    s.hizliArama()->setText(QStringLiteral("BAŞKA"));
    // The dialog's save button applies the settings, after which the page reads its result again
    // and shows the new price, 150,00 TL.
    modalCevapla<TfrmKolonAyar>(
        [](TfrmKolonAyar *pencere) { pencere->findChild<QPushButton *>(QStringLiteral("btnSepeteEkle"))->click(); });
    s.menuGirdisi(QStringLiteral("Alan Ayarları"))->trigger();
    QCOMPARE(s.sonucKodlari(), QStringList{QStringLiteral("A100")});
    QCOMPARE(s.sayfa->Sonuc().index(0, fiyat).data().toString(), QStringLiteral("150,00 TL"));
    QCOMPARE(s.o.listeCagrilari().size(), 2);
    QCOMPARE(s.o.listeCagrilari().last().value(QStringLiteral("METIN")).toString(), QStringLiteral("A100"));
    // Not a new search: no second log row.
    QCOMPARE(s.o.aramaKayitSayisi(), 1);
  }

  void kriterEslemesi() {
    Sayfa s;
    s.goster();
    // Fills the lists from the fixture: two main groups, no sub-groups until a main group is
    // chosen, and nothing preselected.
    s.sayfa->KriterleriYukle();
    auto *ana = s.bul<QComboBox>("cmbAna");
    auto *alt1 = s.bul<QComboBox>("cmbAlt1");
    auto *durum = s.bul<QComboBox>("cmbDurum");
    auto *aracMarka = s.bul<QComboBox>("cmbAracMarka");
    auto *model = s.bul<QComboBox>("cmbModel");
    QCOMPARE(ana->count(), 2);
    QCOMPARE(ana->currentIndex(), -1);
    QCOMPARE(alt1->count(), 0);

    // Choosing FREN loads its two sub-groups without picking one. Choosing FORD loads its two
    // models, again with none chosen.
    ana->setCurrentIndex(0);
    QCOMPARE(alt1->count(), 2);
    QCOMPARE(alt1->currentIndex(), -1);
    durum->setCurrentIndex(0);
    aracMarka->setCurrentText(QStringLiteral("FORD"));
    QCOMPARE(model->count(), 2);
    QCOMPARE(model->currentText(), QString());
    // Bul is called directly. ALTGRUP1 is bound as an empty text, not NULL, and STOKDURUM as the
    // blank entry's single space.
    s.sayfa->Bul();

    const QVariantMap cagri = s.o.listeCagrilari().last();
    QCOMPARE(cagri.value("ANAGRUP").toString(), QStringLiteral("01%"));
    QCOMPARE(cagri.value("ALTGRUP1"), QVariant(QStringLiteral("")));
    QCOMPARE(cagri.value("STOKDURUM").toString(), QStringLiteral(" "));
    QCOMPARE(cagri.value("ARACMARKA").toString(), QStringLiteral("FORD"));
    QCOMPARE(cagri.value("KMP").toInt(), 0);
    // The blank stock-state entry is a criterion but no part of the summary; the group
    // is logged by its name.
    QCOMPARE(s.sonKayit(), QStringLiteral("[Araç Marka]->{FORD} [Ana Ürün Grubu]->{FREN} "));

    // A new make replaces the models and drops the chosen one.
    model->setCurrentIndex(1);
    // FIAT has one model, DOBLO.
    aracMarka->setCurrentText(QStringLiteral("FIAT"));
    QCOMPARE(model->count(), 1);
    QCOMPARE(model->currentIndex(), -1);
  }

  void f3Temizler() {
    Sayfa s;
    s.goster();
    s.sayfa->KriterleriYukle();
    s.bul<QCheckBox>("chkKmp")->setChecked(true);
    s.bul<QComboBox>("cmbAna")->setCurrentIndex(1);
    s.bul<QComboBox>("cmbAracMarka")->setCurrentText(QStringLiteral("FORD"));
    s.ara(QStringLiteral("A"));
    QVERIFY(s.sayfa->Sonuc().Acik());

    // F3 in the grid clears every criterion, the dependent lists and the result. It sends focus
    // back to the quick-search box without searching, so only the first call stays logged.
    QTest::keyClick(s.grid(), Qt::Key_F3);
    QVERIFY(s.hizliArama()->text().isEmpty());
    QVERIFY(!s.bul<QCheckBox>("chkKmp")->isChecked());
    QCOMPARE(s.bul<QComboBox>("cmbAna")->currentIndex(), -1);
    QCOMPARE(s.bul<QComboBox>("cmbAlt1")->count(), 0);
    QCOMPARE(s.bul<QComboBox>("cmbModel")->count(), 0);
    QVERIFY(s.bul<QComboBox>("cmbAracMarka")->currentText().isEmpty());
    QVERIFY(!s.sayfa->Sonuc().Acik());
    QCOMPARE(QApplication::focusWidget(), s.hizliArama());
    QCOMPARE(s.o.listeCagrilari().size(), 1);
  }

  void muadilAramasi() {
    Sayfa s;
    s.goster();
    s.ara(QStringLiteral("B"));
    // A part without equivalents ignores the command.
    QTest::keyClick(s.grid(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(s.o.listeCagrilari().size(), 1);

    // Yeni is ticked before the search for A to show that the equivalent search ignores it. Ctrl+D
    // on A100 searches group M1 alone, with METIN empty and YENI 0, and finds both parts of M1.
    s.bul<QCheckBox>("chkYeni")->setChecked(true);
    s.ara(QStringLiteral("A"));
    QTest::keyClick(s.grid(), Qt::Key_D, Qt::ControlModifier);
    const QVariantMap cagri = s.o.listeCagrilari().last();
    QCOMPARE(cagri.value("MUADIL").toString(), QStringLiteral("M1"));
    QCOMPARE(cagri.value("METIN").toString(), QString());
    QCOMPARE(cagri.value("YENI").toInt(), 0);
    QCOMPARE(s.sonKayit(), QStringLiteral("[Muadil]->{M1} "));
    QCOMPARE(s.sonucKodlari(), (QStringList{QStringLiteral("A100"), QStringLiteral("A200")}));
    QVERIFY(s.hizliArama()->text().isEmpty());
    QVERIFY(s.bul<QLineEdit>("edtMuadil")->text().isEmpty());

    // The hidden box was emptied: "Bul" alone has no criterion left.
    const int onceki = s.o.listeCagrilari().size();
    s.sayfa->actBul()->trigger();
    QCOMPARE(s.o.listeCagrilari().size(), onceki);
    QCOMPARE(s.o.dialogs.messages.last().first, QStringLiteral("En az bir kriter seçmelisiniz..."));

    // The equivalents column's double-click does the same.
    s.ara(QStringLiteral("A2"));
    s.ciftTikla(0, "grdAramaViewmuadil");
    QCOMPARE(s.o.listeCagrilari().last().value("MUADIL").toString(), QStringLiteral("M1"));
  }

  void tamamlayiciAramasi() {
    Sayfa s;
    s.goster();
    s.ara(QStringLiteral("A"));
    QSignalSpy sepet(s.sayfa.get(), &TfrmArama::sepeteEkle);
    // A200 has no complementary parts: its cell does nothing.
    s.ciftTikla(1, "grdAramaViewtamamlayici");
    QCOMPARE(s.o.listeCagrilari().size(), 1);

    bool bosGrupAcikKaldi = false;
    // The answer runs inside the modal dialog. A double-click on the empty group 2 leaves the
    // dialog open; one on group 1 closes it and searches that group's members.
    modalCevapla<TfrmTamamlayiciUrun>([&](TfrmTamamlayiciUrun *pencere) {
      auto *grid = pencere->findChild<QTableView *>(QStringLiteral("grdTamamlayici"));
      QCOMPARE(grid->model()->rowCount(), 2);
      QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tamamlayıcı Ürün"));
      const auto tikla = [grid](int satir) {
        const QPoint yer = grid->visualRect(grid->model()->index(satir, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, yer);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, yer);
      };
      tikla(1);
      bosGrupAcikKaldi = pencere->isVisible();
      tikla(0);
    });
    // The search uses the hidden complementary list. Its summary is empty because that list is
    // never written, and nothing is added to the basket.
    s.ciftTikla(0, "grdAramaViewtamamlayici");
    QVERIFY(bosGrupAcikKaldi);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(s.o.listeCagrilari().size(), 2);
    QCOMPARE(s.o.listeCagrilari().last().value("TAMAMLAYICI").toString(), QStringLiteral(" ('C100','C200')"));
    QCOMPARE(s.sonucKodlari(), (QStringList{QStringLiteral("C100"), QStringLiteral("C200")}));
    QCOMPARE(s.sonKayit(), QStringLiteral(""));
    QVERIFY(s.bul<QLineEdit>("edtTamamlayici")->text().isEmpty());
    QVERIFY(sepet.isEmpty());
  }

  void tedarikciKartlari() {
    Sayfa s;
    s.goster();
    s.sayfa->KriterleriYukle();
    auto *marka = s.bul<QComboBox>("cmbMarka");
    // KVB is the second of the two entries before any card is picked.
    QCOMPARE(marka->count(), 2);
    QCOMPARE(marka->itemText(1), QStringLiteral("KVB"));

    // The supplier dialog shows three cards at a fixed 920 x 376. Clicking the first card picks
    // BREMSA, and the page then searches that brand at once.
    modalCevapla<TfrmTedarikci>([](TfrmTedarikci *pencere) {
      const auto kartlar = pencere->findChildren<QPushButton *>(QStringLiteral("kart"));
      QCOMPARE(kartlar.size(), 3);
      QCOMPARE(pencere->size(), QSize(920, 376));
      kartlar.at(0)->click();
    });
    // A click on the supplier label opens the dialog.
    QTest::mouseClick(s.bul<QLabel>("lblTedarikci"), Qt::LeftButton);
    QCOMPARE(marka->currentText(), QStringLiteral("BREMSA"));
    QCOMPARE(marka->count(), 2);
    QCOMPARE(s.o.listeCagrilari().size(), 1);
    QCOMPARE(s.o.listeCagrilari().last().value("MARKA").toString(), QStringLiteral("BREMSA"));
    QCOMPARE(s.sonucKodlari(), QStringList{QStringLiteral("A200")});

    // Cancelling still searches the brand the box holds.
    modalCevapla<TfrmTedarikci>(
        [](TfrmTedarikci *pencere) { pencere->findChild<QPushButton *>(QStringLiteral("btnIptal"))->click(); });
    QTest::mouseClick(s.bul<QLabel>("lblTedarikci"), Qt::LeftButton);
    QCOMPARE(s.o.listeCagrilari().size(), 2);

    // With an empty box, cancelling searches nothing.
    s.sayfa->Temizle();
    modalCevapla<TfrmTedarikci>(
        [](TfrmTedarikci *pencere) { pencere->findChild<QPushButton *>(QStringLiteral("btnIptal"))->click(); });
    QTest::mouseClick(s.bul<QLabel>("lblTedarikci"), Qt::LeftButton);
    QCOMPARE(s.o.listeCagrilari().size(), 2);
  }

  // The tur column maps 0 to customer, 1 to salesman and 2 to head office. The entries tied to
  // signals show only when something is connected, so an unconnected customer sees just the four
  // common entries.
  void menuGorunurlugu_data() {
    QTest::addColumn<int>("tur");
    QTest::addColumn<bool>("bagli");
    QTest::addColumn<QStringList>("gorunenler");
    const QStringList ortak{QStringLiteral("Alan Ayarları"), QStringLiteral("Resim Göster"),
                            QStringLiteral("Muadillerini Göster"), QStringLiteral("Stok Kodu Kopyala")};
    QTest::newRow("müşteri, bağlantısız") << 0 << false << ortak;
    QTest::newRow("müşteri")
        << 0 << true << QStringList{QStringLiteral("Takip Listesine Ekle"),    ortak.at(0), ortak.at(1), ortak.at(2),
                                    QStringLiteral("Cari Bazda Stok Hareket"), ortak.at(3)};
    QTest::newRow("plasiyer") << 1 << true
                              << QStringList{QStringLiteral("Takip Listesine Ekle"),
                                             ortak.at(0),
                                             ortak.at(1),
                                             ortak.at(2),
                                             QStringLiteral("Cari Bazda Stok Hareket"),
                                             ortak.at(3),
                                             QStringLiteral("Teklif Ekle")};
    QTest::newRow("merkez") << 2 << true
                            << QStringList{QStringLiteral("Takip Listesine Ekle"),
                                           ortak.at(0),
                                           ortak.at(1),
                                           ortak.at(2),
                                           QStringLiteral("Excel'e Aktar"),
                                           QStringLiteral("Cari Bazda Stok Hareket"),
                                           QStringLiteral("Stok Hareket"),
                                           ortak.at(3),
                                           QStringLiteral("Teklif Ekle")};
  }
  void menuGorunurlugu() {
    QFETCH(int, tur);
    QFETCH(bool, bagli);
    QFETCH(QStringList, gorunenler);
    Sayfa s(tur == 0 ? KatalogOrtami::musteri() : tur == 1 ? KatalogOrtami::plasiyer() : KatalogOrtami::merkez());
    // KullaniciyaGoreAyarla runs before the connects, so the visibility checked below has to
    // follow connections made later.
    s.sayfa->KullaniciyaGoreAyarla();
    QObject alici;
    if (bagli) {
      TfrmArama *sayfa = s.sayfa.get();
      connect(sayfa, &TfrmArama::takipListesineEkle, &alici, [] {});
      connect(sayfa, &TfrmArama::cariBazdaStokHareket, &alici, [] {});
      connect(sayfa, &TfrmArama::stokHareket, &alici, [] {});
      connect(sayfa, &TfrmArama::teklifEkle, &alici, [] {});
      connect(sayfa, &TfrmArama::excelAktar, &alici, [] {});
    }
    QStringList gorunen;
    for (QAction *a : s.bul<QMenu>("pmArama")->actions())
      if (a->isVisible())
        gorunen.append(a->text());
    QCOMPARE(gorunen, gorunenler);
    // The discount action is enabled for every user but a customer, and the VAT column is hidden
    // only for a customer.
    QCOMPARE(s.sayfa->ackIskonto()->isEnabled(), tur != 0);
    QCOMPARE(s.grid()->isColumnHidden(KatalogKolonSirasi(QStringLiteral("grdAramaViewKDV"))), tur == 0);
  }

  // Receivers that go away take their commands off the menu. Qt holds its connection
  // lock while it tells the page, so among many receivers some share the page's lock:
  // none of them may hang the program.
  void alicilarGidinceKomutlarKalkar() {
    // 400 receivers are connected and then destroyed together when the vector leaves its scope.
    // The follow-up entry must be visible while they live and hidden once events are processed.
    Sayfa s;
    s.sayfa->KullaniciyaGoreAyarla();
    QAction *takip = nullptr;
    for (QAction *a : s.bul<QMenu>("pmArama")->actions())
      if (a->text() == QStringLiteral("Takip Listesine Ekle"))
        takip = a;
    QVERIFY(takip);
    {
      std::vector<std::unique_ptr<QObject>> alicilar;
      for (int i = 0; i < 400; ++i) {
        alicilar.push_back(std::make_unique<QObject>());
        connect(s.sayfa.get(), &TfrmArama::takipListesineEkle, alicilar.back().get(), [] {});
      }
      QVERIFY(takip->isVisible());
    }
    QCoreApplication::processEvents();
    QVERIFY(!takip->isVisible());
  }

  void menuKomutlariSatiriGonderir() {
    Sayfa s(KatalogOrtami::plasiyer());
    s.goster();
    QSignalSpy teklif(s.sayfa.get(), &TfrmArama::teklifEkle);
    QSignalSpy hareket(s.sayfa.get(), &TfrmArama::cariBazdaStokHareket);
    s.sayfa->KullaniciyaGoreAyarla();
    // The search for B gives B100. Teklif Ekle from the menu and Ctrl+W in the grid each emit once
    // for the current row, and the offer's first argument is its code.
    s.ara(QStringLiteral("B"));
    s.menuGirdisi(QStringLiteral("Teklif Ekle"))->trigger();
    QTest::keyClick(s.grid(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(teklif.size(), 1);
    QCOMPARE(teklif.first().first().toString(), QStringLiteral("B100"));
    QCOMPARE(hareket.size(), 1);

    QGuiApplication::clipboard()->clear();
    // Ctrl+C in the grid copies the current row's stock code.
    QTest::keyClick(s.grid(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("B100"));
  }

  void urunBilgiPaneli() {
    Sayfa s(KatalogOrtami::plasiyer());
    s.sayfa->KullaniciyaGoreAyarla();
    // The discount panel is made visible before the page is shown.
    s.sayfa->setIskontoPaneliGorunur(true);
    s.goster();
    auto *panel = s.bul<QWidget>("pnlIskonto");
    QVERIFY(panel->isVisible());
    // The product panel shows A100's seed row: list price 100,00, ORAN2 as 10, VAT-inclusive cost
    // 97,20, and its stock note.
    s.ara(QStringLiteral("A"));
    auto *not_ = s.bul<QPlainTextEdit>("memStokNot");
    QCOMPARE(s.bul<QLineEdit>("numListeFiat")->text(), QStringLiteral("100,00"));
    QCOMPARE(s.bul<QLineEdit>("numGenel2")->text(), QStringLiteral("10"));
    QCOMPARE(s.bul<QLineEdit>("numKdvliNetMaliyet")->text(), QStringLiteral("97,20"));
    QCOMPARE(not_->toPlainText(), QStringLiteral("Takım halinde satılır."));
    // Down moves to A200, which has no note, so the note box empties.
    QTest::keyClick(s.grid(), Qt::Key_Down);
    QCOMPARE(s.bul<QLineEdit>("numListeFiat")->text(), QStringLiteral("200,00"));
    QVERIFY(not_->toPlainText().isEmpty());

    // The note cannot be copied out.
    QTest::keyClick(s.grid(), Qt::Key_Up);
    not_->setFocus();
    not_->selectAll();
    // The clipboard is filled first so a copy can be told apart. During the Ctrl+C press it still
    // holds önceki, and on release it is empty, so the selection never reaches it; no context menu
    // is offered either.
    QGuiApplication::clipboard()->setText(QStringLiteral("önceki"));
    QTest::keyPress(not_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("önceki"));
    QTest::keyRelease(not_, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    QCOMPARE(not_->contextMenuPolicy(), Qt::NoContextMenu);

    // F12 in the grid toggles the discount panel.
    QTest::keyClick(s.grid(), Qt::Key_F12);
    QVERIFY(!panel->isVisible());
    QTest::keyClick(s.grid(), Qt::Key_F12);
    QVERIFY(panel->isVisible());
  }

  void getGridValues() {
    // Two stock points: the first two stock-state columns show and the third stays hidden.
    Sayfa s(KatalogOrtami::musteri(), 2);
    // The customer's switches turn off brand, picture (value 2), balance and discounts 1, 2, 3 and
    // 6.
    Statement(s.o.db(), QStringLiteral("UPDATE tb_carisabit SET kl_marka = 0, kl_resim = 2, kl_bakiye = 0, "
                                       "kl_isk1 = 0, kl_isk2 = 0, kl_isk3 = 0, kl_isk6 = 0"))
        .execute();
    // The salesman's own row says otherwise; the customer's settings apply.
    Statement(s.o.db(), QStringLiteral("UPDATE tb_plasiyer SET kl_stok_kodu = 0")).execute();
    QSignalSpy uygulandi(s.sayfa.get(), &TfrmArama::kolonAyarlariUygulandi);
    // Applying the column settings emits kolonAyarlariUygulandi exactly once.
    s.sayfa->GetGridValues();
    QCOMPARE(uygulandi.size(), 1);

    const auto gizli = [&s](const char *ad) { return s.grid()->isColumnHidden(KatalogKolonSirasi(QLatin1String(ad))); };
    for (const char *ad : {"grdAramaViewMarka", "grdAramaViewResim", "grdAramaViewBakiye", "grdAramaViewBakiye2",
                           "grdAramaViewIsk1", "grdAramaViewIsk6", "grdAramaViewStokDurumu2"})
      QVERIFY2(gizli(ad), ad);
    for (const char *ad : {"grdAramaViewstokkodu", "grdAramaViewStokDurumu", "grdAramaViewStokDurumu1",
                           "grdAramaViewIsk4", "grdAramaViewColumnSatisFiat2"})
      QVERIFY2(!gizli(ad), ad);
    // The price header takes the customer's kl_baslik.
    QCOMPARE(s.sayfa->Sonuc()
                 .headerData(KatalogKolonSirasi(QStringLiteral("grdAramaViewSizinFiat")), Qt::Horizontal)
                 .toString(),
             QStringLiteral("SATIŞ FİYATINIZ"));
    // With discounts 1 to 3 off, both general panels hide. The second line panel stays, but its
    // box numSatir3 hides.
    QVERIFY(s.bul<QWidget>("pnlGenel1")->isHidden());
    QVERIFY(s.bul<QWidget>("pnlGenel2")->isHidden());
    QVERIFY(!s.bul<QWidget>("pnlSatir2")->isHidden());
    QVERIFY(s.bul<QWidget>("numSatir3")->isHidden());
  }

  void kolonAyarDialogu() {
    KatalogOrtami o;
    const TProgramUser kullanici = KatalogOrtami::plasiyer();
    o.ayarlar().IskKolon1 = QStringLiteral("İsk 1");
    // In the salesman's row, kl_rafkodu 2 hides its box, kl_marka 0 leaves brand unchecked, and
    // kl_carpan 1.5 must survive the save.
    Statement(o.db(), QStringLiteral("UPDATE tb_plasiyer SET kl_rafkodu = 2, kl_marka = 0, kl_carpan = 1.5")).execute();
    int uygulanan = 0;
    TfrmKolonAyar pencere(o.db(), kullanici, o.ayarlar(), [&] { ++uygulanan; });
    pencere.show();
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Ayarlar"));
    QCOMPARE(pencere.findChild<QLineEdit *>(QStringLiteral("edtBaslik"))->text(), QStringLiteral("FİYATIM"));
    auto *raf = pencere.findChild<QCheckBox *>(QStringLiteral("kl_rafkodu"));
    auto *marka = pencere.findChild<QCheckBox *>(QStringLiteral("kl_marka"));
    auto *adi = pencere.findChild<QCheckBox *>(QStringLiteral("kl_stok_adi"));
    QVERIFY(!raf->isVisible());
    QVERIFY(!marka->isChecked());
    QVERIFY(adi->isChecked());
    const auto etiketler = pencere.findChildren<QLabel *>();
    QVERIFY(std::any_of(etiketler.cbegin(), etiketler.cend(),
                        [](QLabel *l) { return l->text() == QStringLiteral("İsk 1"); }));
    // Turning stock name off, brand on, renaming the title and saving calls the apply callback
    // once and closes the dialog.
    adi->click();
    marka->click();
    pencere.findChild<QLineEdit *>(QStringLiteral("edtBaslik"))->setText(QStringLiteral("YENİ"));
    pencere.findChild<QPushButton *>(QStringLiteral("btnSepeteEkle"))->click();
    QCOMPARE(uygulanan, 1);
    QVERIFY(!pencere.isVisible());

    // Only the salesman's row is written. The hidden rafkodu 2 and the multiplier 1.5 are kept,
    // and the customer's row still has stock name on.
    const Row satir = Statement(o.db(), QStringLiteral("SELECT * FROM tb_plasiyer")).open().first();
    QCOMPARE(satir.integer("kl_stok_adi"), 0);
    QCOMPARE(satir.integer("kl_marka"), 1);
    QCOMPARE(satir.integer("kl_rafkodu"), 2);
    QCOMPARE(satir.real("kl_carpan"), 1.5);
    QCOMPARE(satir.text("kl_baslik"), QStringLiteral("YENİ"));
    QCOMPARE(
        Statement(o.db(), QStringLiteral("SELECT kl_stok_adi FROM tb_carisabit")).open().first().integer("kl_stok_adi"),
        1);
  }

  void resimPenceresi() {
    KatalogOrtami o;
    // The statement helper binds no bytes; the pictures go in directly.
    QSqlQuery yaz(o.db().database());
    // The same PNG bytes go in under three names. The .jpeg one gives no picture in its tab.
    QVERIFY(yaz.prepare(QStringLiteral("INSERT INTO TBLEVRAK VALUES ('A100', 'on.png', :b), ('A100', 'yan.PNG', :b), "
                                       "('A100', 'arka.jpeg', :b)")));
    yaz.bindValue(QStringLiteral(":b"), Png());
    QVERIFY(yaz.exec());

    TfrmResim pencere(o.db());
    pencere.sStok = QStringLiteral("A100");
    pencere.sIsim = QStringLiteral("FREN BALATASI");
    pencere.show();
    auto *sekmeler = pencere.findChild<QTabWidget *>(QStringLiteral("pgcResim"));
    QCOMPARE(sekmeler->count(), 3);
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(sekmeler->tabText(i), QStringLiteral("Resim %1").arg(i + 1));
      QCOMPARE(sekmeler->widget(i)->objectName(), QStringLiteral("Page%1").arg(i + 1));
    }
    QCOMPARE(sekmeler->currentIndex(), 0);
    QCOMPARE(pencere.findChild<QPlainTextEdit *>(QStringLiteral("memIsim"))->toPlainText(),
             QStringLiteral("FREN BALATASI"));
    // The 8 x 6 picture comes large, fitted to its tab with its proportions; a click shows
    // it at its natural size and the next one fits it again.
    auto *resim = sekmeler->widget(0)->findChild<QLabel *>(QStringLiteral("imgResim"));
    // Fitted means the pixmap keeps the 8:6 ratio within 8 on the cross-product and fills the
    // tab's width or height to within a pixel; for example, 640 x 480 gives 640*6 - 480*8 = 0.
    const auto sigdirildi = [&] {
      const QSize boyut = resim->pixmap().size();
      const QSize sekme = sekmeler->widget(0)->size();
      return qAbs(boyut.width() * 6 - boyut.height() * 8) <= 8 &&
             (boyut.width() >= sekme.width() - 1 || boyut.height() >= sekme.height() - 1);
    };
    // QTRY_VERIFY2 waits, because the fitting depends on the tab's size after layout.
    QTRY_VERIFY2(sigdirildi(),
                 qPrintable(QStringLiteral("%1x%2").arg(resim->pixmap().width()).arg(resim->pixmap().height())));
    QVERIFY(resim->pixmap().width() > 300);
    QVERIFY(sekmeler->widget(2)->findChild<QLabel *>(QStringLiteral("imgResim"))->pixmap().isNull());
    // Each click toggles between the natural 8 x 6 size and the fitted size.
    QTest::mouseClick(resim, Qt::LeftButton);
    QCOMPARE(resim->pixmap().size(), QSize(8, 6));
    QTest::mouseClick(resim, Qt::LeftButton);
    QVERIFY(sigdirildi());
  }
};

// The moc output is included last because PencerelerTest is declared in this source file.
QTEST_MAIN(PencerelerTest)
#include "PencerelerTest.moc"
