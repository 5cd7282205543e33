/*
 * Tests the correction dictionary kept in tb_robot: how typed words are folded to plain upper-case
 * letters, how a saved pair of a correct word and its wrong spellings changes what a catalogue
 * search finds, and how empty words are refused. Each test builds its own TestVeritabani, and the
 * dictionary works over that connection with a ScriptedDialogs that answers its questions in order
 * and records its messages.
 */
#include "catalogue/db/KatalogFikstur.h"
#include "db/Statement.h"
#include "maintenance/RobotKelimeleri.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QTest>

using KatalogFikstur::ara;
using KatalogFikstur::kodlar;
using KatalogFikstur::Kriter;

namespace {
Kriter metinle(const QString &metin) {
  Kriter k;
  k.metin = metin;
  return k;
}
} // namespace

class RobotTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void katlama_data() {
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("saklanan");
    // Each row is typed text and its stored form: the Turkish letters become their plain Latin
    // capitals and separators such as commas and semicolons are kept.
    QTest::newRow("büyük Türkçe harfler") << "ŞİŞE" << "SISE";
    QTest::newRow("küçük yazılan") << "şişe" << "SISE";
    QTest::newRow("yedi harfin hepsi") << "İĞŞıÇÖÜ" << "IGSICOU";
    QTest::newRow("noktasız ı ve i") << "ılık iğne" << "ILIK IGNE";
    QTest::newRow("ayraçlar olduğu gibi") << "blata, balate;baleta" << "BLATA, BALATE;BALETA";
  }
  void katlama() {
    QFETCH(QString, yazilan);
    QFETCH(QString, saklanan);
    QCOMPARE(RobotKatla(yazilan), saklanan);
  }

  // A new pair is stored folded and corrects the very next search; a second save of the
  // same correct word changes its entry instead of adding one.
  void yeniCiftSonrakiAramadaGecerli() {
    TestVeritabani v;
    KatalogFikstur::doldur(v.sahip());
    ScriptedDialogs d;
    TRobotKelimeleri sozluk(v.db(), d);
    // Before any pair exists "kavrama" finds nothing, so the hit checked after the save can only
    // come from the dictionary.
    QCOMPARE(kodlar(ara(v.db(), metinle(QStringLiteral("kavrama")))), QStringList{});

    // The first field is 0 on both saves; the key returned here is the one Getir, KelimeyleBul and
    // Sil take later.
    const std::optional<qint64> id = sozluk.Kaydet({0, QStringLiteral("debriyaj"), QStringLiteral("kavrama")});
    QVERIFY(id);
    const std::optional<RobotKaydi> kayit = sozluk.Getir(*id);
    QCOMPARE(kayit->dogru, QStringLiteral("DEBRIYAJ"));
    QCOMPARE(kayit->yanlis, QStringLiteral("KAVRAMA"));
    QCOMPARE(kodlar(ara(v.db(), metinle(QStringLiteral("kavrama")))), QStringList{"TRX-300"});

    // Typed with its Turkish letters, the word finds its stored entry.
    QCOMPARE(sozluk.KelimeyleBul(QStringLiteral("DEBRİYAJ"))->inckeyno, *id);
    // The second save uses the unfolded spelling and a comma-separated list of wrong words. It
    // returns the same key because "DEBRİYAJ" folds to the stored "DEBRIYAJ", and the count below
    // confirms there is still only one row.
    QCOMPARE(sozluk.Kaydet({0, QStringLiteral("DEBRİYAJ"), QStringLiteral("KAVRAMA, DEBRİAJ")}), id);
    QCOMPARE(Statement(v.db(), QStringLiteral("SELECT COUNT(*) AS adet FROM tb_robot WHERE d_kelime = 'DEBRIYAJ'"))
                 .open()
                 .first()
                 .integer(QStringLiteral("adet")),
             1);
    // The newly listed wrong word "debriaj" now finds the same part, so each entry of the comma
    // list takes part in the search.
    QCOMPARE(kodlar(ara(v.db(), metinle(QStringLiteral("debriaj")))), QStringList{"TRX-300"});

    // The scripted answers are used in order: the first confirmation is refused, so Sil returns
    // false and keeps the entry; the second is accepted.
    d.answers = {false, true};
    QVERIFY(!sozluk.Sil(*id));
    QVERIFY(sozluk.Sil(*id));
    QCOMPARE(d.questions.first(), QStringLiteral("Kayıt Silinecek eminmisiniz"));
    QCOMPARE(kodlar(ara(v.db(), metinle(QStringLiteral("kavrama")))), QStringList{});
  }

  void bosKelimeKaydedilmez() {
    TestVeritabani v;
    ScriptedDialogs d;
    TRobotKelimeleri sozluk(v.db(), d);
    // A wrong word of only spaces and a null correct word are both refused, and no message is
    // shown for either.
    QVERIFY(!sozluk.Kaydet({0, QStringLiteral("FREN"), QStringLiteral("  ")}));
    QVERIFY(!sozluk.Kaydet({0, QString(), QStringLiteral("FİREN")}));
    QCOMPARE(sozluk.Liste().size(), 0);
    QVERIFY(d.messages.isEmpty());
  }
};

QTEST_GUILESS_MAIN(RobotTest)
#include "RobotTest.moc"
