/*
 * Runs the money table through the database engine in a fresh TestVeritabani per slot. Each case's
 * line goes through af_SatirTutari and af_KdvTutari as a single parameterized SELECT. Separately,
 * all cases are loaded as one customer's basket, ap_Sepet is run, and an order is placed with
 * ap_SiparisKaydet. The basket and order totals are held to belgeToplami computed in C++ over the
 * same table, and every comparison is two-decimal text.
 */
#include "db/Statement.h"
#include "rules/KuralVakalari.h"
#include "rules/Para.h"
#include "support/TestVeritabani.h"

#include <QTest>

// The money rule on the engines' side: the functions the basket's views and the order
// lists price their lines with (on the embedded engine the program's own rule, on the
// server the same rule in its numeric arithmetic), and the totals the basket procedure
// and the order placement give. Each must agree with the program's rule to the kuruş for
// every case of the rule's table.
class ParaSunucuTest : public QObject {
  Q_OBJECT

  static QString metin(double tl) { return QString::number(tl, 'f', 2); }
  // Goes through tl() so Kurus values and doubles pass through the same formatting.
  static QString metin(Kurus k) { return metin(k.tl()); }

  // Wraps the expression in a SELECT and binds the values as p0, p1, … in vector order, so the
  // placeholders in the expression must use those names. The result is read from the first row's
  // deger column.
  static double deger(Connection &db, const QString &ifade, const QVector<double> &degerler) {
    Statement s(db, QStringLiteral("SELECT %1 AS deger").arg(ifade));
    for (int i = 0; i < degerler.size(); ++i)
      s.real(QStringLiteral("p%1").arg(i), degerler.at(i));
    return s.open().first().real(QStringLiteral("deger"));
  }

  // Built once on first use. The eleven placeholders are quantity, price, six line discounts and
  // three general discounts, in the order the satir lambda below fills them.
  static const QString &satirIfadesi() {
    static const QString ifade =
        QStringLiteral("dbo.af_SatirTutari(:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10)");
    return ifade;
  }

  // A basket of one line per case of the table: each part of a brand of its own, the
  // customer's discounts for that brand the case's line discounts.
  static void sepet(Connection &db) {
    // One customer holds every line, so ap_Sepet run for PARA sees the whole table.
    Statement(db, QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('PARA', 'Para Oto')"))
        .execute();
    int no = 0;
    for (const ParaVakasi &v : ParaVakalari) {
      // Codes run PR1, PR2, … because of the pre-increment. Each code is also the part's name and
      // brand, so the brand-keyed discount row below applies to that part alone.
      const QString kod = QStringLiteral("PR%1").arg(++no);
      Statement(db, QStringLiteral("INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, satis_fiat1, kdv_orani, "
                                   "stok_durum) VALUES (:kod, :kod, :kod, :fiyat, :kdv, '1VAR')"))
          .text(QStringLiteral("kod"), kod)
          .real(QStringLiteral("fiyat"), v.fiyat)
          .real(QStringLiteral("kdv"), v.kdvOrani)
          .execute();
      // The six line discounts are bound from iskonto[0] to iskonto[5] as i1 to i6.
      Statement iskonto(db, QStringLiteral("INSERT INTO TB_CARIISKONTO (CARI_KOD, MARKA, ORAN1, ORAN2, ORAN3, ORAN4, "
                                           "ORAN5, ORAN6) VALUES ('PARA', :kod, :i1, :i2, :i3, :i4, :i5, :i6)"));
      iskonto.text(QStringLiteral("kod"), kod);
      for (int i = 0; i < 6; ++i)
        iskonto.real(QStringLiteral("i%1").arg(i + 1), v.iskonto[size_t(i)]);
      iskonto.execute();
      // terminal_no 1 and plasiyermi 'H' with an empty plasiyer_kodu match the parameters ap_Sepet
      // and ap_SiparisKaydet are called with below.
      Statement(db, QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                   "terminal_no, kayit_id, sp_onay) VALUES ('PARA', :kod, :miktar, 'H', '', 1, "
                                   "'PARA', 1)"))
          .text(QStringLiteral("kod"), kod)
          .real(QStringLiteral("miktar"), v.miktar)
          .execute();
    }
  }

  // Builds the expected totals in C++ from the same cases, calling belgeToplami without general
  // discounts because the basket sets none.
  static BelgeToplami beklenen() {
    QVector<TutarSatiri> satirlar;
    for (const ParaVakasi &v : ParaVakalari)
      satirlar.append({v.miktar, v.fiyat, v.iskonto, v.kdvOrani});
    return belgeToplami(satirlar);
  }

private slots:
  // Each row carries only the case's index, and the slot reads the case back from the table.
  void satirFonksiyonlari_data() {
    QTest::addColumn<int>("vaka");
    for (int i = 0; i < ParaVakalari.size(); ++i)
      QTest::newRow(ParaVakalari.at(i).vaka) << i;
  }
  void satirFonksiyonlari() {
    QFETCH(int, vaka);
    const ParaVakasi &v = ParaVakalari.at(vaka);
    TestVeritabani t;
    // Zeroing discounts selects which figure is produced: none applied gives brut, line discounts
    // give satirNet, and all nine give net. VAT is then taken from the table's rounded net, e.g.
    // 85.50 at 20 % gives 17.10.
    const auto satir = [&](bool iskontolu, bool genel) {
      QVector<double> d{v.miktar, v.fiyat};
      for (double i : v.iskonto)
        d << (iskontolu ? i : 0);
      for (double g : v.genel)
        d << (genel ? g : 0);
      return deger(t.db(), satirIfadesi(), d);
    };
    QCOMPARE(metin(satir(false, false)), metin(v.brut));
    QCOMPARE(metin(satir(true, false)), metin(v.satirNet));
    QCOMPARE(metin(satir(true, true)), metin(v.net));
    QCOMPARE(metin(deger(t.db(), QStringLiteral("dbo.af_KdvTutari(:p0, :p1)"), {v.net, v.kdvOrani})), metin(v.kdv));
  }

