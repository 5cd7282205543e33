/*
 * Tests SiparisDetay, the order-detail logic, with no window, against a fresh TestVeritabani per
 * case. ScriptedDialogs answers the questions from a queue and records each question and message.
 * Each case writes an order through SiparisFikstur::yaz on the owner connection. It then opens the
 * order with Ac on t.db() as user "MERKEZ" and checks the totals, grade letters, balance,
 * accounting approval, deletions, quantity changes and the posting check against stored columns.
 * Ac must succeed before any other call.
 */
#include "orders/SiparisDetay.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "orders/SiparisFikstur.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QTest>

using namespace SiparisFikstur;

namespace {
// Totals go through percentages and rounding, so doubles are compared within 1e-6.
bool yakin(double a, double b) { return qAbs(a - b) < 1e-6; }

// A net of -1 lets the fixture derive netfiyat from the gross price and discounts; 0 stores a net
// of zero.
Siparis tekSatir(double brut, double alis, double net = -1) {
  Siparis s;
  Satir satir;
  satir.brut = brut;
  satir.alis = alis;
  satir.net = net;
  s.satirlar = {satir};
  return s;
}
} // namespace

class SiparisDetayTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void toplamZinciri() {
    struct Durum {
      const char *ad;
      double genel[3];
      double isk[6];
      double brut, miktar, kdv;
      double brutToplam, iskonto, kdvTutari, genelToplam, isk1t, isk2t, isk3t, satirIsk;
    };
    // First case traced: 100 less 10 % is 90, less 5 % of 90 (4.5) is 85.5, so iskonto is 14.5,
    // VAT at 20 % is 17.1 and the total is 102.6. The third case: 300 becomes 270 after 10 %, then
    // 256.5 after 5 % (line discount 43.5), then 25.65 off as the general 10 % (iskonto 69.15).
    const Durum durumlar[] = {
        {"genel 10, 5, 0 on 100", {10, 5, 0}, {0, 0, 0, 0, 0, 0}, 100, 1, 20, 100, 14.5, 17.1, 102.6, 10, 4.5, 0, 0},
        {"line discounts compound", {0, 0, 0}, {10, 10, 0, 0, 0, 0}, 200, 2, 20, 400, 76, 64.8, 388.8, 0, 0, 0, 76},
        // The net 230.85 has VAT 23.085, which the money rule rounds to 23.09 before adding.
        {"all nine, VAT on the rest",
         {10, 0, 0},
         {10, 0, 0, 5, 0, 0},
         100,
         3,
         10,
         300,
         69.15,
         23.09,
         253.94,
         25.65,
         0,
         0,
         43.5},
        {"sixth line discount and third general",
         {0, 0, 20},
         {0, 0, 0, 0, 0, 50},
         80,
         1,
         20,
         80,
         48,
         6.4,
         38.4,
         0,
         0,
         8,
         40},
    };
    for (const Durum &d : durumlar) {
      TestVeritabani t;
      Siparis s;
      std::copy(std::begin(d.genel), std::end(d.genel), s.genel);
      Satir satir;
      std::copy(std::begin(d.isk), std::end(d.isk), satir.isk);
      satir.brut = d.brut;
      satir.miktar = d.miktar;
      satir.kdv = d.kdv;
      s.satirlar = {satir};
      const qint64 no = yaz(t.sahip(), s);
      ScriptedDialogs dialogs;
      // Reads through t.db() as user MERKEZ.
      SiparisDetay detay(t.db(), dialogs, QStringLiteral("MERKEZ"), no);
      QVERIFY(detay.Ac());
      // Recomputes from the loaded lines and writes the totals back.
      detay.ToplamlariHesapla();
      const SiparisBasligi &b = detay.baslik();
      // Column name, computed value and expected value; aratoplam is expected as gross minus
      // discount.
      const QPair<const char *, QPair<double, double>> beklenen[] = {
          {"brut_toplam", {b.brutToplam, d.brutToplam}},
          {"iskonto", {b.iskonto, d.iskonto}},
          {"kdv", {b.kdv, d.kdvTutari}},
          {"genel_toplam", {b.genelToplam, d.genelToplam}},
          {"genel_isk1t", {b.genelIskontoTutarlari[0], d.isk1t}},
          {"genel_isk2t", {b.genelIskontoTutarlari[1], d.isk2t}},
          {"genel_isk3t", {b.genelIskontoTutarlari[2], d.isk3t}},
          {"satir_isk", {b.satirIskonto, d.satirIsk}},
          {"aratoplam", {b.araToplam, d.brutToplam - d.iskonto}},
      };
      // On failure, names the case and the column.
      for (const auto &[kolon, degerler] : beklenen)
        QVERIFY2(yakin(degerler.first, degerler.second),
                 qPrintable(QStringLiteral("%1: %2 = %3, expected %4")
                                .arg(QString::fromLatin1(d.ad), QString::fromLatin1(kolon))
                                .arg(degerler.first)
                                .arg(degerler.second)));
      // Stored, not only shown.
      QVERIFY(yakin(baslik(t.db(), no, QStringLiteral("genel_toplam")).toDouble(), d.genelToplam));
    }
  }

  void puanSinirlari() {
    // Checked points only: 0 and below give H, 5 is still G, 10 is still F, 30 is still B, and
    // 30.01 gives A.
    const QPair<double, const char *> durumlar[] = {{-3, "H"},   {0, "H"},  {0.01, "G"},  {5, "G"},
                                                    {5.01, "F"}, {10, "F"}, {15, "E"},    {20, "D"},
                                                    {25, "C"},   {30, "B"}, {30.01, "A"}, {95, "A"}};
    for (const auto &[marj, harf] : durumlar)
      QVERIFY2(puanHarfi(marj) == QLatin1String(harf), qPrintable(QString::number(marj)));
  }

  void puanSiparistenHesaplanir() {
    TestVeritabani t;
    ScriptedDialogs dialogs;
    // Sale 100 against purchase 70 is a 30 % margin, B; 120 against 100 is a loss, H.
    SiparisDetay b(t.db(), dialogs, QStringLiteral("MERKEZ"), yaz(t.sahip(), tekSatir(100, 70)));
    QVERIFY(b.Ac());
    QCOMPARE(b.puan(), QStringLiteral("B"));
    SiparisDetay zarar(t.db(), dialogs, QStringLiteral("MERKEZ"), yaz(t.sahip(), tekSatir(100, 120)));
    QVERIFY(zarar.Ac());
    QCOMPARE(zarar.puan(), QStringLiteral("H"));
  }

  void netiSifirSiparisPuansizAcilir() {
    TestVeritabani t;
    ScriptedDialogs dialogs;
    // A zero stored net leaves the grade empty and raises no message.
    SiparisDetay detay(t.db(), dialogs, QStringLiteral("MERKEZ"), yaz(t.sahip(), tekSatir(100, 50, 0)));
    QVERIFY(detay.Ac());
    QCOMPARE(detay.puan(), QString());
    QVERIFY(dialogs.messages.isEmpty());
  }

  void satirsizSiparisBakiyesizVePuansizAcilir() {
    TestVeritabani t;
    // The customer has movements, yet an order with no lines loads no balance.
    hareket(t.sahip(), QStringLiteral("BAYI01"), 500, 100);
    ScriptedDialogs dialogs;
    SiparisDetay detay(t.db(), dialogs, QStringLiteral("MERKEZ"), yaz(t.sahip(), Siparis{}));
    QVERIFY(detay.Ac());
    QCOMPARE(detay.bakiye().borc, 0.0);
    QCOMPARE(detay.puan(), QString());
  }

  void olmayanSiparisAcilmaz() {
    TestVeritabani t;
    ScriptedDialogs dialogs;
    // No order 4711 exists, so Ac fails with one message at the Dikkat level.
    SiparisDetay detay(t.db(), dialogs, QStringLiteral("MERKEZ"), 4711);
    QVERIFY(!detay.Ac());
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages.first().first.startsWith(QStringLiteral("Sipariş Açılamadı : ")));
    QCOMPARE(dialogs.messages.first().second, int(Dikkat));
  }

  void bakiyeIsaretsizVeBorcYoksaYaslandirmaYok() {
    TestVeritabani t;
    // Credit 250 exceeds debit 100, and the balance is expected as the positive difference 150.
    hareket(t.sahip(), QStringLiteral("BAYI01"), 100, 0);
    hareket(t.sahip(), QStringLiteral("BAYI01"), 0, 250);
    ScriptedDialogs dialogs;
    SiparisDetay detay(t.db(), dialogs, QStringLiteral("MERKEZ"), yaz(t.sahip(), tekSatir(100, 50)));
    QVERIFY(detay.Ac());
    QCOMPARE(detay.bakiye().borc, 100.0);
    QCOMPARE(detay.bakiye().alacak, 250.0);
    QCOMPARE(detay.bakiye().bakiye, 150.0);
    bool acildi = false;
    // With no debt balance, the callback is not called and a message is shown instead.
    detay.YaslandirmaGoster([&](const QString &, double) { acildi = true; });
    QVERIFY(!acildi);
    QCOMPARE(dialogs.messages.value(0).first, QStringLiteral("Borcunuz bulunmamaktadır.."));
  }

  void muhasebeOnayi() {
    TestVeritabani t;
    // Debit 400 against credit 150, so the aging callback should get 250.
    hareket(t.sahip(), QStringLiteral("BAYI01"), 400, 150);
    const qint64 no = yaz(t.sahip(), tekSatir(100, 50));
    ScriptedDialogs dialogs;
    SiparisDetay detay(t.db(), dialogs, QStringLiteral("MERKEZ"), no);
    QVERIFY(detay.Ac());
    QString cari;
    double borc = 0;
    QStringList sira;
    // Refusing the question leaves muhasebe_onay at H.
    dialogs.answers = {false};
    // With the aging switch on, the report comes before the question.
    QVERIFY(!detay.MuhasebeOnayla(true, [&](const QString &c, double d) {
      cari = c;
      borc = d;
      // Records how many questions had been asked when the report ran; zero proves it came first.
      sira.append(QStringLiteral("rapor:%1").arg(dialogs.questions.size()));
    }));
    QCOMPARE(sira, QStringList{QStringLiteral("rapor:0")});
    QCOMPARE(cari, QStringLiteral("BAYI01"));
    QCOMPARE(borc, 250.0);
    QCOMPARE(baslik(t.db(), no, QStringLiteral("muhasebe_onay")).toString(), QStringLiteral("H"));

    dialogs.answers = {true};
    // With aging off, no callback is needed; accepting sets E and onaylayan.
    QVERIFY(detay.MuhasebeOnayla(false, {}));
    QCOMPARE(dialogs.questions.last(), QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa "
                                                      "onaylanacak eminmisiniz..."));
    QCOMPARE(baslik(t.db(), no, QStringLiteral("muhasebe_onay")).toString(), QStringLiteral("E"));
    QCOMPARE(baslik(t.db(), no, QStringLiteral("onaylayan")).toString(), QStringLiteral("MERKEZ"));

    // An approved order is not asked about again.
    Siparis onayli = tekSatir(100, 50);
    onayli.muhasebeOnay = QStringLiteral("E");
    SiparisDetay ikinci(t.db(), dialogs, QStringLiteral("MERKEZ"), yaz(t.sahip(), onayli));
    QVERIFY(ikinci.Ac());
    const int sorular = int(dialogs.questions.size());
    // Returns false without a new question.
    QVERIFY(!ikinci.MuhasebeOnayla(false, {}));
    QCOMPARE(dialogs.questions.size(), sorular);
  }

  void siparisSilme() {
    TestVeritabani t;
    const qint64 no = yaz(t.sahip(), tekSatir(100, 50));
    ScriptedDialogs dialogs;
    SiparisDetay detay(t.db(), dialogs, QStringLiteral("MERKEZ"), no);
    QVERIFY(detay.Ac());
    // The first answer refuses, so the first call leaves the status unchanged.
    dialogs.answers = {false, true};
    QVERIFY(!detay.SiparisSil());
    QCOMPARE(baslik(t.db(), no, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));
    QVERIFY(detay.SiparisSil());
    QCOMPARE(dialogs.questions.last(), QStringLiteral("Sipariş Silinecek Eminmisiniz"));
    // Deletion marks the header S and stamps onaylayan and onay_tarih.
    QCOMPARE(baslik(t.db(), no, QStringLiteral("onaylanmis")).toString(), QStringLiteral("S"));
    QCOMPARE(baslik(t.db(), no, QStringLiteral("onaylayan")).toString(), QStringLiteral("MERKEZ"));
    QVERIFY(!baslik(t.db(), no, QStringLiteral("onay_tarih")).isNull());
    // A deleted order can no longer be posted.
    QVERIFY(!detay.AktarimKontrol());
    // The detail row stays; only the header's status changes.
    QCOMPARE(Statement(t.db(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparisdetay"))
                 .open()
                 .first()
                 .integer(QStringLiteral("n")),
             1);
  }

  void satirSilme() {
    TestVeritabani t;
    Siparis s = tekSatir(100, 50);
    s.satirlar.append(s.satirlar.first());
    s.satirlar.last().brut = 60;
    s.satirlar.last().alis = 59;
    const qint64 no = yaz(t.sahip(), s);
    const QVector<qint64> satirlar = satirAnahtarlari(t.db(), no);
    ScriptedDialogs dialogs;
    SiparisDetay detay(t.db(), dialogs, QStringLiteral("MERKEZ"), no);
    QVERIFY(detay.Ac());
    QCOMPARE(detay.puan(), QStringLiteral("A")); // (160 - 109) / 160 = 31.9 %

    // The first deletion is refused and the next two are accepted.
    dialogs.answers = {false, true, true};
    detay.SatirSil(satirlar.at(0));
    QCOMPARE(detay.satirlar().size(), 2);
    QCOMPARE(dialogs.questions.first(), QStringLiteral("Satır silinecek eminmisiniz..."));

    // Removes the 100/50 line and recomputes, leaving the 60/59 line alone.
    detay.SatirSil(satirlar.at(0));
    QCOMPARE(detay.satirlar().size(), 1);
    QCOMPARE(detay.baslik().brutToplam, 60.0);
    QCOMPARE(detay.puan(), QStringLiteral("G")); // 1 / 60 = 1.7 %

    // Deleting the last line brings every total to zero and leaves no grade.
    detay.SatirSil(satirlar.at(1));
    QVERIFY(detay.satirlar().isEmpty());
    for (const char *kolon : {"brut_toplam", "iskonto", "kdv", "genel_toplam", "genel_isk1t"})
      QCOMPARE(baslik(t.db(), no, QString::fromLatin1(kolon)).toDouble(), 0.0);
    QCOMPARE(detay.puan(), QString());
  }

  void miktarDegisikligi() {
    TestVeritabani t;
    const qint64 no = yaz(t.sahip(), tekSatir(100, 50));
    const qint64 satir = satirAnahtarlari(t.db(), no).first();
    ScriptedDialogs dialogs;
    SiparisDetay detay(t.db(), dialogs, QStringLiteral("MERKEZ"), no);
    QVERIFY(detay.Ac());
    // The update commits at once and leaves no transaction open.
    QVERIFY(detay.miktarGuncelle(satir, 4));
    QVERIFY(!t.db().inTransaction());
    // The lines are reloaded only here: 4 × 100 gives brut_toplam 400.
    detay.miktarDialoguKapandi();
    QCOMPARE(detay.satirlar().first().tutar.miktar, 4.0);
    QCOMPARE(baslik(t.db(), no, QStringLiteral("brut_toplam")).toDouble(), 400.0);
    QVERIFY(dialogs.messages.isEmpty());

    // A refused change is rolled back and reported; the line keeps its
    // quantity.
    t.hataEkle(QStringLiteral("BEFORE UPDATE OF miktar ON tb_siparisdetay"), QStringLiteral("NEW.miktar > 100"));
    QVERIFY(!detay.miktarGuncelle(satir, 500));
    QVERIFY(!t.db().inTransaction());
    // A refused update rolls back and reports one Dikkat message.
    QCOMPARE(dialogs.messages, (QList<QPair<QString, int>>{{QStringLiteral("İşlem Tamamlanamadı.."), int(Dikkat)}}));
    detay.miktarDialoguKapandi();
    QCOMPARE(detay.satirlar().first().tutar.miktar, 4.0);
  }

  void aktarimKontrolu() {
    TestVeritabani t;
    const qint64 no = yaz(t.sahip(), tekSatir(100, 50));
    ScriptedDialogs dialogs;
    SiparisDetay detay(t.db(), dialogs, QStringLiteral("MERKEZ"), no);
    QVERIFY(detay.Ac());
    // A new order with status H may be posted.
    QVERIFY(detay.AktarimKontrol());
    for (const char *durum : {"E", "X"}) {
      // The status changes behind the open object, and AktarimKontrol sees it without Ac being
      // called again.
      Statement(t.sahip(), QStringLiteral("UPDATE tb_siparis SET onaylanmis = :d WHERE siparis_no = :no"))
          .text(QStringLiteral("d"), QString::fromLatin1(durum))
          .integer(QStringLiteral("no"), no)
          .execute();
      QVERIFY(!detay.AktarimKontrol());
    }
  }
};

// No QApplication widgets are needed here.
QTEST_GUILESS_MAIN(SiparisDetayTest)
#include "SiparisDetayTest.moc"
