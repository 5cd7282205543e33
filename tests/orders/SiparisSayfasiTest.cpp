/*
 * Checks the customer's order page, TfrmSiparisler, and the salesman balance tab,
 * TfrmPlsSiparisBakiye. The page has four tabs: waiting orders, transferred orders, ERP order
 * balances and stock tracking. Nothing is read until OturumBayraklari::girisYapildi is set. After
 * that, showing the page, switching tabs, pressing Enter in a date box or a refresh button each
 * reads the matching list, and the focused order is kept across readings. Numbers are shown with a
 * dot for thousands and a comma for decimals, and these tests check the texts exactly as shown.
 */
#include "basket/TfrmStokTakibi.h"
#include "db/Statement.h"
#include "orders/SiparisFikstur.h"
#include "orders/TfrmPlsSiparisBakiye.h"
#include "orders/TfrmSiparisler.h"
#include "session/TProgramUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"
#include "ui/TListeModeli.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

namespace {
// The texts a model shows in one column, top to bottom.
QStringList sutun(const QAbstractItemModel &model, int kolon, int rol = Qt::DisplayRole) {
  // Reads one role of every row in a column, top to bottom, as strings.
  QStringList metinler;
  for (int i = 0; i < model.rowCount(); ++i)
    metinler.append(model.index(i, kolon).data(rol).toString());
  return metinler;
}

// Gives every column's horizontal header text, in column order.
QStringList basliklar(const QAbstractItemModel &model) {
  QStringList metinler;
  for (int i = 0; i < model.columnCount(); ++i)
    metinler.append(model.headerData(i, Qt::Horizontal).toString());
  return metinler;
}

// A pending order of the customer whose lines carry the part names given.
qint64 siparis(Connection &db, const QString &cari, const QString &durum, const QStringList &parcalar) {
  // The fixture writes each line with default values. Then the part on each line is renamed,
  // matching line i to the i-th key from satirAnahtarlari, which comes in line order.
  SiparisFikstur::Siparis s;
  s.cari = cari;
  s.onaylanmis = durum;
  s.satirlar.resize(parcalar.size());
  const qint64 no = SiparisFikstur::yaz(db, s);
  const auto anahtarlar = SiparisFikstur::satirAnahtarlari(db, no);
  for (int i = 0; i < parcalar.size(); ++i)
    Statement(db, QStringLiteral("UPDATE tb_stoksabit SET stok_adi = :ad WHERE stok_kodu = "
                                 "(SELECT stok_kodu FROM tb_siparisdetay WHERE inckeyno = :satir)"))
        .text(QStringLiteral("ad"), parcalar.at(i))
        .integer(QStringLiteral("satir"), anahtarlar.at(i))
        .execute();
  return no;
}

// An open ERP order line of the customer.
void erpSatiri(Connection &db, const QString &fis, const QString &cari, const QString &tarih, double miktar,
               double teslim, double fiyat) {
  // The header is written only once per document number, so extra lines of the same document can
  // reuse it.
  Statement(db, QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, CARI_KODU, TARIH) SELECT :fis, :cari, :t "
                               "WHERE NOT EXISTS (SELECT 1 FROM TBLSIPAMAS WHERE FATIRS_NO = :fis)"))
      .text(QStringLiteral("fis"), fis)
      .text(QStringLiteral("cari"), cari)
      .date(QStringLiteral("t"), QDate::fromString(tarih, Qt::ISODate))
      .execute();
  // The one price goes into both the gross and the net price column.
  Statement(db, QStringLiteral("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT, "
                               "STHAR_BF, STHAR_NF, STHAR_CARIKOD) VALUES (:fis, 'P1', :t, :miktar, :teslim, :fiyat, "
                               ":fiyat, :cari)"))
      .text(QStringLiteral("fis"), fis)
      .date(QStringLiteral("t"), QDate::fromString(tarih, Qt::ISODate))
      .real(QStringLiteral("miktar"), miktar)
      .real(QStringLiteral("teslim"), teslim)
      .real(QStringLiteral("fiyat"), fiyat)
      .text(QStringLiteral("cari"), cari)
      .execute();
}

