/*
 * Checks the demo generator's orders against the program's own order code. Two fresh databases
 * filled alike must hold the same order tables row for row, and a second fill must change nothing.
 * The series counter must skip numbers the demo's ERP orders already use. Each order state must
 * have exactly one demo order, and the lists, views and office queue must show them. The locked
 * order must unlock with a password, and the stored totals of the discounted order must match what
 * the order window recomputes. The helpers turn result sets into text so whole tables compare with
 * one QCOMPARE.
 */
#include "core/Saat.h"
#include "db/Statement.h"
#include "demo/DemoUretici.h"
#include "erp/BelgeNumarasi.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisKilit.h"
#include "orders/SiparisListeleri.h"
#include "orders/SiparisOnay.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QTest>

namespace {
// Every test fills with the same size, 400 parts, so the rows they expect come from the same demo
// data.
DemoUretici::Boyut boyut() {
  DemoUretici::Boyut b;
  b.parcaSayisi = 400;
  return b;
}

// Each row becomes its values joined by '|' in the column order the result set reports; a row with
// 1 and A gives "1|A", and an empty result gives an empty list.
QStringList satirlar(Connection &db, const QString &sql) {
  const ResultSet r = Statement(db, sql).open();
  QStringList liste;
  for (int i = 0; i < r.size(); ++i) {
    QStringList degerler;
    for (const QString &kolon : r.columns())
      degerler.append(r.row(i).text(kolon));
    liste.append(degerler.join(QLatin1Char('|')));
  }
  return liste;
}

// Each table is ordered by its key, so the text does not depend on insertion order; the four
// tables' rows are joined by newlines into one string for the equality checks.
QString siparisler(Connection &db) {
  return (satirlar(db, QStringLiteral("SELECT * FROM tb_siparis ORDER BY siparis_no")) +
          satirlar(db, QStringLiteral("SELECT * FROM tb_siparisdetay ORDER BY inckeyno")) +
          satirlar(db, QStringLiteral("SELECT * FROM TBLSIPAMAS ORDER BY INCKEYNO")) +
          satirlar(db, QStringLiteral("SELECT * FROM TBLSIPATRA ORDER BY INCKEYNO")))
      .join(QLatin1Char('\n'));
}

// The condition is pasted into the WHERE clause as text. It returns the order number only when
// exactly one row matches and -1 otherwise, so a `> 0` check fails both for no match and for
// several.
qint64 tekSiparis(Connection &db, const QString &kosul) {
  const ResultSet r = Statement(db, QStringLiteral("SELECT siparis_no FROM tb_siparis WHERE %1").arg(kosul)).open();
  return r.size() == 1 ? r.first().integer(QStringLiteral("siparis_no")) : -1;
}
} // namespace

class DemoSiparisTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void ayniVeriVeIkinciCalismaEklemez() {
    // Two separate databases: equal text shows the generator gives the same rows for the same
    // size, and the refill of a shows it adds none.
    TestVeritabani a, b;
    DemoUretici::doldur(a.sahip(), boyut());
    DemoUretici::doldur(b.sahip(), boyut());
    const QString ilk = siparisler(a.db());
    QCOMPARE(ilk, siparisler(b.db()));
    DemoUretici::doldur(a.sahip(), boyut());
    QCOMPARE(siparisler(a.db()), ilk);
  }

  // The settings' series numbers the next order after the demo's own ERP orders, also in
  // a database filled before the counter was kept.
  void seriNumarasiKullanilmamis() {
    TestVeritabani t;
    DemoUretici::doldur(t.sahip(), boyut());
    // With the counter rows deleted, the second fill must still leave a series whose next number
    // is past the demo's ERP orders.
    Statement(t.sahip(), QStringLiteral("DELETE FROM TBLBELGESERI")).execute();
    DemoUretici::doldur(t.sahip(), boyut());
    const QString seri =
        Statement(t.db(), QStringLiteral("SELECT SERINO FROM tb_ayarlar")).open().first().text(QStringLiteral("SERINO"));
    // The number handed out for the settings' series must not already be a FATIRS_NO in
    // TBLSIPAMAS.
    const QString numara = BelgeNumarasi::al(t.db(), seri);
    QCOMPARE(Statement(t.db(), QStringLiteral("SELECT COUNT(*) AS N FROM TBLSIPAMAS WHERE FATIRS_NO = :no"))
                 .text(QStringLiteral("no"), numara)
                 .open()
                 .first()
                 .integer(QStringLiteral("N")),
             0);
  }

  void herDurumdaSiparisVar() {
    TestVeritabani t;
    DemoUretici::doldur(t.sahip(), boyut());
    Connection &db = t.db();
    // Each condition picks one order state, and tekSiparis requires exactly one demo order in it.
    QVERIFY(tekSiparis(db, QStringLiteral("onaylanmis = 'H' AND kilitli = 'H' AND muhasebe_onay = 'H'")) > 0);
    QVERIFY(tekSiparis(db, QStringLiteral("onaylanmis = 'H' AND muhasebe_onay = 'E'")) > 0);
    QVERIFY(tekSiparis(db, QStringLiteral("onaylanmis = 'H' AND kilitli = 'E'")) > 0);
    QVERIFY(tekSiparis(db, QStringLiteral("onaylanmis = 'X' AND HATAACK <> ''")) > 0);
    QVERIFY(tekSiparis(db, QStringLiteral("onaylanmis = 'S'")) > 0);
    const qint64 aktarilan = tekSiparis(db, QStringLiteral("onaylanmis = 'E' AND entegre = 'E'"));
    QVERIFY(aktarilan > 0);
    // For the transferred order, the ERP lines reached through its entegre_no, with ACIKLAMA
    // holding the order number as text, must count as many as its detail lines.
    QCOMPARE(Statement(db, QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparis s JOIN TBLSIPAMAS m ON "
                                          "m.FATIRS_NO = s.entegre_no AND m.ACIKLAMA = CAST(s.siparis_no "
                                          "AS TEXT) "
                                          "JOIN TBLSIPATRA t ON t.FISNO = m.FATIRS_NO WHERE s.siparis_no "
                                          "= :no"))
                 .integer(QStringLiteral("no"), aktarilan)
                 .open()
                 .first()
                 .integer(QStringLiteral("n")),
             Statement(db, QStringLiteral("SELECT COUNT(*) AS n FROM "
                                          "tb_siparisdetay WHERE siparis_no = :no"))
                 .integer(QStringLiteral("no"), aktarilan)
                 .open()
                 .first()
                 .integer(QStringLiteral("n")));
  }

  void listelerDemoSiparisleriGosterir() {
    TestVeritabani t;
    DemoUretici::doldur(t.sahip(), boyut());
    Connection &db = t.db();
    const QString belge =
        satirlar(db, QStringLiteral("SELECT entegre_no FROM tb_siparis WHERE onaylanmis = 'E'")).value(0);
    // The transferred order's ERP document number is 15 characters long.
    QCOMPARE(belge.size(), 15);

    // BAYI06 must have one transferred order carrying that same document number, and two waiting
    // ones.
    const auto aktarilanlar =
        SiparisListeleri::siparisleriOku(db, QStringLiteral("BAYI06"), SiparisListeleri::Aktarildi);
    QCOMPARE(aktarilanlar.siparisler.size(), 1);
    QCOMPARE(aktarilanlar.siparisler.first().text(QStringLiteral("entegre_no")), belge);
    QCOMPARE(
        SiparisListeleri::siparisleriOku(db, QStringLiteral("BAYI06"), SiparisListeleri::Beklemede).siparisler.size(),
        2);

    // The balance query over the 60 days up to today must list that document among its FISNO
    // values.
    const ResultSet bakiye =
        SiparisListeleri::siparisBakiyeleriOku(db, QStringLiteral("BAYI06"), Saat::bugun().addDays(-60), Saat::bugun());
    QStringList fisler;
    for (int i = 0; i < bakiye.size(); ++i)
      fisler.append(bakiye.row(i).text(QStringLiteral("FISNO")));
    QVERIFY(fisler.contains(belge));
    // With an empty salesman code, the salesman's balance query still returns rows.
    QVERIFY(!SiparisListeleri::plasiyerSiparisBakiyeleriOku(db, QString()).isEmpty());

    QVERIFY(satirlar(db, QStringLiteral("SELECT sipno FROM VW_SIPARIS_TESLIM")).contains(belge));
    // VW_MUSTERI_SIPARIS must have exactly as many rows as TBLSIPAMAS.
    QCOMPARE(satirlar(db, QStringLiteral("SELECT FATIRS_NO, CARI_KOD, CARI_ISIM, "
                                         "TARIH FROM VW_MUSTERI_SIPARIS"))
                 .size(),
             satirlar(db, QStringLiteral("SELECT * FROM TBLSIPAMAS")).size());

    // The office sees the waiting ones; the locked one only with the locked
    // ones wanted.
    const auto kilitsiz = SiparisOnay::bekleyenSiparisler(db, true);
    // true leaves out the locked order, so the two counts differ by one: 3 against 4.
    const auto tumu = SiparisOnay::bekleyenSiparisler(db, false);
    QCOMPARE(kilitsiz->size(), 3);
    QCOMPARE(tumu->size(), 4);
  }

  void demoKilidiAcilirVeToplamlarTutar() {
    TestVeritabani t;
    DemoUretici::doldur(t.sahip(), boyut());
    Connection &db = t.db();
    // The locked order's flag, number, password and description are read and passed in that order
    // to SiparisKilit::tamam. Given password 1234 and MERKEZ, it must report KilidiAcildi.
    const qint64 kilitli = tekSiparis(db, QStringLiteral("kilitli = 'E'"));
    const ResultSet r = Statement(db, QStringLiteral("SELECT kilitli, kilit_sifre, kilit_aciklama FROM tb_siparis "
                                                     "WHERE siparis_no = :no"))
                            .integer(QStringLiteral("no"), kilitli)
                            .open();
    ScriptedDialogs dialogs;
    QCOMPARE(SiparisKilit::tamam(db, dialogs,
                                 {r.first().text(QStringLiteral("kilitli")), kilitli,
                                  r.first().text(QStringLiteral("kilit_sifre")),
                                  r.first().text(QStringLiteral("kilit_aciklama"))},
                                 QStringLiteral("1234"), QString(), QStringLiteral("MERKEZ")),
             SiparisKilit::Sonuc::KilidiAcildi);

    // The demo's stored totals are the ones the order window computes.
    const qint64 iskontolu = tekSiparis(db, QStringLiteral("genel_isk1o = 10"));
    // Ac must succeed before baslik holds the stored totals. They are copied before
    // ToplamlariHesapla and compared within 1e-6 after it. isk1t > 0 keeps the check from passing
    // on two zero discounts.
    SiparisDetay detay(db, dialogs, QStringLiteral("MERKEZ"), iskontolu);
    QVERIFY(detay.Ac());
    QVERIFY(!detay.puan().isEmpty());
    const SiparisBasligi once = detay.baslik();
    const double toplam = once.genelToplam, isk1t = once.genelIskontoTutarlari[0];
    detay.ToplamlariHesapla();
    QVERIFY(qAbs(detay.baslik().genelToplam - toplam) < 1e-6);
    QVERIFY(qAbs(detay.baslik().genelIskontoTutarlari[0] - isk1t) < 1e-6);
    QVERIFY(isk1t > 0);
  }
};

QTEST_GUILESS_MAIN(DemoSiparisTest)
#include "DemoSiparisTest.moc"
