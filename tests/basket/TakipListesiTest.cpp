/*
 * Tests the watch list of parts a customer waits for: adding with a quantity, which entries are
 * offered back once their stock state allows, moving ticked entries into the basket, the timed
 * check that offers them, and listing and deleting per customer. Each slot builds a fresh
 * SepetOrtami and reads results back either through plain SQL on o.db() or through the list
 * functions themselves. The helpers turn an offered result set into the items the basket transfer
 * takes, or into a plain list of stock codes.
 */
#include "basket/TakipListesi.h"
#include "basket/SepetOrtami.h"
#include "db/Statement.h"

#include <QTest>
#include <QTimer>

namespace {
// Builds the transfer input from offered rows: key from inckeyno, stock code, quantity, and a tick
// flag that is true only when the code is in isaretli; an empty isaretli leaves every item
// unticked.
QVector<GelenTakip> kalemler(const ResultSet &gelenler, const QStringList &isaretli) {
  QVector<GelenTakip> liste;
  for (int i = 0; i < gelenler.size(); ++i) {
    const Row r = gelenler.row(i);
    const QString kod = r.text(QStringLiteral("stok_kodu"));
    liste.append(
        {r.integer(QStringLiteral("inckeyno")), kod, r.real(QStringLiteral("miktar")), isaretli.contains(kod)});
  }
  return liste;
}

// Collects stock_kodu in result order; an empty result gives an empty list.
QStringList kodlar(const ResultSet &sonuc) {
  QStringList liste;
  for (int i = 0; i < sonuc.size(); ++i)
    liste.append(sonuc.row(i).text(QStringLiteral("stok_kodu")));
  return liste;
}

// The check's statement has no order of its own.
QStringList sirali(QStringList liste) {
  liste.sort();
  return liste;
}
} // namespace

class TakipListesiTest : public QObject {
  Q_OBJECT

private slots:
  // A zero quantity must write no row at all, while a positive one writes customer, part and
  // quantity exactly as given; the name lookup is expected to return the catalogue's name for the
  // part.
  void sifirMiktarYazilmaz() {
    SepetOrtami o;
    TakipListesineEkle(o.db(), QStringLiteral("BAYI01"), QStringLiteral("YOK"), 0);
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_stoktakiplistesi")), 0);
    TakipListesineEkle(o.db(), QStringLiteral("BAYI01"), QStringLiteral("YOK"), 4);
    QCOMPARE(o.satirlar(QStringLiteral("SELECT CARI_KODU, STOK_KODU, MIKTAR FROM tb_stoktakiplistesi")),
             QStringList{QStringLiteral("BAYI01|YOK|4")});
    QCOMPARE(TakipStokAdi(o.db(), QStringLiteral("YOK")), QStringLiteral("FAR AMPULU"));
  }

  // Out of stock, in supply and on order only are never offered; once the state changes
  // the item is offered at the next check. Only the current customer's items count.
  void gelenler() {
    SepetOrtami o;
    // Five entries for BAYI01 with different stock states; only ALTI and TEK are expected back, so
    // YOK, YOL and SU3 are held back by their state.
    for (const char *kod : {"ALTI", "YOK", "YOL", "SU3", "TEK"})
      TakipListesineEkle(o.db(), QStringLiteral("BAYI01"), QLatin1String(kod), 2);
    // The same part on customer M must never appear in BAYI01's results.
    TakipListesineEkle(o.db(), QStringLiteral("M"), QStringLiteral("ALTI"), 1);
    QCOMPARE(sirali(kodlar(TakipListesiGelenler(o.db(), QStringLiteral("BAYI01")))),
             (QStringList{QStringLiteral("ALTI"), QStringLiteral("TEK")}));
    // The stock state of SU3 is changed directly in the table, and the next query must pick it up,
    // so offering is decided when the list is read, not stored with the entry.
    Statement(o.veritabani().sahip(),
              QStringLiteral("UPDATE tb_stoksabit SET stok_durum = '3ARA' WHERE stok_kodu = 'SU3'"))
        .execute();
    QCOMPARE(sirali(kodlar(TakipListesiGelenler(o.db(), QStringLiteral("BAYI01")))),
             (QStringList{QStringLiteral("ALTI"), QStringLiteral("SU3"), QStringLiteral("TEK")}));
  }