void cariler(Connection &db) {
  // BAYI01 and BAYI03 belong to salesman P01, BAYI02 to P02.
  Statement(db, QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu) VALUES "
                               "('BAYI01', 'Kuzey Oto', 'P01'), ('BAYI02', 'Güney Oto', 'P02'), "
                               "('BAYI03', 'Doğu Oto', 'P01')"))
      .execute();
}

// The orders page of customer BAYI01, not yet logged in.
struct Sayfa {
  // Members are built in declaration order, so the database, user and flags exist before `sayfa`'s
  // initializer uses them. They are destroyed after it.
  TestVeritabani t;
  ScriptedDialogs dialogs;
  TProgramUser kullanici;
  OturumBayraklari bayraklar;
  TfrmSiparisler sayfa{SiparisSayfasiBaglami{t.db(), kullanici, bayraklar, dialogs}};

  Sayfa() {
    // The customer code is set after construction. The page reads it at reading time, which is why
    // changing it later takes effect.
    kullanici.CariKodu = QStringLiteral("BAYI01");
    sayfa.resize(1000, 600);
  }
};
} // namespace

class SiparisSayfasiTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void girisOncesiOkumazSonraOdaklananSiparisinSatirlari() {
    Sayfa s;
    // The two waiting orders have 2 and 3 lines. An "E" order and another customer's order are
    // added as noise.
    const qint64 ilk = siparis(s.t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"),
                               {QStringLiteral("VOLAN"), QStringLiteral("BALATA")});
    const qint64 ikinci = siparis(s.t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"),
                                  {QStringLiteral("TERMOSTAT"), QStringLiteral("AMORTISOR"), QStringLiteral("FILTRE")});
    siparis(s.t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("E"), {QStringLiteral("KAYIS")});
    siparis(s.t.sahip(), QStringLiteral("BAYI02"), QStringLiteral("H"), {QStringLiteral("RULMAN")});
    Statement(s.t.sahip(), QStringLiteral("UPDATE tb_siparis SET siparis_not = :not WHERE siparis_no = :no"))
        .text(QStringLiteral("not"), QStringLiteral("Acil gönderin\nkargo ile"))
        .integer(QStringLiteral("no"), ilk)
        .execute();

    const QList<TListeModeli *> modeller{s.sayfa.tabOnaylanmamis()->siparisler(), s.sayfa.tabOnaylanmis()->siparisler(),
                                         s.sayfa.tabSiparisBakiye()->model(), s.sayfa.tabStokTakibi()->model()};
    QCOMPARE(s.sayfa.count(), 4);
    QCOMPARE(s.sayfa.tabText(3), QStringLiteral("Takip Edilecek Stok Listesi"));
    s.sayfa.show();
    // Every tab is visited before login, and none of the four models is opened.
    for (int i = 0; i < s.sayfa.count(); ++i)
      s.sayfa.setCurrentIndex(i);
    for (TListeModeli *m : modeller)
      QVERIFY(!m->Acik());

    s.bayraklar.girisYapildi = true;
    // The loop left the last tab current, so this is a real switch, and it reads the waiting list.
    s.sayfa.setCurrentIndex(0);
    TSiparisListesi *liste = s.sayfa.tabOnaylanmamis();
    QVERIFY(liste->siparisler()->Acik());
    const int no = liste->siparisler()->KolonSirasi(QStringLiteral("siparis_no"));
    // Only BAYI01's "H" orders show, newest first.
    QCOMPARE(sutun(*liste->siparisler(), no), (QStringList{QString::number(ikinci), QString::number(ilk)}));
    // The newest order is focused and only its lines are shown, by name.
    const int ad = liste->satirlar()->KolonSirasi(QStringLiteral("stok_adi"));
    QCOMPARE(liste->grdSiparis()->currentIndex().row(), 0);
    // seciliSatirlar holds just the focused order's lines, sorted by part name.
    QCOMPARE(sutun(*liste->seciliSatirlar(), ad),
             (QStringList{QStringLiteral("AMORTISOR"), QStringLiteral("FILTRE"), QStringLiteral("TERMOSTAT")}));
    liste->grdSiparis()->setCurrentIndex(liste->siparisler()->index(1, 0));
    QCOMPARE(sutun(*liste->seciliSatirlar(), ad), (QStringList{QStringLiteral("BALATA"), QStringLiteral("VOLAN")}));
    // The order number stays in the line model but its column is hidden in the grid.
    QVERIFY(liste->grdSatir()->isColumnHidden(liste->satirlar()->KolonSirasi(QStringLiteral("siparis_no"))));

