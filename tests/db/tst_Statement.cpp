/*
 * Exercises Statement, which binds named parameters by type on a DenemeVeritabani connection and
 * runs its text with open() for a ResultSet or execute() for a count of changed rows. The tests
 * cover how each bound type is stored and read back through Row, and that column and parameter
 * names match regardless of case. They also check that bindings the text never uses are ignored.
 * SQLite failures, missing columns, unbound parameters and empty results all surface as
 * VeritabaniHatasi.
 */
#include "core/Hatalar.h"
#include "db/DenemeVeritabani.h"
#include "db/Statement.h"

#include <QTest>

class StatementTest : public QObject {
  Q_OBJECT

private slots:
  void typedValuesRoundTrip();
  void nullsKeepTheirType();
  void emptyTextIsNotNull();
  void columnsAndParametersIgnoreCase();
  void sharedParameterSetBindsOnlyWhatTheTextUses();
  void parameterInsideLiteralIsText();
  void executeCountsChangedRows();
  void errors();
};

void StatementTest::typedValuesRoundTrip() {
  DenemeVeritabani v;
  const QDateTime zaman(QDate(2024, 2, 29), QTime(23, 59, 58, 125));
  // The text value carries quotes, a semicolon and non-ASCII letters to show that it is bound
  // rather than pasted into the SQL; the integer is 2^40, which needs more than 32 bits.
  Statement(v.db(), QStringList{"INSERT INTO tb_deger(metin, tamsayi, ondalik, evet, zaman, gun)",
                                "VALUES (:METIN, :TAMSAYI, :ONDALIK, :EVET, :ZAMAN, :GUN)"})
      .text("METIN", "Şahin'in \"parçası\"; İĞÜ")
      .integer("TAMSAYI", Q_INT64_C(1) << 40)
      .real("ONDALIK", 1234.5)
      .boolean("EVET", true)
      .dateTime("ZAMAN", zaman)
      .date("GUN", QDate(2024, 1, 2))
      .execute();

  const ResultSet r = Statement(v.db(), "SELECT * FROM tb_deger").open();
  QCOMPARE(r.size(), 1);
  const Row row = r.first();
  QCOMPARE(row.text("metin"), QString("Şahin'in \"parçası\"; İĞÜ"));
  QCOMPARE(row.integer("tamsayi"), Q_INT64_C(1) << 40);
  QCOMPARE(row.real("ondalik"), 1234.5);
  QCOMPARE(row.boolean("evet"), true);
  // A boolean is stored as the integer 1, so it reads back both as a boolean and as an integer.
  QCOMPARE(row.integer("evet"), 1);
  // Stored as the text GETDATE() gives, so the two compare and sort alike.
  QCOMPARE(row.text("zaman"), QString("2024-02-29 23:59:58.125"));
  QCOMPARE(row.dateTime("zaman"), zaman);
  // A date alone is stored as yyyy-MM-dd text and reads as a date-time at the start of that day.
  QCOMPARE(row.text("gun"), QString("2024-01-02"));
  QCOMPARE(row.dateTime("gun"), QDate(2024, 1, 2).startOfDay());
}

void StatementTest::nullsKeepTheirType() {
  DenemeVeritabani v;
  Statement(v.db(), "INSERT INTO tb_deger(metin, tamsayi, zaman, evet) VALUES (:M, :T, :Z, :E)")
      .null("M", QMetaType::QString)
      .null("T", QMetaType::LongLong)
      .null("Z", QMetaType::QDateTime)
      .boolean("E", false)
      .execute();
  const Row row =
      Statement(v.db(), "SELECT metin, tamsayi, zaman, evet, metin IS NULL AS bos FROM tb_deger").open().first();
  QCOMPARE(row.boolean("bos"), true);
  // Null columns read through the typed getters as each type's empty value: an empty string, 0, or
  // an invalid QDateTime.
  QCOMPARE(row.text("metin"), QString());
  QCOMPARE(row.integer("tamsayi"), 0);
  QVERIFY(!row.dateTime("zaman").isValid());
  QCOMPARE(row.boolean("evet"), false);
}

void StatementTest::emptyTextIsNotNull() {
  DenemeVeritabani v;
  // Both a null QString and an empty one bind as an empty string, never as SQL NULL.
  const Row row = Statement(v.db(), "SELECT :A IS NULL AS a, :B IS NULL AS b")
                      .text("A", QString())
                      .text("B", QStringLiteral(""))
                      .open()
                      .first();
  QCOMPARE(row.boolean("a"), false);
  QCOMPARE(row.boolean("b"), false);
}

