/*
 * Checks the widget-free order logic. SiparisListeleri reads a customer's orders and lines and the
 * ERP order balances. SiparisOnay picks the waiting orders, decides whether an order may be opened
 * and what its lock tooltip says, resets failed transfers, and decides how to alert. Helpers write
 * portal orders through the fixture and ERP order headers and lines through direct inserts.
 * Results are compared by order number and in the order they come back.
 */
#include "orders/SiparisOnay.h"
#include "db/Statement.h"
#include "orders/SiparisFikstur.h"
#include "orders/SiparisListeleri.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QTest>

using namespace SiparisFikstur;

namespace {
// Each line gets Satir's defaults: quantity 1, gross 100, no discounts, 20 % VAT.
qint64 siparis(Connection &db, const QString &cari, const QString &durum, const QString &kilitli = QStringLiteral("H"),
               int satirSayisi = 1) {
  Siparis s;
  s.cari = cari;
  s.onaylanmis = durum;
  s.kilitli = kilitli;
  s.satirlar.resize(satirSayisi);
  return yaz(db, s);
}

// Keeps the result's row order, so the list comparisons also check ordering.
QList<qint64> numaralar(const ResultSet &r) {
  QList<qint64> liste;
  for (int i = 0; i < r.size(); ++i)
    liste.append(r.row(i).integer(QStringLiteral("siparis_no")));
  return liste;
}

// An ERP order line: ordered, delivered, open or closed, dated.
void erpSatiri(Connection &db, const QString &fis, const QString &cari, const QString &tarih, double miktar,
               double teslim, const QString &htur = QStringLiteral("H")) {
  // The NOT EXISTS guard writes the header only once per document number, so several lines can
  // share one header. :fis is bound once and used twice.
  Statement(db, QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, CARI_KODU, TARIH) SELECT :fis, :cari, :t "
                               "WHERE NOT EXISTS (SELECT 1 FROM TBLSIPAMAS WHERE FATIRS_NO = :fis)"))
      .text(QStringLiteral("fis"), fis)
      .text(QStringLiteral("cari"), cari)
      .date(QStringLiteral("t"), QDate::fromString(tarih, Qt::ISODate))
      .execute();
  // The line's stock code is P1 and both price columns are 10. The delivered quantity goes into
  // FIRMA_DOVTUT, and the customer code is written into both STHAR_ACIKLAMA and STHAR_CARIKOD.
  Statement(db, QStringList{QStringLiteral("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, "
                                           "STHAR_TARIH, STHAR_HTUR, STHAR_GCMIK,"),
                            QStringLiteral(" FIRMA_DOVTUT, STHAR_BF, STHAR_NF, STHAR_ACIKLAMA, STHAR_CARIKOD)"),
                            QStringLiteral("VALUES (:fis, 'P1', :t, :htur, :miktar, "
                                           ":teslim, 10, 10, :cari, :cari)")})
      .text(QStringLiteral("fis"), fis)
      .date(QStringLiteral("t"), QDate::fromString(tarih, Qt::ISODate))
      .text(QStringLiteral("htur"), htur)
      .real(QStringLiteral("miktar"), miktar)
      .real(QStringLiteral("teslim"), teslim)
      .text(QStringLiteral("cari"), cari)
      .execute();
}
} // namespace

class SiparisOnayTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void musterininSiparisListeleri() {
    TestVeritabani t;
    // The waiting order has two lines. Every other order has one, and the order of the other
    // customer has one as well.
    const qint64 bekleyen = siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"), QStringLiteral("H"), 2);
    const qint64 hatali = siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("X"));
    const qint64 aktarilan = siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("E"));
    siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("S"));
    siparis(t.sahip(), QStringLiteral("BAYI02"), QStringLiteral("H"));

    // The waiting view takes both "H" and "X" orders of BAYI01 and leaves out "E", "S" and the
    // other customer's order. The later-written "X" order comes first.
    const auto h = SiparisListeleri::siparisleriOku(t.db(), QStringLiteral("BAYI01"), SiparisListeleri::Beklemede);
    QCOMPARE(numaralar(h.siparisler), (QList<qint64>{hatali, bekleyen}));
    QVERIFY(h.satirlarOkundu);
    // 3 lines: two from `bekleyen` and one from `hatali`.
    QCOMPARE(h.satirlar.size(), 3);
    QStringList adlar;
    for (int i = 0; i < h.satirlar.size(); ++i)
      adlar.append(h.satirlar.row(i).text(QStringLiteral("stok_adi")));
    // The lines must already come back sorted by part name.
    QStringList sirali = adlar;
    sirali.sort();
    QCOMPARE(adlar, sirali);
    // A net of 100 with 20 % VAT gives 100 × 1.20 = 120.
    QCOMPARE(h.satirlar.row(0).real(QStringLiteral("kdvnettutar")), 120.0);

    // The transferred view holds only the "E" order, and its rows carry the extra transfer columns
    // checked below.
    const auto e = SiparisListeleri::siparisleriOku(t.db(), QStringLiteral("BAYI01"), SiparisListeleri::Aktarildi);
    QCOMPARE(numaralar(e.siparisler), (QList<qint64>{aktarilan}));
    for (const char *kolon : {"entegre_no", "onaylayan", "AKTARAN", "onay_tarih", "siparis_yanit"})
      QVERIFY(e.siparisler.first().has(QString::fromLatin1(kolon)));

    // No order, no reading of lines.
    const auto bos = SiparisListeleri::siparisleriOku(t.db(), QStringLiteral("BAYI09"), SiparisListeleri::Beklemede);
    // With no order, the line query is skipped and satirlarOkundu says so.
    QVERIFY(bos.siparisler.isEmpty());
    QVERIFY(!bos.satirlarOkundu);
  }

  void siparisBakiyeleri() {
    TestVeritabani t;
    Statement(t.sahip(), QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu) "
                                        "VALUES "
                                        "('BAYI01', 'Kuzey Oto', 'P01'), ('BAYI02', 'Güney Oto', 'P02')"))
        .execute();
    // A1 has two lines, 10 ordered with 4 delivered and 5 with 5 delivered. A2 falls on the last
    // day of the year, A3 in the year before, A4 is of type "K", and B1 belongs to another
    // customer.
    erpSatiri(t.sahip(), QStringLiteral("A1"), QStringLiteral("BAYI01"), QStringLiteral("2026-01-01"), 10, 4);
    erpSatiri(t.sahip(), QStringLiteral("A1"), QStringLiteral("BAYI01"), QStringLiteral("2026-01-01"), 5, 5);
    erpSatiri(t.sahip(), QStringLiteral("A2"), QStringLiteral("BAYI01"), QStringLiteral("2026-12-31"), 3, 0);
    erpSatiri(t.sahip(), QStringLiteral("A3"), QStringLiteral("BAYI01"), QStringLiteral("2025-12-31"), 3, 0);
    erpSatiri(t.sahip(), QStringLiteral("A4"), QStringLiteral("BAYI01"), QStringLiteral("2026-06-01"), 3, 0,
              QStringLiteral("K"));
    erpSatiri(t.sahip(), QStringLiteral("B1"), QStringLiteral("BAYI02"), QStringLiteral("2026-06-01"), 7, 1);

    const QDate bugun(2026, 8, 15);
    // The default range is the calendar year of `bugun`, so A3 falls outside it.
    const ResultSet r = SiparisListeleri::siparisBakiyeleriOku(t.db(), QStringLiteral("BAYI01"),
                                                               SiparisListeleri::varsayilanIlkTarih(bugun),
                                                               SiparisListeleri::varsayilanSonTarih(bugun));
    // A1 and A2 remain, one row per document. A4 drops out through its type, A3 through its date,
    // and B1 through its customer.
    QCOMPARE(r.size(), 2);
    QCOMPARE(r.row(0).text(QStringLiteral("FISNO")), QStringLiteral("A1"));
    // (10 − 4) + (5 − 5) = 6 open units, and 6 × 10 gives the 60 net amount.
    QCOMPARE(r.row(0).real(QStringLiteral("KALANMIK")), 6.0);
    QCOMPARE(r.row(0).real(QStringLiteral("NETTUTAR")), 60.0);
    QCOMPARE(r.row(1).text(QStringLiteral("FISNO")), QStringLiteral("A2"));

    // The salesman view takes no dates, so A3 counts too. P01 gets 3 rows.
    const ResultSet p01 = SiparisListeleri::plasiyerSiparisBakiyeleriOku(t.db(), QStringLiteral("P01"));
    QCOMPARE(p01.size(), 3);
    QCOMPARE(p01.first().text(QStringLiteral("PLASIYER_KODU")), QStringLiteral("P01"));
    // An empty salesman code lists every salesman, which adds B1 for 4 rows. The first row's 60 is
    // A1's 6 open units at 10.
    const ResultSet hepsi = SiparisListeleri::plasiyerSiparisBakiyeleriOku(t.db(), QString());
    QCOMPARE(hepsi.size(), 4);
    QCOMPARE(hepsi.first().real(QStringLiteral("kalantutar")), 60.0);
  }

  void bekleyenSiparislerVeKilitliler() {
    TestVeritabani t;
    const qint64 acik = siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"));
    const qint64 kilitli = siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"), QStringLiteral("E"));
    const qint64 bosKilit = siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"), QString());
    const qint64 hatali = siparis(t.sahip(), QStringLiteral("BAYI02"), QStringLiteral("X"));
    siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("E"));
    siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("S"));

    // `true` leaves out both locked and empty-state orders but keeps the "X" order of the other
    // customer. "E" and "S" orders are never waiting.
    const auto kilitsiz = SiparisOnay::bekleyenSiparisler(t.db(), true);
    QVERIFY(kilitsiz);
    QCOMPARE(numaralar(*kilitsiz), (QList<qint64>{acik, hatali}));
    const auto tumu = SiparisOnay::bekleyenSiparisler(t.db(), false);
    QVERIFY(tumu);
    // With locked orders included, the rows come in writing order here: open, locked, empty state,
    // failed.
    QCOMPARE(numaralar(*tumu), (QList<qint64>{acik, kilitli, bosKilit, hatali}));

    // Opening is refused for any state but "H".
    ScriptedDialogs dialogs;
    QVERIFY(SiparisOnay::siparisAcilabilir(SiparisOnay::oku(tumu->row(0)), dialogs));
    QVERIFY(!SiparisOnay::siparisAcilabilir(SiparisOnay::oku(tumu->row(1)), dialogs));
    QVERIFY(!SiparisOnay::siparisAcilabilir(SiparisOnay::oku(tumu->row(2)), dialogs));
    // Only the two refusals post a message. Allowing an order posts nothing.
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.messages.first(),
             qMakePair(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), int(Dikkat)));

    // An open order has an empty tooltip. The empty-state order gets a non-null string.
    QCOMPARE(SiparisOnay::kilitIpucu(SiparisOnay::oku(tumu->row(0))), QString());
    QVERIFY(!SiparisOnay::kilitIpucu(SiparisOnay::oku(tumu->row(2))).isNull());
  }

  void kilitIpucuSebebiGosterir() {
    TestVeritabani t;
    const qint64 no = siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"), QStringLiteral("E"));
    Statement(t.sahip(), QStringLiteral("UPDATE tb_siparis SET kilit_kullanici = "
                                        "'MERKEZ', kilit_aciklama = 'Fiyat teyidi' "
                                        "WHERE siparis_no = :no"))
        .integer(QStringLiteral("no"), no)
        .execute();
    const auto liste = SiparisOnay::bekleyenSiparisler(t.db(), false);
    // The tooltip is the locking user and the reason, joined by a colon and a space.
    QCOMPARE(SiparisOnay::kilitIpucu(SiparisOnay::oku(liste->first())), QStringLiteral("MERKEZ: Fiyat teyidi"));
  }

  void hataGosterVeTekrarDene() {
    TestVeritabani t;
    const qint64 hatali = siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("X"));
    siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"));
    const auto liste = SiparisOnay::bekleyenSiparisler(t.db(), true);
    // Only the "X" row can show its error. It comes first here, ahead of the "H" order.
    QVERIFY(SiparisOnay::hataGosterilebilir(SiparisOnay::oku(liste->row(0))));
    QVERIFY(!SiparisOnay::hataGosterilebilir(SiparisOnay::oku(liste->row(1))));
    SiparisOnay::tekrarDene(t.db(), hatali);
    QCOMPARE(baslik(t.db(), hatali, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));

    // A row read before the order was posted elsewhere does not bring it back.
    const qint64 aktarilan = siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("E"));
    // Retrying does nothing to an order in state "E", so a stale row cannot send a transferred
    // order back.
    SiparisOnay::tekrarDene(t.db(), aktarilan);
    QCOMPARE(baslik(t.db(), aktarilan, QStringLiteral("onaylanmis")).toString(), QStringLiteral("E"));
  }

  void bildirimKarari() {
    TestVeritabani t;
    siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"));
    Statement(t.sahip(), QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim) "
                                        "VALUES ('BAYI07', 'Batı Oto')"))
        .execute();
    // BAYI07 has a name in tb_carisabit, and its order is the second of the two waiting ones.
    siparis(t.sahip(), QStringLiteral("BAYI07"), QStringLiteral("H"));
    const ResultSet liste = *SiparisOnay::bekleyenSiparisler(t.db(), true);
    // A default ResultSet stands for a reading that found no waiting order.
    const ResultSet bos;

    struct Durum {
      const char *ad;
      bool sayfa, sekme, aktif, ses, mesaj, bosListe;
      bool sesCal, mesajGoster;
    };
    // The alert comes unless the user is on the page, on the tab and in an active program at once,
    // and only if something waits. Sound then follows `ses` and the message follows `mesaj`. For
    // example, "sound off" alerts with a message only.
    const Durum durumlar[] = {
        {"looking at the list", true, true, true, true, true, false, false, false},
        {"program in the background", true, true, false, true, true, false, true, true},
        {"other tab", true, false, true, true, true, false, true, true},
        {"other page", false, true, true, true, true, false, true, true},
        {"sound off", false, false, false, false, true, false, false, true},
        {"message off", false, false, false, true, false, false, true, false},
        {"nothing waits", false, false, false, true, true, true, false, false},
    };
    for (const Durum &d : durumlar) {
      SiparisOnay::Durum durum;
      durum.satisDestekSayfasinda = d.sayfa;
      durum.siparisOnaySekmesinde = d.sekme;
      durum.programAktif = d.aktif;
      durum.ses = d.ses;
      durum.mesaj = d.mesaj;
      const SiparisOnay::Bildirim b = SiparisOnay::bildirim(d.bosListe ? bos : liste, durum);
      QVERIFY2(b.sesCal == d.sesCal, d.ad);
      QVERIFY2(b.mesajGoster == d.mesajGoster, d.ad);
      // Whenever a message shows, it names BAYI07 and counts both orders.
      if (b.mesajGoster) {
        QCOMPARE(b.metin, QStringLiteral("BAYI07 Batı Oto"));
        QCOMPARE(b.adet, 2);
      }
    }
  }

  void tikOkumaVeHata() {
    TestVeritabani t;
    siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"));
    siparis(t.sahip(), QStringLiteral("BAYI01"), QStringLiteral("H"), QStringLiteral("E"));
    SiparisOnay::Durum durum;
    // A default Durum leaves locked orders out, so only 1 of the 2 counts.
    SiparisOnay::Okuma okuma = SiparisOnay::ListeyiOku(t.db(), durum);
    QVERIFY(okuma.liste);
    QCOMPARE(okuma.bildirim.adet, 1);
    durum.kilitlilerGelmesin = false;
    okuma = SiparisOnay::ListeyiOku(t.db(), durum);
    QCOMPARE(okuma.bildirim.adet, 2);
    // With the default Durum fields, the reading raises an alert with sound.
    QVERIFY(okuma.bildirim.sesCal);

    // A failed reading is silent and gives no alert.
    Statement(t.sahip(), QStringLiteral("DELETE FROM sema_prosedur WHERE ad = 'ap_BekleyenSiparis'")).execute();
    // The server announces the change to the workstation with its next exchange.
    Statement(t.db(), QStringLiteral("SELECT 1 AS bir")).open();
    // Once ap_BekleyenSiparis is missing, the reading fails. It gives no list, and both alert
    // flags stay off.
    okuma = SiparisOnay::ListeyiOku(t.db(), durum);
    QVERIFY(!okuma.liste);
    QVERIFY(!okuma.bildirim.sesCal && !okuma.bildirim.mesajGoster);
  }
};

// No widget is built, so a GUI-less test main is enough.
QTEST_GUILESS_MAIN(SiparisOnayTest)
#include "SiparisOnayTest.moc"