    // The note shows on the cell's one line and whole as its hint.
    const QModelIndex notHucresi =
        liste->siparisler()->index(1, liste->siparisler()->KolonSirasi(QStringLiteral("siparis_not")));
    // The note's line break becomes a space in the cell. The tooltip keeps the full text.
    QCOMPARE(notHucresi.data().toString(), QStringLiteral("Acil gönderin kargo ile"));
    QCOMPARE(notHucresi.data(Qt::ToolTipRole).toString(), QStringLiteral("Acil gönderin\nkargo ile"));

    // Another tab and back reads again and keeps the order looked at.
    const qint64 ucuncu =
        siparis(s.t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"), {QStringLiteral("CONTA")});
    s.sayfa.setCurrentIndex(1);
    // The transferred tab lists only the "E" order.
    QCOMPARE(sutun(*s.sayfa.tabOnaylanmis()->siparisler(), no).size(), 1);
    s.sayfa.setCurrentIndex(0);
    // The new order comes first. The focus follows `ilk` from row 1 to row 2, and its lines stay
    // selected.
    QCOMPARE(sutun(*liste->siparisler(), no).first(), QString::number(ucuncu));
    QCOMPARE(liste->grdSiparis()->currentIndex().row(), 2);
    QCOMPARE(sutun(*liste->seciliSatirlar(), ad), (QStringList{QStringLiteral("BALATA"), QStringLiteral("VOLAN")}));

    // A customer without orders, seen when the page comes back into view: no order and
    // none of the earlier customer's lines remain.
    s.kullanici.CariKodu = QStringLiteral("BAYI09");
    // Hiding and showing the page reads again with BAYI09, which has no orders. Every model ends
    // up empty, the filtered lines included.
    s.sayfa.hide();
    s.sayfa.show();
    QCOMPARE(liste->siparisler()->rowCount(), 0);
    QCOMPARE(liste->satirlar()->rowCount(), 0);
    QCOMPARE(liste->seciliSatirlar()->rowCount(), 0);
  }

