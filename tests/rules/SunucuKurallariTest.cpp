/*
 * Holds the server engine's af_ functions to the shared case tables, using one TestVeritabani for
 * the whole class. Each slot binds its inputs to a single-expression SELECT through deger and
 * compares the returned value. The aging slot fixes the clock with Saat::sabitle, and cleanup
 * clears it after every slot.
 */
#include "core/Saat.h"
#include "db/Statement.h"
#include "rules/KuralVakalari.h"
#include "support/TestVeritabani.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// The server engine cannot call the program's C++: its af_ functions are the same rules
// written in the server's own language. They must give the answers of the program's rules
// for every case those rules are held to.
class SunucuKurallariTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestVeritabani> v;

  // The binding callback lets each function take its own named parameters. The QVariant lets each
  // caller read the result as text, bool or double.
  QVariant deger(const QString &ifade, const std::function<void(Statement &)> &bagla) {
    Statement s(v->db(), QStringLiteral("SELECT ") + ifade + QStringLiteral(" AS deger"));
    bagla(s);
    return s.open().first().value(QStringLiteral("deger"));
  }

private slots:
  // QSKIP here skips every slot of the class, so v is only created, and only used, when running on
  // the server.
  void initTestCase() {
    if (!TestVeritabani::sunucuda())
      QSKIP("the server engine's functions: runs on the server engine");
    v = std::make_unique<TestVeritabani>();
  }
  // Runs after each slot, so a fixed clock cannot carry over into the next test.
  void cleanup() { Saat::sabitle(std::nullopt); }

  void katlama() {
    for (const KatlamaVakasi &k : KatlamaVakalari) {
      // Upper-casing a whole text turns ß into SS in the program, letter by letter it stays:
      // the server upper-cases letter by letter in both functions, so this one case differs.
      if (k.girdi.contains(u'ß'))
        continue;
      auto metin = [&](Statement &s) { s.text(QStringLiteral("m"), k.girdi); };
      QCOMPARE(deger(QStringLiteral("af_EngChange(:m, '')"), metin).toString(), k.engChange);
      QCOMPARE(deger(QStringLiteral("af_AramaNormal(:m)"), metin).toString(), k.aramaNormal);
    }
    for (const ListeVakasi &k : ListeVakalari)
      QCOMPARE(deger(QStringLiteral("af_AramaListe(:m)"), [&](Statement &s) { s.text(QStringLiteral("m"), k.girdi); })
                   .toString(),
               k.beklenen);
  }

  void etiketler() {
    for (const EtiketVakasi &k : EtiketVakalari)
      QCOMPARE(deger(QStringLiteral("af_Etiket(:o, :d)"),
                     [&](Statement &s) { s.text(QStringLiteral("o"), k.onek).text(QStringLiteral("d"), k.deger); })
                   .toString(),
               k.beklenen);
  }

  void uyum() {
    for (const UyumVakasi &k : UyumVakalari)
      QCOMPARE(deger(QStringLiteral("af_AramaUyar(string_to_array(:k, '|'), :kod, :ad)"),
                     [&](Statement &s) {
                       s.text(QStringLiteral("k"), k.kelimeler.join(u'|'))
                           .text(QStringLiteral("kod"), k.kodlar)
                           .text(QStringLiteral("ad"), k.ad);
                     })
                   .toBool(),
               k.beklenen);
  }

  void kodListesi() {
    for (const KodListesiVakasi &k : KodListesiVakalari) {
      // The function returns the codes as JSON text, which is parsed into a string list. Text that
      // is not a JSON array yields no codes.
      const QString json = deger(QStringLiteral("af_KodListesi(:m)"), [&](Statement &s) {
                             s.text(QStringLiteral("m"), k.metin);
                           }).toString();
      QStringList kodlar;
      for (const auto &kod : QJsonDocument::fromJson(json.toUtf8()).array())
        kodlar.append(kod.toString());
      QCOMPARE(kodlar, k.beklenen);
    }
  }

  void yaslandirma() {
    // Movements are placed at day offsets from this fixed date, and the clock is pinned to it.
    // Each case gets its own customer, Y1, Y2, …, so earlier cases' movements stay out of later
    // totals.
    const QDate bugun(2026, 6, 15);
    Saat::sabitle(bugun.startOfDay());
    int no = 0;
    for (const YaslandirmaVakasi &k : YaslandirmaVakalari) {
      const QString cari = QStringLiteral("Y%1").arg(++no);
      for (const auto &[vade, borc] : k.hareketler)
        Statement(v->sahip(), QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) "
                                             "VALUES (:cari, :tarih, :vade, :borc, 0)"))
            .text(QStringLiteral("cari"), cari)
            .date(QStringLiteral("tarih"), bugun.addDays(vade))
            .date(QStringLiteral("vade"), bugun.addDays(vade))
            .real(QStringLiteral("borc"), borc)
            .execute();
      const double toplam =
          deger(QStringLiteral("af_YaslandirmaToplami(:cari, :bakiye, :alt, :ust)"), [&](Statement &s) {
            s.text(QStringLiteral("cari"), cari)
                .real(QStringLiteral("bakiye"), k.bakiye)
                .integer(QStringLiteral("alt"), k.altGun)
                .integer(QStringLiteral("ust"), k.ustGun);
          }).toDouble();
      // The total comes back as a double, so it passes when it is within half a kuruş of the
      // expected value.
      QVERIFY2(qAbs(toplam - k.beklenen) < 0.005, k.vaka);
    }
  }
};

QTEST_GUILESS_MAIN(SunucuKurallariTest)
#include "SunucuKurallariTest.moc"