  // Ticked items become basket lines of the user, also for a part the basket already has,
  // and leave the list; unticked ones stay and are offered again.
  void sepeteAktarim() {
    SepetOrtami o;
    const TProgramUser kullanici = SepetOrtami::plasiyer();
    // A basket line for ALTI already exists, so the transfer below must add a second line rather
    // than merge into it.
    o.satirEkle(SepetOrtami::musteri(), QStringLiteral("ALTI"), 6);
    TakipListesineEkle(o.db(), QStringLiteral("BAYI01"), QStringLiteral("ALTI"), 12);
    TakipListesineEkle(o.db(), QStringLiteral("BAYI01"), QStringLiteral("TEK"), 3);

    // With nothing ticked the transfer returns false, shows one Dikkat message and writes no
    // basket line, so the count stays at the single line added above.
    QVERIFY(!TakipSepeteAktar(o.db(), kullanici, o.dialogs,
                              kalemler(TakipListesiGelenler(o.db(), QStringLiteral("BAYI01")), {})));
    QCOMPARE(o.dialogs.messages,
             (QList<QPair<QString, int>>{
                 {QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."), Dikkat}}));
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet")), 1);

    // Cleared so the next comparison sees only the second transfer's message.
    o.dialogs.messages.clear();
    // Ticking ALTI only: the transfer returns true and reports with a Bilgi message.
    QVERIFY(
        TakipSepeteAktar(o.db(), kullanici, o.dialogs,
                         kalemler(TakipListesiGelenler(o.db(), QStringLiteral("BAYI01")), {QStringLiteral("ALTI")})));
    QCOMPARE(o.dialogs.messages,
             (QList<QPair<QString, int>>{{QStringLiteral("Takip listesindeki ürünler sepete eklendi..."), Bilgi}}));
    // In key order: the line written earlier first, then the transferred one written as the
    // salesman (E, PLS01, terminal 1) with quantity 12 from the list and empty kayit_id and note.
    QCOMPARE(o.satirlar(QStringLiteral("SELECT stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk,"
                                       " kayit_id, sp_not, ACILSEVK FROM tb_sepet ORDER BY inckeyno")),
             (QStringList{QStringLiteral("ALTI|6|H||2|0|BAYI01||0"), QStringLiteral("ALTI|12|E|PLS01|1|0|||0")}));
    // TEK, left unticked, is still offered, while ALTI has left the list.
    QCOMPARE(kodlar(TakipListesiGelenler(o.db(), QStringLiteral("BAYI01"))), QStringList{QStringLiteral("TEK")});
  }

  // The check switches its timer off while it runs and on again afterwards; an error is
  // not shown and leaves the timer off until a check succeeds.
  void denetim() {
    SepetOrtami o;
    // A two-hour interval (7200000 ms) that must come out of every check unchanged.
    QTimer zamanlayici;
    zamanlayici.setInterval(7200000);
    zamanlayici.start();
    int gosterilen = 0;
    bool kapaliydi = false;
    // Records whether the timer was stopped at the moment rows are shown, and sums how many rows
    // were shown over all calls.
    const auto goster = [&](const ResultSet &gelenler) {
      kapaliydi = !zamanlayici.isActive();
      gosterilen += gelenler.size();
    };

    // An empty list shows nothing and leaves the timer running.
    TakipListesiDenetle(o.db(), QStringLiteral("BAYI01"), zamanlayici, goster);
    QCOMPARE(gosterilen, 0);
    QVERIFY(zamanlayici.isActive());

    TakipListesineEkle(o.db(), QStringLiteral("BAYI01"), QStringLiteral("TEK"), 3);
    // One offered item: the callback sees the timer stopped, and the check starts it again
    // afterwards.
    TakipListesiDenetle(o.db(), QStringLiteral("BAYI01"), zamanlayici, goster);
    QCOMPARE(gosterilen, 1);
    QVERIFY(kapaliydi);
    QVERIFY(zamanlayici.isActive());

    // Renaming the table makes the check's query fail; the timer must stay off and no dialog
    // message may be recorded.
    Statement(o.veritabani().sahip(), QStringLiteral("ALTER TABLE tb_stoktakiplistesi RENAME TO eski_takip")).execute();
    TakipListesiDenetle(o.db(), QStringLiteral("BAYI01"), zamanlayici, goster);
    QVERIFY(!zamanlayici.isActive());
    QVERIFY(o.dialogs.messages.isEmpty());

    // With the table back, a successful check turns the timer on again with its original interval.
    Statement(o.veritabani().sahip(), QStringLiteral("ALTER TABLE eski_takip RENAME TO tb_stoktakiplistesi")).execute();
    TakipListesiDenetle(o.db(), QStringLiteral("BAYI01"), zamanlayici, goster);
    QVERIFY(zamanlayici.isActive());
    QCOMPARE(zamanlayici.interval(), 7200000);
  }

  // Listing is per customer in entry order (YOK before TEK), while TumTakipListeleri with an empty
  // customer returns all three rows.
  void musteriListesiVeSilme() {
    SepetOrtami o;
    TakipListesineEkle(o.db(), QStringLiteral("BAYI01"), QStringLiteral("YOK"), 2);
    TakipListesineEkle(o.db(), QStringLiteral("BAYI01"), QStringLiteral("TEK"), 5);
    TakipListesineEkle(o.db(), QStringLiteral("M"), QStringLiteral("YOL"), 1);
    const ResultSet liste = MusteriTakipListesi(o.db(), QStringLiteral("BAYI01"));
    QCOMPARE(kodlar(liste), (QStringList{QStringLiteral("YOK"), QStringLiteral("TEK")}));
    QCOMPARE(TumTakipListeleri(o.db(), QString()).size(), 3);

    // The first deletion question is answered no and the second yes; each call asks the same
    // question once, and only the confirmed call deletes.
    o.dialogs.answers = {false, true};
    const qint64 anahtar = liste.row(0).integer(QStringLiteral("INCKEYNO"));
    QVERIFY(!TakipSatiriSil(o.db(), o.dialogs, anahtar));
    QVERIFY(TakipSatiriSil(o.db(), o.dialogs, anahtar));
    QCOMPARE(o.dialogs.questions, QStringList(2, QStringLiteral("Satır silinecek eminmisiniz...")));
    QCOMPARE(kodlar(MusteriTakipListesi(o.db(), QStringLiteral("BAYI01"))), QStringList{QStringLiteral("TEK")});
  }
};

QTEST_GUILESS_MAIN(TakipListesiTest)
#include "TakipListesiTest.moc"
