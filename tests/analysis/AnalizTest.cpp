/*
 * QtTest suite for the AnalizListeleri queries, run without a GUI. Each test builds a SepetOrtami
 * database; values the tests do not insert here, such as brands, customer names, list prices and
 * the SIFIR stock, come from that setup. The Analiz helper also pins the clock at 10:00 on 15 June
 * 2026 and writes the Hareketler movements, and its destructor releases the clock. Tests add their
 * own rows with Statement, then compare columns read in result order through kolon and markalar.
 */
#include "analysis/AnalizListeleri.h"
#include "basket/SepetOrtami.h"
#include "core/Saat.h"
#include "db/Statement.h"

#include <QTest>

namespace {
// Movements around the fixed day 15 June 2026. Sales are written under the salesman of
// the movement; YOK sold last year and TEK to another customer, so wrong date or
// customer filters show in the sums.
struct Hareket {
  // gc is "G" for the movements the entry lists count and "C" for sales; the incoming rows carry
  // no customer or salesman.
  const char *stok, *tarih, *gc;
  double miktar, fiyat;
  const char *cari, *plasiyer;
};
// BAYI01's 2026 sales are ALTI 3×90=270 (P01), ALTI 2×95=190 (P02) and TEK 8×45=360 (P01). TEK
// 1×50 to M on 1 March and YOK's 50×18 in 2025 are the rows the customer and date filters must
// drop. ALTI's "G" row of 13 June, which has a customer and a salesman, is the one the premium
// list shows as a return.
const Hareket Hareketler[] = {
    {"ALTI", "2026-06-10", "G", 10, 60, "", ""},         {"TEK", "2026-06-01", "G", 5, 30, "", ""},
    {"ALTI", "2026-06-12", "C", 3, 90, "BAYI01", "P01"}, {"ALTI", "2026-05-20", "C", 2, 95, "BAYI01", "P02"},
    {"TEK", "2026-06-14", "C", 8, 45, "BAYI01", "P01"},  {"YOK", "2025-12-20", "C", 50, 18, "BAYI01", "P01"},
    {"TEK", "2026-03-01", "C", 1, 50, "M", "P01"},       {"ALTI", "2026-06-13", "G", 1, 90, "BAYI01", "P01"},
};

struct Analiz {
  SepetOrtami o;
  Analiz() {
    // The fixed 10:00 on 15 June keeps "today", the last 90 days, this year and the two-minute
    // session window the same on every run; syncClock is called on the connection right after.
    Saat::sabitle(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    o.db().syncClock();
    int fis = 0;
    // Movements get FISNO 1 to 8 in array order, all with STHAR_FTIRSIP 3.
    for (const Hareket &h : Hareketler)
      Statement(o.veritabani().sahip(),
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
  // Releases the pinned clock so tests that don't use Analiz see the real time.
  ~Analiz() { Saat::sabitle(std::nullopt); }
};

// Reads one column as text from every row in result order, so a comparison checks both which rows
// come back and their order.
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
    // From 5 to 15 June only ALTI has entries (10 and 13 June); TEK's entry on 1 June falls
    // outside the range.
    const ResultSet giren = BugunGiren(a.o.db(), cari, QDate(2026, 6, 5), QDate(2026, 6, 15));
    QCOMPARE(kolon(giren, QStringLiteral("stok_kodu")), QStringList{QStringLiteral("ALTI")});
    for (const char *ad :
         {"IMG", "stok_kodu", "stok_adi", "uretici_kodu", "stok_durum", "marka", "arac_marka", "LISTE_FIAT"})
      QVERIFY2(giren.first().has(QLatin1String(ad)), ad);
    // The list price of 100 is not inserted here; it comes from the stock data of SepetOrtami.
    QCOMPARE(giren.first().real(QStringLiteral("LISTE_FIAT")), 100.0);
    // From 1 to 10 June both ends count: TEK's entry of 1 June and ALTI's of 10 June.
    QCOMPARE(kolon(BugunGiren(a.o.db(), cari, QDate(2026, 6, 1), QDate(2026, 6, 10)), QStringLiteral("stok_kodu")),
             (QStringList{QStringLiteral("ALTI"), QStringLiteral("TEK")}));

    // The last 90 days only, the largest quantity first.
    QCOMPARE(kolon(CokSatan(a.o.db(), cari), QStringLiteral("stok_kodu")),
             (QStringList{QStringLiteral("TEK"), QStringLiteral("ALTI")}));
    // On stock and not moved for 30 days.
    QCOMPARE(kolon(HareketsizStok(a.o.db(), cari, 30), QStringLiteral("stok_kodu")),
             QStringList{QStringLiteral("SIFIR")});

    // ALTI's price goes from 100 to 110; TEK gets price 50 and the name X, yet FiyatiDegisen over
    // 10 days lists only ALTI.
    Statement(a.o.veritabani().sahip(),
              QStringLiteral("UPDATE tb_stoksabit SET satis_fiat1 = 110 WHERE stok_kodu = 'ALTI'"))
        .execute();
    Statement(a.o.veritabani().sahip(),
              QStringLiteral("UPDATE tb_stoksabit SET satis_fiat1 = 50, stok_adi = 'X' WHERE stok_kodu = 'TEK'"))
        .execute();
    QCOMPARE(kolon(FiyatiDegisen(a.o.db(), cari, 10), QStringLiteral("stok_kodu")),
             QStringList{QStringLiteral("ALTI")});
  }

  void bugunGirenOnGunSiniri_data() {
    QTest::addColumn<QDate>("son");
    QTest::addColumn<bool>("uygun");
    // 1 to 11 June is 10 days and passes; 1 to 12 June is 11 days and is refused with one Dikkat
    // message; a range ending before it starts passes.
    QTest::newRow("10 gün") << QDate(2026, 6, 11) << true;
    QTest::newRow("11 gün") << QDate(2026, 6, 12) << false;
    QTest::newRow("ters") << QDate(2026, 5, 1) << true;
  }
  void bugunGirenOnGunSiniri() {
    QFETCH(QDate, son);
    QFETCH(bool, uygun);
    // ScriptedDialogs records the messages instead of showing them, so the test can check their
    // text and kind.
    ScriptedDialogs d;
    QCOMPARE(AnalizListeleri::BugunGirenAraligiUygun(QDate(2026, 6, 1), son, d), uygun);
    QCOMPARE(d.messages.size(), uygun ? 0 : 1);
    if (!uygun)
      QCOMPARE(d.messages.first(),
               qMakePair(QStringLiteral("En Fazla 10 Gün aralık sorgulayabilirsiniz..."), int(Dikkat)));
  }

  void kritikStok() {
    Analiz a;
    // TEK gets minimum 5 and maximum 20, ALTI minimum 10; only TEK comes back.
    Statement(a.o.veritabani().sahip(),
              QStringLiteral("UPDATE tb_stoksabit SET asgari_stok = 5, azami_stok = 20 WHERE stok_kodu = 'TEK'"))
        .execute();
    Statement(a.o.veritabani().sahip(),
              QStringLiteral("UPDATE tb_stoksabit SET asgari_stok = 10 WHERE stok_kodu = 'ALTI'"))
        .execute();
    // Three order lines for TEK, two with STHAR_FTIRSIP '6' and one with '7'; the expected order
    // quantities below are computed over these.
    Statement(a.o.veritabani().sahip(),
              QStringList{QStringLiteral("INSERT INTO TBLSIPATRA (STHAR_FTIRSIP, FISNO, STOK_KODU, STHAR_GCMIK,"),
                          QStringLiteral(" FIRMA_DOVTUT, STHAR_HTUR) VALUES ('6', 'S1', 'TEK', 4, 1, 'H'),"),
                          QStringLiteral(" ('6', 'S2', 'TEK', 9, 0, 'K'), ('7', 'T1', 'TEK', 10, 0, 'H')")})
        .execute();
    const ResultSet sonuc = AnalizListeleri::KritikStok(a.o.db());
    QCOMPARE(sonuc.size(), 1);
    const Row r = sonuc.first();
    QCOMPARE(r.text(QStringLiteral("STOK_KODU")), QStringLiteral("TEK"));
    // GIRIS_MIK 5 is TEK's one entry and CIKIS_MIK 9 its sales of 8 and 1; the other figures come
    // from the stock data and the order lines just inserted.
    const QList<std::pair<const char *, double>> beklenen{{"GIRIS_MIK", 5},       {"CIKIS_MIK", 9},
                                                          {"STOK_BAKIYE", 3},     {"asgari_stok", 5},
                                                          {"AZAMI_STOK", 20},     {"STOK_MUSSIPMIK", 3},
                                                          {"stok_satsipmik", 10}, {"SATIS_FIAT1", 50}};
    // The field name is the failure message, so a mismatch says which field it was.
    for (const auto &[ad, deger] : beklenen)
      QVERIFY2(r.real(QLatin1String(ad)) == deger, ad);
  }

  // This year's sales only, to the customer / by the salesman, brand by brand.
  void markaAnalizleri() {
    Analiz a;
    using namespace AnalizListeleri;
    // KVB 460 is ALTI's 270+190 to BAYI01 and FILTRON 360 is TEK's 8×45, the larger total first.
    QCOMPARE(markalar(CariMarkaAnaliz(a.o.db(), QStringLiteral("BAYI01"))),
             (QStringList{QStringLiteral("KVB=460.00"), QStringLiteral("FILTRON=360.00")}));
    const ResultSet detay = CariMarkaAnalizDetay(a.o.db(), QStringLiteral("BAYI01"));
    QCOMPARE(kolon(detay, QStringLiteral("STOK_KODU")), (QStringList{QStringLiteral("TEK"), QStringLiteral("ALTI")}));
    QCOMPARE(kolon(detay, QStringLiteral("MARKA")), (QStringList{QStringLiteral("FILTRON"), QStringLiteral("KVB")}));
    // Quantities are summed per stock: ALTI 3+2=5, TEK 8.
    QCOMPARE(kolon(detay, QStringLiteral("MIKTAR")), (QStringList{QStringLiteral("8"), QStringLiteral("5")}));

    // For P01 over the whole year, FILTRON is 360 plus TEK's 50 to M in March, giving 410. KVB is
    // only ALTI's 270, since the 190 was under P02. June alone drops the March 50.
    QCOMPARE(markalar(PlsMarkaAnaliz(a.o.db(), QStringLiteral("P01"), 1, 12)),
             (QStringList{QStringLiteral("FILTRON=410.00"), QStringLiteral("KVB=270.00")}));
    QCOMPARE(markalar(PlsMarkaAnaliz(a.o.db(), QStringLiteral("P01"), 6, 6)),
             (QStringList{QStringLiteral("FILTRON=360.00"), QStringLiteral("KVB=270.00")}));
    // No restriction: every salesman.
    QCOMPARE(markalar(PlsMarkaAnaliz(a.o.db(), QString(), 1, 12)),
             (QStringList{QStringLiteral("KVB=460.00"), QStringLiteral("FILTRON=410.00")}));
  }

  // Orders of the salesman's customers in the range, deleted ones left out, with their lines.
  void siparisAnalizi() {
    Analiz a;
    // Puts BAYI01 under P01 and gives it the province BURSA, which comes back as KOD1.
    Statement(a.o.veritabani().sahip(),
              QStringLiteral("UPDATE tb_carisabit SET plasiyer_kodu = 'P01', il = 'BURSA' WHERE cari_kod = 'BAYI01'"))
        .execute();
    // Order 1 is in range; order 2 is in range with 'S' and is the one left out as deleted; order
    // 3 belongs to M; order 4 is dated May.
    for (const char *satir : {"(1, 'BAYI01', '2026-06-10', 'H', 216)", "(2, 'BAYI01', '2026-06-12', 'S', 50)",
                              "(3, 'M', '2026-06-11', 'E', 70)", "(4, 'BAYI01', '2026-05-01', 'E', 10)"})
      Statement(a.o.veritabani().sahip(),
                QStringLiteral("INSERT INTO tb_siparis (siparis_no, cari_kodu, tarih, onaylanmis, genel_toplam) "
                               "VALUES ") +
                    QLatin1String(satir))
          .execute();
    // Order 1 has ALTI 2 at 90 and TEK 1 at 50 with 20 % VAT; order 4's line falls outside the
    // range with its order.
    for (const char *satir : {"(1, 'ALTI', 2, 90, 90, 20)", "(1, 'TEK', 1, 50, 50, 20)", "(4, 'ALTI', 9, 90, 90, 20)"})
      Statement(a.o.veritabani().sahip(),
                QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, brutfiyat, netfiyat, "
                               "kdv_orani) VALUES ") +
                    QLatin1String(satir))
          .execute();
    using namespace AnalizListeleri;
    const QDate ilk(2026, 6, 1), son(2026, 6, 15);
    const ResultSet p01 = SiparisAnaliz(a.o.db(), QStringLiteral("P01"), ilk, son);
    QCOMPARE(kolon(p01, QStringLiteral("siparis_no")), QStringList{QStringLiteral("1")});
    QCOMPARE(p01.first().text(QStringLiteral("KOD1")), QStringLiteral("BURSA"));
    QCOMPARE(p01.first().real(QStringLiteral("genel_toplam")), 216.0);
    // Without a salesman, M's order 3 of 11 June also comes back, ahead of order 1 of 10 June.
    QCOMPARE(kolon(SiparisAnaliz(a.o.db(), QString(), ilk, son), QStringLiteral("siparis_no")),
             (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    const ResultSet detay = SiparisAnalizDetay(a.o.db(), QStringLiteral("P01"), ilk, son);
    QCOMPARE(kolon(detay, QStringLiteral("stok_kodu")), (QStringList{QStringLiteral("ALTI"), QStringLiteral("TEK")}));
    QCOMPARE(detay.first().real(QStringLiteral("net_fiat")), 90.0);
    // nettutar is 2×90=180 and kdvnettutar is 180×1.20=216.
    QCOMPARE(detay.first().real(QStringLiteral("nettutar")), 180.0);
    QCOMPARE(detay.first().real(QStringLiteral("kdvnettutar")), 216.0);
  }

  // 2 % of each sales document under the salesman's code, a return taking it back.
  void plasiyerPrimi() {
    Analiz a;
    const ResultSet prim =
        AnalizListeleri::PlasiyerPrim(a.o.db(), QStringLiteral("P01"), QDate(2026, 6, 1), QDate(2026, 6, 30));
    QStringList satirlar;
    for (int i = 0; i < prim.size(); ++i) {
      const Row r = prim.row(i);
      satirlar.append(QStringList{r.text(QStringLiteral("TIPI")), r.text(QStringLiteral("CARI_ISIM")),
                                  QString::number(r.real(QStringLiteral("TUTAR")), 'f', 2),
                                  QString::number(r.real(QStringLiteral("PRIM")), 'f', 2)}
                          .join(u'|'));
    }
    // At 2 %: 270 gives 5.40, the return of 90 gives -1.80 and 360 gives 7.20, in date order 12,
    // 13 and 14 June.
    QCOMPARE(satirlar, (QStringList{QStringLiteral("SATIŞ|Yıldız Oto|270.00|5.40"),
                                    QStringLiteral("İADE|Yıldız Oto|-90.00|-1.80"),
                                    QStringLiteral("SATIŞ|Yıldız Oto|360.00|7.20")}));
    // For all of 2026 and every salesman there are 5 documents: June's three plus ALTI 2×95 under
    // P02 in May and TEK 1×50 to M in March; YOK's 2025 sale is outside the year.
    QCOMPARE(AnalizListeleri::PlasiyerPrim(a.o.db(), QString(), QDate(2026, 1, 1), QDate(2026, 12, 31)).size(), 5);
  }

  // Open order lines split by whether their part is on stock.
  void sevkListeleri() {
    // A plain SepetOrtami: no movements and no pinned clock.
    SepetOrtami o;
    // ALTI has 6 ordered with 1 in FIRMA_DOVTUT, so KALANMIK is 5; TEK has 4 and YOK has 2; YOL's
    // line carries 'K'; the '7' line holds 10 of YOK.
    Statement(o.veritabani().sahip(),
              QStringList{QStringLiteral("INSERT INTO TBLSIPATRA (STHAR_FTIRSIP, FISNO, STRA_SIPKONT, STOK_KODU,"),
                          QStringLiteral(" STHAR_GCMIK, FIRMA_DOVTUT, STHAR_HTUR, STHAR_BF, STHAR_NF, STHAR_ACIKLAMA)"),
                          QStringLiteral(" VALUES ('6', 'S1', 1, 'ALTI', 6, 1, 'H', 90, 90, 'BAYI01'),"),
                          QStringLiteral(" ('6', 'S1', 2, 'TEK', 4, 0, 'H', 45, 45, 'BAYI01'),"),
                          QStringLiteral(" ('6', 'S1', 3, 'YOK', 2, 0, 'H', 18, 18, 'BAYI01'),"),
                          QStringLiteral(" ('6', 'S2', 1, 'YOL', 5, 0, 'K', 30, 30, 'BAYI01'),"),
                          QStringLiteral(" ('7', 'T1', 1, 'YOK', 10, 0, 'H', 12, 12, '')")})
        .execute();
    const ResultSet hazir = AnalizListeleri::SevkeHazir(o.db());
    QCOMPARE(kolon(hazir, QStringLiteral("stok_kodu")), (QStringList{QStringLiteral("ALTI"), QStringLiteral("TEK")}));
    QCOMPARE(kolon(hazir, QStringLiteral("durumu")), (QStringList{QStringLiteral("TAMAMI"), QStringLiteral("KISMİ")}));
    QCOMPARE(kolon(hazir, QStringLiteral("KALANMIK")), (QStringList{QStringLiteral("5"), QStringLiteral("4")}));
    // kalantutar is the 5 left × net price 90 = 450.
    QCOMPARE(hazir.first().real(QStringLiteral("kalantutar")), 450.0);
    QCOMPARE(hazir.first().text(QStringLiteral("cari_isim")), QStringLiteral("Yıldız Oto"));
    // YOK is the only line that cannot be sent; its stok_satsipmik of 10 is the '7' line's
    // quantity. YOL shows in neither list.
    const ResultSet edilemeyen = AnalizListeleri::SevkEdilemeyen(o.db());
    QCOMPARE(kolon(edilemeyen, QStringLiteral("stok_kodu")), QStringList{QStringLiteral("YOK")});
    QCOMPARE(edilemeyen.first().real(QStringLiteral("stok_satsipmik")), 10.0);
  }

  // Returns and collections by kind as a share of the sales invoices of the months.
  void tahsilatAnalizi() {
    Analiz a;
    // Putting BAYI01 under P01 makes its account movements count for P01.
    Statement(a.o.veritabani().sahip(),
              QStringLiteral("UPDATE tb_carisabit SET plasiyer_kodu = 'P01' WHERE cari_kod = 'BAYI01'"))
        .execute();
    // BAYI01's June has sales 'B' 1000, 'D' 200, 'H' 300 and 'C' 50; 'G' 100 is in February; the
    // 2025 9999 falls outside the year; M's rows count only without a salesman.
    for (const char *satir : {"('BAYI01', '2026-06-01', 'B', 1000, 0)", "('BAYI01', '2026-06-05', 'D', 0, 200)",
                              "('BAYI01', '2026-06-06', 'H', 0, 300)", "('BAYI01', '2026-06-07', 'C', 0, 50)",
                              "('BAYI01', '2026-02-01', 'G', 0, 100)", "('BAYI01', '2025-06-01', 'B', 9999, 0)",
                              "('M', '2026-06-02', 'B', 500, 0)", "('M', '2026-06-03', 'D', 0, 500)"})
      Statement(a.o.veritabani().sahip(),
                QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, HAREKET_TURU, BORC, ALACAK) VALUES ") +
                    QLatin1String(satir))
          .execute();
    // Returns "ISLEM=MIKTAR" pairs with MIKTAR as a percentage to the cent, in the order
    // OdemeTurleriniYaz gives.
    const auto oranlar = [&](const QString &pls, int ilk, int son) {
      const ResultSet r = AnalizListeleri::OdemeTurleriniYaz(AnalizListeleri::PlsOdemeAnalizi(a.o.db(), pls, ilk, son));
      QStringList liste;
      for (int i = 0; i < r.size(); ++i)
        liste.append(r.row(i).text(QStringLiteral("ISLEM")) + u'=' +
                     QString::number(r.row(i).real(QStringLiteral("MIKTAR")), 'f', 2));
      return liste;
    };
    // June for P01 against sales of 1000: 50 is 5, 200 is 20 and 300 is 30.
    QCOMPARE(oranlar(QStringLiteral("P01"), 6, 6),
             (QStringList{QStringLiteral("İADE=5.00"), QStringLiteral("ÇEK TAHSİLATI=0.00"),
                          QStringLiteral("SENET TAHSİLATI=0.00"), QStringLiteral("NAKİT TAHSİLAT=20.00"),
                          QStringLiteral("HAVALE TAHSİLATI=30.00"), QStringLiteral("K.KARTI TAHSİLATI=0.00")}));
    // Over the whole year for P01, February's 'G' 100 against 1000 is 10.
    QCOMPARE(oranlar(QStringLiteral("P01"), 1, 12).at(1), QStringLiteral("ÇEK TAHSİLATI=10.00"));
    // Without a salesman, M's rows join: (200+500)/(1000+500) = 46.67.
    QCOMPARE(oranlar(QString(), 6, 6).at(3), QStringLiteral("NAKİT TAHSİLAT=46.67"));
    // March and April have no sales invoices, and the share comes out as 0.
    QCOMPARE(oranlar(QStringLiteral("P01"), 3, 4).at(0), QStringLiteral("İADE=0.00"));
  }

  // Sessions whose keep-alive is under two minutes old, of the salesman's customers, on
  // this installation's brand.
  void onlineMusteri() {
    Analiz a;
    Statement(a.o.veritabani().sahip(),
              QStringLiteral("UPDATE tb_carisabit SET plasiyer_kodu = 'P01' WHERE cari_kod = 'BAYI01'"))
        .execute();
    const QDate gun(2026, 6, 15);
    // Inserts a session on 15 June with the given start and last keep-alive times.
    const auto oturum = [&](const char *cari, const char *firma, QTime baslangic, QTime ping) {
      Statement(a.o.veritabani().sahip(),
                QStringLiteral("INSERT INTO TB_OTURUM (CARI_KOD, FIRMA, UIP, UTERM, UVERSIYON, UTIME, SONPING) "
                               "VALUES (:cari, :firma, '10.0.0.5', 2, '1.0.0.1', :bas, :ping)"))
          .text(QStringLiteral("cari"), QLatin1String(cari))
          .text(QStringLiteral("firma"), QLatin1String(firma))
          .dateTime(QStringLiteral("bas"), QDateTime(gun, baslangic))
          .dateTime(QStringLiteral("ping"), QDateTime(gun, ping))
          .execute();
    };
    // BAYI01 on Torvak pinged one minute before 10:00; the same customer also has a session on
    // another brand; M pinged three minutes before.
    oturum("BAYI01", "Torvak", QTime(9, 0), QTime(9, 59));
    oturum("BAYI01", "Baska", QTime(9, 0), QTime(9, 59));
    oturum("M", "Torvak", QTime(8, 0), QTime(9, 57));
    // Searches at 8:00 and 9:30; only one of them, expected to be 9:30, is counted in
    // SORGU_SAYISI.
    for (const QTime saat : {QTime(8, 0), QTime(9, 30)})
      Statement(a.o.veritabani().sahip(),
                QStringLiteral("INSERT INTO TB_ARAMA (KULLID, TERMINALNO, TARIH) VALUES ('BAYI01', 2, :t)"))
          .dateTime(QStringLiteral("t"), QDateTime(gun, saat))
          .execute();
    const ResultSet online = AnalizListeleri::OnlineMusteri(a.o.db(), QStringLiteral("P01"), QStringLiteral("Torvak"));
    QCOMPARE(online.size(), 1);
    const Row r = online.first();
    QCOMPARE(r.text(QStringLiteral("cari_isim")), QStringLiteral("Yıldız Oto"));
    QCOMPARE(r.integer(QStringLiteral("SORGU_SAYISI")), 1);
    // AKTIF_SURE 59 is the minutes from 9:00 to the last ping at 9:59; PERIOD "01:00" matches the
    // hour from 9:00 to the pinned 10:00.
    QCOMPARE(r.integer(QStringLiteral("AKTIF_SURE")), 59);
    QCOMPARE(r.text(QStringLiteral("PERIOD")), QStringLiteral("01:00"));
    // With neither salesman nor brand, 2 of the 3 sessions come back; M's 9:57 ping is three
    // minutes old at 10:00.
    QCOMPARE(AnalizListeleri::OnlineMusteri(a.o.db(), QString(), QString()).size(), 2);
  }
};

QTEST_GUILESS_MAIN(AnalizTest)
#include "AnalizTest.moc"
