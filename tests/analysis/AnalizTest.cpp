#include "AnalizListeleri.h"
#include "Saat.h"
#include "SepetOrtami.h"
#include "Statement.h"

#include <QTest>

namespace {
// Movements around the fixed day 15 June 2026. Sales are written under the salesman of
// the movement; YOK sold last year and TEK to another customer, so wrong date or
// customer filters show in the sums.
struct Hareket {
  const char *stok, *tarih, *gc;
  double miktar, fiyat;
  const char *cari, *plasiyer;
};
const Hareket Hareketler[] = {
    {"ALTI", "2026-06-10", "G", 10, 60, "", ""},         {"TEK", "2026-06-01", "G", 5, 30, "", ""},
    {"ALTI", "2026-06-12", "C", 3, 90, "BAYI01", "P01"}, {"ALTI", "2026-05-20", "C", 2, 95, "BAYI01", "P02"},
    {"TEK", "2026-06-14", "C", 8, 45, "BAYI01", "P01"},  {"YOK", "2025-12-20", "C", 50, 18, "BAYI01", "P01"},
    {"TEK", "2026-03-01", "C", 1, 50, "M", "P01"},
};

struct Analiz {
  SepetOrtami o;
  Analiz() {
    Saat::sabitle(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    o.db().syncClock();
    int fis = 0;
    for (const Hareket &h : Hareketler)
      Statement(o.db(),
                QStringList{QStringLiteral("INSERT INTO TBLSTHAR (STHAR_FTIRSIP, FISNO, STOK_KODU, STHAR_TARIH,"),
                            QStringLiteral(" STHAR_GCKOD, STHAR_GCMIK, STHAR_NF, STHAR_CARIKOD, PLASIYER_KODU)"),
                            QStringLiteral("VALUES (3, :fis, :stok, :tarih, :gc, :miktar, :fiyat, :cari, :pls)")})
          .text(QStringLiteral("fis"), QString::number(++fis))
          .text(QStringLiteral("stok"), QLatin1String(h.stok))
          .date(QStringLiteral("tarih"), QDate::fromString(QLatin1String(h.tarih), Qt::ISODate))
          .text(QStringLiteral("gc"), QLatin1String(h.gc))
          .real(QStringLiteral("miktar"), h.miktar)
          .real(QStringLiteral("fiyat"), h.fiyat)
          .text(QStringLiteral("cari"), QLatin1String(h.cari))
          .text(QStringLiteral("pls"), QLatin1String(h.plasiyer))
          .execute();
  }
  ~Analiz() { Saat::sabitle(std::nullopt); }
};

QStringList kolon(const ResultSet &sonuc, const QString &ad) {
  QStringList liste;
  for (int i = 0; i < sonuc.size(); ++i)
    liste.append(sonuc.row(i).text(ad));
  return liste;
}

// "brand=amount" pairs, amounts to the cent.
QStringList markalar(const ResultSet &sonuc) {
  QStringList liste;
  for (int i = 0; i < sonuc.size(); ++i)
    liste.append(sonuc.row(i).text(QStringLiteral("marka")) + u'=' +
                 QString::number(sonuc.row(i).real(QStringLiteral("satis_tutari")), 'f', 2));
  return liste;
}
} // namespace

class AnalizTest : public QObject {
  Q_OBJECT

private slots:
  void stokListeleri() {
    Analiz a;
    using namespace AnalizListeleri;
    const QString cari = QStringLiteral("BAYI01");
    const ResultSet giren = BugunGiren(a.o.db(), cari, QDate(2026, 6, 5), QDate(2026, 6, 15));
    QCOMPARE(kolon(giren, QStringLiteral("stok_kodu")), QStringList{QStringLiteral("ALTI")});
    for (const char *ad :
         {"IMG", "stok_kodu", "stok_adi", "uretici_kodu", "stok_durum", "marka", "arac_marka", "LISTE_FIAT"})
      QVERIFY2(giren.first().has(QLatin1String(ad)), ad);
    QCOMPARE(giren.first().real(QStringLiteral("LISTE_FIAT")), 100.0);
    QCOMPARE(kolon(BugunGiren(a.o.db(), cari, QDate(2026, 6, 1), QDate(2026, 6, 10)), QStringLiteral("stok_kodu")),
             (QStringList{QStringLiteral("ALTI"), QStringLiteral("TEK")}));

    // The last 90 days only, the largest quantity first.
    QCOMPARE(kolon(CokSatan(a.o.db(), cari), QStringLiteral("stok_kodu")),
             (QStringList{QStringLiteral("TEK"), QStringLiteral("ALTI")}));
    // On stock and not moved for 30 days.
    QCOMPARE(kolon(HareketsizStok(a.o.db(), cari, 30), QStringLiteral("stok_kodu")),
             QStringList{QStringLiteral("SIFIR")});

    Statement(a.o.db(), QStringLiteral("UPDATE tb_stoksabit SET satis_fiat1 = 110 WHERE stok_kodu = 'ALTI'")).execute();
    Statement(a.o.db(),
              QStringLiteral("UPDATE tb_stoksabit SET satis_fiat1 = 50, stok_adi = 'X' WHERE stok_kodu = 'TEK'"))
        .execute();
    QCOMPARE(kolon(FiyatiDegisen(a.o.db(), cari, 10), QStringLiteral("stok_kodu")),
             QStringList{QStringLiteral("ALTI")});
  }