  // Only the af_SatirTutari column is checked: a NULL quantity must come back as NULL rather than
  // as zero.
  void bosDegerBosKalir() {
    TestVeritabani t;
    QVERIFY(Statement(t.db(), QStringLiteral("SELECT dbo.af_SatirTutari(NULL, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0) AS d, "
                                             "dbo.af_KdvTutari(10, NULL) AS k"))
                .open()
                .first()
                .value(QStringLiteral("d"))
                .isNull());
  }

  // The basket procedure's totals over the ticked lines, and the order placed from them.
  void sepetVeSiparisToplamlari() {
    TestVeritabani t;
    // The rows are written through the sahip connection and read back through db.
    sepet(t.sahip());
    const BelgeToplami b = beklenen();
    const ResultSet r = Statement(t.db(), QStringLiteral("EXEC ap_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,"
                                                         ":TERMINALNO,:TUMU"))
                            .text(QStringLiteral("CARIKOD"), QStringLiteral("PARA"))
                            .text(QStringLiteral("PLASIYERMI"), QStringLiteral("H"))
                            .text(QStringLiteral("PLASIYERKODU"), QString())
                            .integer(QStringLiteral("TERMINALNO"), 1)
                            .boolean(QStringLiteral("TUMU"), true)
                            .open();
    // Row i is paired with case i, so the procedure's rows must come back in table order.
    QCOMPARE(r.size(), ParaVakalari.size());
    for (int i = 0; i < r.size(); ++i) {
      const ParaVakasi &v = ParaVakalari.at(i);
      QCOMPARE(metin(r.row(i).real(QStringLiteral("NETTOPLAM"))), metin(v.satirNet));
      // The expected value is the line's net plus its VAT from the C++ rule, e.g. 251.37 + 50.27 =
      // 301.64.
      QCOMPARE(metin(r.row(i).real(QStringLiteral("KDVLINETTOPLAM"))),
               metin(Kurus::dbden(v.satirNet) + kdvTutari(Kurus::dbden(v.satirNet), Ondalik::dbden(v.kdvOrani))));
    }
    // Finds an output parameter by name, ignoring a leading @ and letter case. It returns "yok"
    // when the parameter is absent, so the comparison fails showing that word instead of a number.
    const auto cikti = [&r](const char *ad) {
      for (auto it = r.outputs.cbegin(); it != r.outputs.cend(); ++it)
        if (QString(it.key()).remove(u'@').compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
          return metin(it.value().toDouble());
      return QStringLiteral("yok");
    };
    QCOMPARE(cikti("BRUTTUTAR"), metin(b.brut));
    QCOMPARE(cikti("TOPLAMISK"), metin(b.iskonto()));
    QCOMPARE(cikti("KDV"), metin(b.kdv));

    // Places the order from the same ticked basket. Its totals are read from the first row of
    // tb_siparis.
    Statement(t.db(), QStringLiteral("EXEC ap_SiparisKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
                                     ":SIPARISNOT,:ODEMESEKLI,:SEVKFIRMA,:EKSIPNO,:CARIISIM,:ADRES,:ILCEIL,"
                                     ":VERGIDANO,:GONDERENID"))
        .text(QStringLiteral("CARIKOD"), QStringLiteral("PARA"))
        .text(QStringLiteral("PLASIYERMI"), QStringLiteral("H"))
        .text(QStringLiteral("PLASIYERKODU"), QString())
        .integer(QStringLiteral("TERMINALNO"), 1)
        .boolean(QStringLiteral("TUMU"), true)
        .text(QStringLiteral("SIPARISNOT"), QString())
        .text(QStringLiteral("ODEMESEKLI"), QStringLiteral("CARİ HESAP"))
        .text(QStringLiteral("SEVKFIRMA"), QStringLiteral("ARAS"))
        .text(QStringLiteral("EKSIPNO"), QString())
        .text(QStringLiteral("CARIISIM"), QString())
        .text(QStringLiteral("ADRES"), QString())
        .text(QStringLiteral("ILCEIL"), QString())
        .text(QStringLiteral("VERGIDANO"), QString())
        .text(QStringLiteral("GONDERENID"), QStringLiteral("PARA"))
        .open();
    const Row s = Statement(t.db(), QStringLiteral("SELECT brut_toplam, iskonto, kdv, genel_toplam FROM tb_siparis"))
                      .open()
                      .first();
    QCOMPARE(metin(s.real(QStringLiteral("brut_toplam"))), metin(b.brut));
    QCOMPARE(metin(s.real(QStringLiteral("iskonto"))), metin(b.iskonto()));
    QCOMPARE(metin(s.real(QStringLiteral("kdv"))), metin(b.kdv));
    // The grand total is held to the C++ rule's genelToplam.
    QCOMPARE(metin(s.real(QStringLiteral("genel_toplam"))), metin(b.genelToplam()));
    // The stored real is exactly its kuruş: read back to 15 digits it has no binary tail.
    QCOMPARE(QString::number(s.real(QStringLiteral("genel_toplam")), 'g', 15),
             QString::number(b.genelToplam().tl(), 'g', 15));
  }
};

QTEST_GUILESS_MAIN(ParaSunucuTest)
#include "ParaSunucuTest.moc"