void StatementTest::columnsAndParametersIgnoreCase() {
  DenemeVeritabani v;
  const ResultSet r =
      Statement(v.db(), "SELECT kod AS Kod, ad AS AD FROM tb_urun WHERE kod = :Kod").text("KOD", "B2").open();
  QCOMPARE(r.columns(), (QStringList{"Kod", "AD"}));
  QCOMPARE(r.first().text("KOD"), QString("B2"));
  QCOMPARE(r.first().text("kod"), QString("B2"));
  QCOMPARE(r.first().text("Ad"), QString("Yağ filtresi"));
  QVERIFY(r.first().has("aD"));
  QVERIFY(!r.first().has("fiyat"));
  // requireColumn returns the zero-based position, here 1 for the second column.
  QCOMPARE(r.requireColumn("ad"), 1);
}

void StatementTest::sharedParameterSetBindsOnlyWhatTheTextUses() {
  DenemeVeritabani v;
  Statement s(v.db(),
              QStringList{"SELECT COUNT(*) AS n FROM tb_urun", "WHERE fiyat >= :ENAZ OR kod = :KOD OR kod = :kod"});
  // KODX and KULLANILMAYAN appear nowhere in the text and are ignored, and the single KOD binding
  // fills both :KOD and :kod. sql() still returns the unbound text, with the lines joined by a
  // newline.
  s.real("ENAZ", 20).text("KOD", "A1").text("KODX", "yok").integer("KULLANILMAYAN", 7);
  QCOMPARE(s.sql(), QString("SELECT COUNT(*) AS n FROM tb_urun\nWHERE fiyat >= :ENAZ OR kod = :KOD OR kod = :kod"));
  QCOMPARE(s.open().first().integer("n"), 2);
  // Binding a name again replaces its value.
  s.real("enaz", 100);
  // The lower bound, rebound to 100 through the lower-case name, narrows the price condition, so
  // the count falls from 2 to 1.
  QCOMPARE(s.open().first().integer("n"), 1);
}

void StatementTest::parameterInsideLiteralIsText() {
  DenemeVeritabani v;
  const Row r =
      Statement(v.db(), "SELECT ':KOD' AS yazi, :KOD AS deger -- :YOK in a comment\n").text("KOD", "A1").open().first();
  QCOMPARE(r.text("yazi"), QString(":KOD"));
  QCOMPARE(r.text("deger"), QString("A1"));
}

void StatementTest::executeCountsChangedRows() {
  DenemeVeritabani v;
  // execute() returns the number of changed rows, here the two products that have a price; open()
  // on an UPDATE gives an empty result set.
  QCOMPARE(Statement(v.db(), "UPDATE tb_urun SET adet = adet + 1 WHERE fiyat IS NOT NULL").execute(), 2);
  QVERIFY(Statement(v.db(), "UPDATE tb_urun SET adet = 1 WHERE kod = 'yok'").open().isEmpty());
}

void StatementTest::errors() {
  DenemeVeritabani v;
  try {
    Statement(v.db(), "SELECT * FROM tb_yok").open();
    QFAIL("no error");
  } catch (const VeritabaniHatasi &e) {
    // SQLite's own error text is carried in the message.
    QVERIFY2(e.mesaj().contains("no such table: tb_yok"), qPrintable(e.mesaj()));
  }
  try {
    Statement(v.db(), "INSERT INTO tb_hareket(kod, miktar) VALUES ('A1', 0)").execute();
    QFAIL("no error");
  } catch (const VeritabaniHatasi &e) {
    QVERIFY2(e.mesaj().contains("CHECK constraint failed"), qPrintable(e.mesaj()));
  }
  for (const bool satirdan : {true, false}) {
    try {
      const ResultSet r = Statement(v.db(), "SELECT kod FROM tb_urun").open();
      // A missing column is reported by name whether it is asked for through a row or through
      // requireColumn.
      satirdan ? void(r.first().text("STOK_KODU")) : void(r.requireColumn("STOK_KODU"));
      QFAIL("no error");
    } catch (const VeritabaniHatasi &e) {
      QVERIFY2(e.mesaj().contains("STOK_KODU"), qPrintable(e.mesaj()));
    }
  }
  // A parameter the text uses but nothing binds, and first() on an empty result, both throw rather
  // than return empty values.
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, Statement(v.db(), "SELECT :BAGLANMAMIS").open());
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, Statement(v.db(), "SELECT kod FROM tb_urun WHERE 0").open().first());
}

QTEST_GUILESS_MAIN(StatementTest)
#include "tst_Statement.moc"