  void aktarilanlarinEkKolonlari() {
    Sayfa s;
    const qint64 no = siparis(s.t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("E"), {QStringLiteral("KAYIS")});
    // The stored total is negative so the sign and thousands formatting can be checked.
    Statement(s.t.sahip(),
              QStringLiteral("UPDATE tb_siparis SET entegre_no = 'A00000000000042', genel_toplam = -1234.5 "
                             "WHERE siparis_no = :no"))
        .integer(QStringLiteral("no"), no)
        .execute();
    // Its one line (100,00 net, 20 % VAT) is urgent; a waiting order has none.
    Statement(s.t.sahip(), QStringLiteral("UPDATE tb_siparisdetay SET ACILSEVK = :acil WHERE siparis_no = :no"))
        .boolean(QStringLiteral("acil"), true)
        .integer(QStringLiteral("no"), no)
        .execute();
    siparis(s.t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"), {QStringLiteral("CONTA")});
    s.bayraklar.girisYapildi = true;
    // The tab is chosen before the page is shown, so showing it triggers the reading.
    s.sayfa.setCurrentIndex(1);
    s.sayfa.show();

    const QStringList bekleyen{QStringLiteral("Siparis No"), QStringLiteral("Tarih"), QStringLiteral("Genel Toplam"),
                               QStringLiteral("Acil Farkı (%5)"), QStringLiteral("Mesaj")};
    // The first line column has an empty header. The last header ends in a space, and the
    // comparison is exact.
    const QStringList bekleyenSatir{QString(),
                                    QStringLiteral("Stok Kodu"),
                                    QStringLiteral("Stok Adı"),
                                    QStringLiteral("Miktar"),
                                    QStringLiteral("Net Fiyat"),
                                    QStringLiteral("Net Tutar"),
                                    QStringLiteral("Kdv Dahil Net Tutar ")};
    QCOMPARE(basliklar(*s.sayfa.tabOnaylanmamis()->siparisler()), bekleyen);
    QCOMPARE(basliklar(*s.sayfa.tabOnaylanmamis()->satirlar()), bekleyenSatir);
    TSiparisListesi *liste = s.sayfa.tabOnaylanmis();
    // The transferred list adds five order columns and two line columns to the waiting list's
    // columns.
    QCOMPARE(basliklar(*liste->siparisler()),
             bekleyen +
                 QStringList({QStringLiteral("Entegre No"), QStringLiteral("Onaylayan"), QStringLiteral("Aktaran"),
                              QStringLiteral("Aktarım Tarihi"), QStringLiteral("Yanıt")}));
    QCOMPARE(basliklar(*liste->satirlar()),
             bekleyenSatir + QStringList({QStringLiteral("Kaydeden"), QStringLiteral("Gönderen")}));

    QCOMPARE(liste->siparisler()->rowCount(), 1);
    QCOMPARE(liste->siparisler()->index(0, liste->siparisler()->KolonSirasi(QStringLiteral("entegre_no"))).data(),
             QVariant(QStringLiteral("A00000000000042")));
    QCOMPARE(liste->siparisler()->index(0, liste->siparisler()->KolonSirasi(QStringLiteral("genel_toplam"))).data(),
             QVariant(QStringLiteral("-1.234,50")));
    // What the urgent line adds stands beside the stored total, which stays as it is.
    const int acil = liste->siparisler()->KolonSirasi(QStringLiteral("AcilFark"));
    // The urgent line is worth 100 × 1.20 = 120 including VAT, and 5 % of that is 6.
    QCOMPARE(liste->siparisler()->index(0, acil).data(), QVariant(QStringLiteral("6,00")));
    s.sayfa.setCurrentIndex(0);
    QCOMPARE(s.sayfa.tabOnaylanmamis()->siparisler()->rowCount(), 1);
    // An order with no urgent line has no AcilFark value at all, not even a zero.
    QCOMPARE(s.sayfa.tabOnaylanmamis()->siparisler()->index(0, acil).data(), QVariant());
    // Switching tabs leaves the transferred list's selected lines in place.
    QCOMPARE(liste->seciliSatirlar()->rowCount(), 1);
  }

  void bakiyeTarihleriToplamVeGetir() {
    Sayfa s;
    cariler(s.t.sahip());
    // A1 has 6 units open at 12.25, and A2 has 100 open at 11.61. A3 falls in the year before, and
    // B1 belongs to another customer.
    erpSatiri(s.t.sahip(), QStringLiteral("A1"), QStringLiteral("BAYI01"), QStringLiteral("2026-01-10"), 10, 4, 12.25);
    erpSatiri(s.t.sahip(), QStringLiteral("A2"), QStringLiteral("BAYI01"), QStringLiteral("2026-06-01"), 100, 0, 11.61);
    erpSatiri(s.t.sahip(), QStringLiteral("A3"), QStringLiteral("BAYI01"), QStringLiteral("2025-12-31"), 5, 0, 10);
    erpSatiri(s.t.sahip(), QStringLiteral("B1"), QStringLiteral("BAYI02"), QStringLiteral("2026-03-01"), 5, 0, 10);

    TSiparisBakiyeleri *bakiye = s.sayfa.tabSiparisBakiye();
    // The page sets the balance range from the year of the given day, from its first day to its
    // last.
    s.sayfa.TarihleriAyarla(QDate(2026, 8, 15));
    QCOMPARE(bakiye->dtIlkTarih()->date(), QDate(2026, 1, 1));
    QCOMPARE(bakiye->dtSonTarih()->date(), QDate(2026, 12, 31));
    QVERIFY(bakiye->dtIlkTarih()->calendarPopup());

    s.bayraklar.girisYapildi = true;
    s.sayfa.show();
    s.sayfa.setCurrentIndex(2);
    QCOMPARE(bakiye->model()->rowCount(), 2);
    // 6 × 12.25 = 73.50 plus 100 × 11.61 = 1161 gives 1234.50.
    QCOMPARE(bakiye->lblNetTutarToplam()->text(), QStringLiteral("1.234,50"));

    // Enter in a date box is "Getir".
    bakiye->dtSonTarih()->setDate(QDate(2026, 5, 31));
    // The end date now falls before A2's date, so Enter reads only A1, and the total drops to 6 ×
    // 12.25 = 73,50.
    QTest::keyClick(bakiye->dtSonTarih(), Qt::Key_Return);
    QCOMPARE(sutun(*bakiye->model(), 0), QStringList{QStringLiteral("A1")});
    QCOMPARE(bakiye->lblNetTutarToplam()->text(), QStringLiteral("73,50"));

    const QAbstractItemModel *aktarilan = nullptr;
    // excelAktar carries the model to export. The test stores its address to compare.
    connect(&s.sayfa, &TfrmSiparisler::excelAktar, this,
            [&aktarilan](const QAbstractItemModel &model) { aktarilan = &model; });
    // The popup's first action is the export, and triggering it sends the balance model itself.
    bakiye->ppSiparisBakiye()->actions().first()->trigger();
    QCOMPARE(bakiye->ppSiparisBakiye()->actions().first()->text(), QStringLiteral("Excel'e Aktar"));
    QCOMPARE(aktarilan, bakiye->model());
  }

  void plasiyerBakiyeleriVeToplamlari() {
    TestVeritabani t;
    cariler(t.sahip());
    erpSatiri(t.sahip(), QStringLiteral("A1"), QStringLiteral("BAYI01"), QStringLiteral("2026-01-10"), 10, 4, 12.25);
    erpSatiri(t.sahip(), QStringLiteral("A1"), QStringLiteral("BAYI01"), QStringLiteral("2026-01-10"), 2.5, 0, 100);
    erpSatiri(t.sahip(), QStringLiteral("C1"), QStringLiteral("BAYI03"), QStringLiteral("2026-02-01"), 1000, 0.5, 1);
    erpSatiri(t.sahip(), QStringLiteral("B1"), QStringLiteral("BAYI02"), QStringLiteral("2026-03-01"), 7, 0, 10);

    // The restriction code decides, not the salesman's own code.
    TProgramUser kullanici;
    // Rows follow CariPlasiyerKodu, P01, so the user's own P02 does not count.
    kullanici.PlasiyerKodu = QStringLiteral("P02");
    kullanici.CariPlasiyerKodu = QStringLiteral("P01");
    OturumBayraklari bayraklar;
    TfrmPlsSiparisBakiye sekme(PlsSiparisBakiyeBaglami{t.db(), kullanici, bayraklar});
    QCOMPARE(sekme.windowTitle(), QStringLiteral("Müşteri Sipariş Bakiyeleri"));
    // The model has its 14 columns before any reading.
    QCOMPARE(sekme.model()->columnCount(), 14);
    // Before login the refresh button reads nothing.
    sekme.btnYenile()->click();
    QVERIFY(!sekme.model()->Acik());

    bayraklar.girisYapildi = true;
    sekme.btnYenile()->click();
    // P01 covers BAYI01 and BAYI03: A1's two lines and C1, one row per line.
    QCOMPARE(sekme.model()->rowCount(), 3);
    // Quantities are 10 + 2.5 + 1000 = 1012.5, delivered 4 + 0 + 0.5 = 4.5, and open 6 + 2.5 +
    // 999.5 = 1008. Quantities show no fixed decimals. The open amount, 6 × 12.25 + 2.5 × 100 +
    // 999.5 × 1 = 1323, shows two.
    const QList<QPair<QString, QString>> toplamlar{{QStringLiteral("miktar"), QStringLiteral("1.012,5")},
                                                   {QStringLiteral("TESLIMMIK"), QStringLiteral("4,5")},
                                                   {QStringLiteral("KALANMIK"), QStringLiteral("1.008")},
                                                   {QStringLiteral("kalantutar"), QStringLiteral("1.323,00")}};
    for (const auto &[alan, beklenen] : toplamlar)
      QCOMPARE(sekme.lblToplam(alan)->text(), beklenen);
  }
};

// The pages are widgets, so the full test main is needed.
QTEST_MAIN(SiparisSayfasiTest)
#include "SiparisSayfasiTest.moc"