  void bugunGirenOnGunSiniri_data() {
    QTest::addColumn<QDate>("son");
    QTest::addColumn<bool>("uygun");
    QTest::newRow("10 gün") << QDate(2026, 6, 11) << true;
    QTest::newRow("11 gün") << QDate(2026, 6, 12) << false;
    QTest::newRow("ters") << QDate(2026, 5, 1) << true;
  }
  void bugunGirenOnGunSiniri() {
    QFETCH(QDate, son);
    QFETCH(bool, uygun);
    ScriptedDialogs d;
    QCOMPARE(AnalizListeleri::BugunGirenAraligiUygun(QDate(2026, 6, 1), son, d), uygun);
    QCOMPARE(d.messages.size(), uygun ? 0 : 1);
    if (!uygun)
      QCOMPARE(d.messages.first(),
               qMakePair(QStringLiteral("En Fazla 10 Gün aralık sorgulayabilirsiniz..."), int(Dikkat)));
  }

  void kritikStok() {
    Analiz a;
    Statement(a.o.db(),
              QStringLiteral("UPDATE tb_stoksabit SET asgari_stok = 5, azami_stok = 20 WHERE stok_kodu = 'TEK'"))
        .execute();
    Statement(a.o.db(), QStringLiteral("UPDATE tb_stoksabit SET asgari_stok = 10 WHERE stok_kodu = 'ALTI'")).execute();
    Statement(a.o.db(),
              QStringList{QStringLiteral("INSERT INTO TBLSIPATRA (STHAR_FTIRSIP, FISNO, STOK_KODU, STHAR_GCMIK,"),
                          QStringLiteral(" FIRMA_DOVTUT, STHAR_HTUR) VALUES ('6', 'S1', 'TEK', 4, 1, 'H'),"),
                          QStringLiteral(" ('6', 'S2', 'TEK', 9, 0, 'K'), ('7', 'T1', 'TEK', 10, 0, 'H')")})
        .execute();
    const ResultSet sonuc = AnalizListeleri::KritikStok(a.o.db());
    QCOMPARE(sonuc.size(), 1);
    const Row r = sonuc.first();
    QCOMPARE(r.text(QStringLiteral("STOK_KODU")), QStringLiteral("TEK"));
    const QList<std::pair<const char *, double>> beklenen{{"GIRIS_MIK", 5},       {"CIKIS_MIK", 9},
                                                          {"STOK_BAKIYE", 3},     {"asgari_stok", 5},
                                                          {"AZAMI_STOK", 20},     {"STOK_MUSSIPMIK", 3},
                                                          {"stok_satsipmik", 10}, {"SATIS_FIAT1", 50}};
    for (const auto &[ad, deger] : beklenen)
      QVERIFY2(r.real(QLatin1String(ad)) == deger, ad);
  }

  // This year's sales only, to the customer / by the salesman, brand by brand.
  void markaAnalizleri() {
    Analiz a;
    using namespace AnalizListeleri;
    QCOMPARE(markalar(CariMarkaAnaliz(a.o.db(), QStringLiteral("BAYI01"))),
             (QStringList{QStringLiteral("KVB=460.00"), QStringLiteral("FILTRON=360.00")}));
    const ResultSet detay = CariMarkaAnalizDetay(a.o.db(), QStringLiteral("BAYI01"));
    QCOMPARE(kolon(detay, QStringLiteral("STOK_KODU")), (QStringList{QStringLiteral("TEK"), QStringLiteral("ALTI")}));
    QCOMPARE(kolon(detay, QStringLiteral("MARKA")), (QStringList{QStringLiteral("FILTRON"), QStringLiteral("KVB")}));
    QCOMPARE(kolon(detay, QStringLiteral("MIKTAR")), (QStringList{QStringLiteral("8"), QStringLiteral("5")}));

    QCOMPARE(markalar(PlsMarkaAnaliz(a.o.db(), QStringLiteral("P01"), 1, 12)),
             (QStringList{QStringLiteral("FILTRON=410.00"), QStringLiteral("KVB=270.00")}));
    QCOMPARE(markalar(PlsMarkaAnaliz(a.o.db(), QStringLiteral("P01"), 6, 6)),
             (QStringList{QStringLiteral("FILTRON=360.00"), QStringLiteral("KVB=270.00")}));
    // No restriction: every salesman.
    QCOMPARE(markalar(PlsMarkaAnaliz(a.o.db(), QString(), 1, 12)),
             (QStringList{QStringLiteral("KVB=460.00"), QStringLiteral("FILTRON=410.00")}));
  }
};

QTEST_GUILESS_MAIN(AnalizTest)
#include "AnalizTest.moc"
