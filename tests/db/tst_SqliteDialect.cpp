/*
 * Tests the T-SQL rewriting done by the dialect classes, and the date and string functions that
 * let rewritten text run on SQLite. Data-driven rows give each input and the exact text
 * SqliteDialect must produce. Every row is also passed through TsqlDialect, which must return it
 * unchanged. Shapes that cannot be carried over must make both SqliteDialect and PostgresDialect
 * throw VeritabaniHatasi, with the offending fragment in the message. The remaining cases run
 * statements through Statement on a DenemeVeritabani, with the clock pinned by Saat::sabitle where
 * results depend on it.
 */
#include "core/Hatalar.h"
#include "core/Saat.h"
#include "db/DenemeVeritabani.h"
#include "db/Dialect.h"
#include "db/Statement.h"

#include <QTest>

class SqliteDialectTest : public QObject {
  Q_OBJECT

private slots:
  void rewrite_data();
  void rewrite();
  void refused_data();
  void refused();
  void procedureCall_data();
  void procedureCall();
  void rewrittenStatementsRun();
  void dateadd_data();
  void dateadd();
  void functionsKeepNullsAndRefuseBadInput();
  void cleanup() { Saat::sabitle(std::nullopt); }
};

void SqliteDialectTest::rewrite_data() {
  QTest::addColumn<QString>("tsql");
  QTest::addColumn<QString>("sqlite");
  // Each row names the case, then gives the T-SQL input and the exact SQLite text expected from
  // it; spacing and letter case outside the rewritten tokens must survive as written.
  auto row = [](const char *name, const QString &in, const QString &out) { QTest::newRow(name) << in << out; };

  row("isnull", "SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'')<>''",
      "SELECT MARKA FROM VW_LISTE where IFNULL(MARKA,'')<>''");
  row("isnull lower case, blank", "select isnull (a, 0) from t", "select IFNULL (a, 0) from t");
  // ISNULL is rewritten only as a function call with a parenthesis after it; the postfix operator
  // form has none and is left for SQLite, which accepts it.
  row("isnull postfix stays", "SELECT 1 FROM t WHERE a ISNULL", "SELECT 1 FROM t WHERE a ISNULL");

  // The date part keyword becomes a quoted string, so DATEADD receives it as a text argument; a
  // part that is already quoted is left alone.
  row("dateadd day", "SELECT DATEADD(day, -3, tarih) FROM t", "SELECT DATEADD('day', -3, tarih) FROM t");
  row("dateadd minute n", "GOSTERIM_ZAMANI <= DATEADD(n,-60, GETDATE())",
      "GOSTERIM_ZAMANI <= DATEADD('n',-60, GETDATE())");
  row("dateadd parameter", "DATEADD(MONTH, :AY, x)", "DATEADD('MONTH', :AY, x)");
  row("dateadd quoted part", "DATEADD('yy', 1, x)", "DATEADD('yy', 1, x)");

  // RIGHT followed by a parenthesis becomes af_Right, while RIGHT JOIN and RIGHT OUTER JOIN are
  // keywords and stay.
  row("right", "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK",
      "SELECT UPPER(af_Right(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK");
  row("right join stays", "SELECT * FROM a RIGHT JOIN b ON a.x=b.x RIGHT OUTER JOIN c ON 1=1",
      "SELECT * FROM a RIGHT JOIN b ON a.x=b.x RIGHT OUTER JOIN c ON 1=1");

  // The dbo. schema prefix is dropped whether bare or bracketed, and the bracketed name that
  // follows becomes a double-quoted one.
  row("dbo", "SELECT dbo.af_EngChange(a) FROM dbo.tb_x JOIN [dbo].[tb_y] ON 1=1",
      "SELECT af_EngChange(a) FROM tb_x JOIN \"tb_y\" ON 1=1");

  // WITH (NOLOCK) is removed together with its leading blank, in any case and spacing; when the
  // hint touches the next word, as in "with(nolock)where", one blank is left so the words stay
  // apart.
  row("nolock", "FROM tb_stoksabit,TBLSTHAR WITH (NOLOCK) WHERE a=1", "FROM tb_stoksabit,TBLSTHAR WHERE a=1");
  row("nolock tight", "from t with(nolock)where x=1", "from t where x=1");
  row("nolock spaced, line break", "FROM t WITH ( NoLock )\nWHERE x=1", "FROM t\nWHERE x=1");
  // A removal never makes one token of two: "$$" would open a dollar quote on the server,
  // "--" a comment.
  row("nolock between dollars", "$ WITH(NOLOCK)$", "$ $");
  row("nolock between minus signs", "SELECT 1 - WITH(NOLOCK)-1", "SELECT 1 - -1");

  // TOP n is removed after SELECT or SELECT DISTINCT, and LIMIT n is appended at the end of that
  // same SELECT: before a trailing semicolon, before a subquery's closing parenthesis or before a
  // line comment. A nested TOP gets its own LIMIT inside its own parentheses.
  row("top", "select TOP 1 * from tb_reklam where yeri='A' ORDER BY x",
      "select * from tb_reklam where yeri='A' ORDER BY x LIMIT 1");
  row("top parenthesised, semicolon", "SELECT TOP (5) a FROM t;", "SELECT a FROM t LIMIT 5;");
  row("top distinct", "SELECT DISTINCT TOP 3 a FROM t", "SELECT DISTINCT a FROM t LIMIT 3");
  row("top in subquery", "SELECT a FROM t WHERE b IN (SELECT TOP 2 b FROM u ORDER BY c) AND d=1",
      "SELECT a FROM t WHERE b IN (SELECT b FROM u ORDER BY c LIMIT 2) AND d=1");
  row("top nested", "SELECT TOP 1 a FROM (SELECT TOP 5 a FROM t) x",
      "SELECT a FROM (SELECT a FROM t LIMIT 5) x LIMIT 1");
  row("top parameter before comment", "SELECT TOP (:N) a FROM t -- the newest\n",
      "SELECT a FROM t LIMIT :N -- the newest\n");
  row("top with nolock", "select  TOP 1  * from tb_reklam WITH (NOLOCK) where yeri='P'",
      "select  * from tb_reklam where yeri='P' LIMIT 1");
  // TOP with PERCENT is not rewritten at all; the statement keeps its T-SQL form.
  row("top percent stays", "SELECT TOP 10 PERCENT a FROM t", "SELECT TOP 10 PERCENT a FROM t");

  // A bracketed name becomes a double-quoted one, so a reserved word such as NOT still works as a
  // column name; a doubled ] inside the brackets stands for a single ].
  row("brackets", "UPDATE TB_TEKLIF SET TARIH=:TARIH,[NOT]=:NOT", "UPDATE TB_TEKLIF SET TARIH=:TARIH,\"NOT\"=:NOT");
  row("bracket escape", "SELECT [a]]b] FROM t", "SELECT \"a]b\" FROM t");

  // Day arithmetic on GETDATE() becomes DATEADD('day', ...). The numbers or parameters on either
  // side are gathered, with their signs, into one offset: "2 + GETDATE() - 1" gives the offset
  // "2-1", and "GETDATE() - :A + :B" gives "-:A+:B".
  row("getdate minus", "WHERE BITIS >= GETDATE() - 7", "WHERE BITIS >= DATEADD('day', -7, GETDATE())");
  row("getdate plus parameter", "SELECT GETDATE()+:GUN", "SELECT DATEADD('day', :GUN, GETDATE())");
  row("getdate minus parameter", "x < GETDATE() - :GUN", "x < DATEADD('day', -:GUN, GETDATE())");
  row("getdate chain", "SELECT GETDATE()+1-1", "SELECT DATEADD('day', 1-1, GETDATE())");
  row("getdate chain of parameters", "x > GETDATE() - :A + :B AND y=1",
      "x > DATEADD('day', -:A+:B, GETDATE()) AND y=1");
  row("number plus getdate", "SELECT 1+GETDATE()", "SELECT DATEADD('day', 1, GETDATE())");
  row("number plus getdate minus", "(2 + GETDATE() - 1)", "(DATEADD('day', 2-1, GETDATE()))");
  // Without a + or - beside it, GETDATE() is left as it is.
  row("getdate alone stays", "ONAY_TARIH =GETDATE() where a=1", "ONAY_TARIH =GETDATE() where a=1");

  // CAST to BIT, in any case, becomes CAST to INTEGER; casts to other types stay.
  row("cast bit", "select CAST((CASE WHEN ISNULL(K,'') = '' THEN 0 ELSE 1 END) AS BIT) AS ISKOSUL",
      "select CAST((CASE WHEN IFNULL(K,'') = '' THEN 0 ELSE 1 END) AS INTEGER) AS ISKOSUL");
  row("cast bit lower case", "CAST(x AS bit)", "CAST(x AS INTEGER)");
  row("cast other stays", "CAST(x AS VARCHAR(10))", "CAST(x AS VARCHAR(10))");

  // The N prefix of a Unicode literal is dropped, and doubled quotes inside the literal are kept
  // as they are.
  row("unicode literal", "WHERE ad = N'Çağrı' OR ad = n'it''s'", "WHERE ad = 'Çağrı' OR ad = 'it''s'");

  // Nothing inside string literals or comments is rewritten, including text after an escaped quote
  // that could otherwise be mistaken for the end of the literal.
  row("inside literal", "SELECT 'ISNULL(a) dbo.x [b] WITH (NOLOCK) TOP 1 GETDATE()+1' FROM t",
      "SELECT 'ISNULL(a) dbo.x [b] WITH (NOLOCK) TOP 1 GETDATE()+1' FROM t");
  row("escaped quote in literal", "SELECT 'it''s [x] RIGHT(a,1)', ISNULL(a,b)",
      "SELECT 'it''s [x] RIGHT(a,1)', IFNULL(a,b)");
  row("line comment", "-- ISNULL(a) TOP 1 dbo.x\nSELECT 1", "-- ISNULL(a) TOP 1 dbo.x\nSELECT 1");
  row("block comment", "/* RIGHT(a,1) [x]\n SELECT TOP 1 */ SELECT 1", "/* RIGHT(a,1) [x]\n SELECT TOP 1 */ SELECT 1");
  // Constructs the dialect does not handle pass through unchanged: CONVERT, LEN, double-quoted
  // names and a bare (NOLOCK) without WITH.
  row("unknown constructs", "SELECT CONVERT(VARCHAR(10), x, 104), LEN(y), \"q\" FROM t (NOLOCK)",
      "SELECT CONVERT(VARCHAR(10), x, 104), LEN(y), \"q\" FROM t (NOLOCK)");
  // EXEC text is not rewritten; the procedureCall rows test how such statements are parsed.
  row("exec untouched", "EXEC ap_Liste :METIN,:MARKA", "EXEC ap_Liste :METIN,:MARKA");
  row("literals apart", "SELECT N'x' + N'y', N'a''b'", "SELECT 'x' + 'y', 'a''b'");
  row("union without top", "SELECT a FROM t UNION ALL SELECT b FROM u", "SELECT a FROM t UNION ALL SELECT b FROM u");
  // A UNION is accepted when the TOP sits inside a parenthesised subquery, because its LIMIT then
  // closes within those parentheses; the refused rows put TOP at the union's own level.
  row("top in a union's subquery", "SELECT a FROM t UNION SELECT b FROM (SELECT TOP 1 b FROM u) x",
      "SELECT a FROM t UNION SELECT b FROM (SELECT b FROM u LIMIT 1) x");
}

// Shapes the adapter cannot carry over faithfully: each is refused on both engines with
// a message naming it, never run with another meaning or with an unfilled value.
void SqliteDialectTest::refused_data() {
  QTest::addColumn<QString>("tsql");
  QTest::addColumn<QString>("shape");
  auto row = [](const char *name, const char *tsql, const char *shape) { QTest::newRow(name) << tsql << shape; };
  // Each row gives the input and a fragment that must appear in the error message, pointing at the
  // part that could not be carried over.
  row("adjacent literals", "SELECT N'x'N'y'", "'x'N'y'");
  row("unterminated literal after top", "SELECT TOP 1 a FROM t WHERE b = 'abc", "'abc");
  row("unterminated escaped quote", "SELECT 'it''", "'it''");
  row("unterminated name", "SELECT [a FROM t", "[a FROM t");
  row("unterminated comment", "SELECT 1 /* x", "/* x");
  row("top before union", "SELECT TOP 5 a FROM t UNION ALL SELECT b FROM u", "UNION");
  row("top after union", "SELECT a FROM t UNION ALL SELECT TOP 1 b FROM u", "UNION SELECT TOP");
  // GETDATE() day arithmetic accepts only whole numbers and parameters joined by + and -. A
  // fraction, a multiplication, GETDATE() on the right of a minus, or a column beside it is
  // refused.
  row("fractional days", "SELECT GETDATE()-1.5", "1.5");
  row("stronger operator", "SELECT GETDATE() + 1 * 2", "*");
  row("minus getdate", "SELECT x - GETDATE() + 1", "- GETDATE()");
  row("column plus getdate", "SELECT tarih + GETDATE()", "+ GETDATE()");
  row("getdate minus column", "SELECT GETDATE() - tarih", "GETDATE() -");
  // Only :name placeholders are accepted; @name, ?, $n, $name and a colon followed by digits are
  // refused.
  row("variable", "SELECT * FROM t WHERE a = @kod", "@kod");
  row("question mark", "SELECT * FROM t WHERE a = ?", "?");
  row("dollar number", "SELECT * FROM t WHERE a = $1", "$1");
  row("dollar name", "SELECT * FROM t WHERE a = $kod", "$kod");
  row("colon number", "SELECT * FROM t WHERE a = :1", ":1");
}

void SqliteDialectTest::refused() {
  QFETCH(QString, tsql);
  QFETCH(QString, shape);
  const SqliteDialect sqlite;
  const PostgresDialect postgres;
  // Both engines' dialects are called through the common Dialect interface; returning any string
  // at all counts as a failure, whatever the string says.
  for (const Dialect *dialect : {static_cast<const Dialect *>(&sqlite), static_cast<const Dialect *>(&postgres)}) {
    try {
      const QString rewritten = dialect->rewrite(tsql);
      QFAIL(qPrintable(QStringLiteral("rewritten as: ") + rewritten));
    } catch (const VeritabaniHatasi &e) {
      QVERIFY2(e.mesaj().contains(shape), qPrintable(e.mesaj()));
    }
  }
  // TsqlDialect must hand even the refused text back unchanged rather than throw.
  QCOMPARE(TsqlDialect().rewrite(tsql), tsql);
}

void SqliteDialectTest::rewrite() {
  QFETCH(QString, tsql);
  QFETCH(QString, sqlite);
  // TsqlDialect is checked on every row as well and must return each input exactly.
  QCOMPARE(SqliteDialect().rewrite(tsql), sqlite);
  QCOMPARE(TsqlDialect().rewrite(tsql), tsql);
}

void SqliteDialectTest::procedureCall_data() {
  QTest::addColumn<QString>("statement");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QStringList>("arguments");

  QTest::newRow("bound") << "EXEC ap_LoginKontrol :GIRISKODU,:PASS" << "ap_LoginKontrol"
                         << QStringList{":GIRISKODU", ":PASS"};
  // The execute spelling and the dbo. prefix are accepted. A comma inside a quoted literal does
  // not split the argument, and literals keep their quotes.
  QTest::newRow("execute, dbo, literals")
      << "execute dbo.ap_X :a, 'x, y', 5, NULL" << "ap_X" << QStringList{":a", "'x, y'", "5", "NULL"};
  QTest::newRow("no arguments") << "EXEC ap_AracMarka" << "ap_AracMarka" << QStringList{};
  QTest::newRow("lines and semicolon") << "  EXEC\n  ap_SiparisKaydet :CARIKOD,\n:NOT ;" << "ap_SiparisKaydet"
                                       << QStringList{":CARIKOD", ":NOT"};
  // Arguments keep their source text exactly, including the N prefix and the doubled quote;
  // brackets are removed only from the procedure name.
  QTest::newRow("brackets, negative, unicode text")
      << "EXEC [dbo].[ap_Y] -1, N'a''b'" << "ap_Y" << QStringList{"-1", "N'a''b'"};
  // Anything that is not a plain EXEC of a procedure parses to an empty name, including a
  // return-value assignment and an EXEC inside a comment.
  QTest::newRow("a query") << "SELECT 1" << "" << QStringList{};
  QTest::newRow("return value") << "EXEC @rc = ap_X" << "" << QStringList{};
  QTest::newRow("commented out") << "-- EXEC ap_X\nSELECT 1" << "" << QStringList{};
}

void SqliteDialectTest::procedureCall() {
  QFETCH(QString, statement);
  QFETCH(QString, name);
  QFETCH(QStringList, arguments);
  const ProcedureCall call = ProcedureCall::parse(statement);
  QCOMPARE(call.name, name);
  // Rows with an empty name check the name alone, because their arguments are not compared.
  if (!name.isEmpty())
    QCOMPARE(call.arguments, arguments);
}

void SqliteDialectTest::rewrittenStatementsRun() {
  DenemeVeritabani v;
  // Pins the clock so that GETDATE() yields 14:30 on 2024-03-10 and the date results below are
  // fixed; cleanup releases the clock after the test.
  Saat::sabitle(QDateTime(QDate(2024, 3, 10), QTime(14, 30)));

  // The lines are joined into one statement that mixes NOLOCK, a TOP subquery, dbo. and ISNULL, so
  // the whole rewrite must come out as valid SQLite for the query to run.
  const ResultSet pahali =
      Statement(v.db(), QStringList{"SELECT kod FROM tb_urun WITH (NOLOCK)",
                                    "WHERE kod IN (SELECT TOP 2 kod FROM dbo.tb_urun ORDER BY ISNULL(fiyat, 0) DESC)",
                                    "ORDER BY kod DESC"})
          .open();
  // The subquery keeps the two most expensive codes, with a null price counted as 0, and the outer
  // ORDER BY kod DESC puts B2 before A1.
  QCOMPARE(pahali.size(), 2);
  QCOMPARE(pahali.row(0).text("kod"), QString("B2"));
  QCOMPARE(pahali.row(1).text("kod"), QString("A1"));

  const ResultSet ilk =
      Statement(
          v.db(),
          QStringList{
              "SELECT TOP 1 [ad], RIGHT(kod, 1) AS son, CAST(CASE WHEN fiyat > 15 THEN 1 ELSE 0 END AS BIT) AS pahali",
              "FROM tb_urun WHERE ad <> N'yok' ORDER BY fiyat DESC"})
          .open();
  // One query combines a bracketed name, RIGHT, CAST AS BIT and an N literal. The top-priced
  // product's code ends in "2", and its price is above 15, so the BIT cast reads back as true.
  QCOMPARE(ilk.size(), 1);
  QCOMPARE(ilk.first().text("ad"), QString("Yağ filtresi"));
  QCOMPARE(ilk.first().text("son"), QString("2"));
  QCOMPARE(ilk.first().boolean("pahali"), true);

  const Row tarih = Statement(v.db(), "SELECT GETDATE() AS simdi, GETDATE() - 10 AS once, GETDATE()+:GUN AS sonra, "
                                      "DATEADD(month, 1, '2024-01-31') AS ay, 1 + GETDATE() - 1 AS ayni")
                        .integer("GUN", 1)
                        .open()
                        .first();
  // Dates come back as text with milliseconds. 2024-03-10 minus 10 days crosses into the leap day
  // 2024-02-29. Adding a month to 2024-01-31 clamps to the last day of February. 1 + GETDATE() - 1
  // becomes an offset of 1-1 = 0 days.
  QCOMPARE(tarih.text("simdi"), QString("2024-03-10 14:30:00.000"));
  QCOMPARE(tarih.text("once"), QString("2024-02-29 14:30:00.000"));
  QCOMPARE(tarih.text("sonra"), QString("2024-03-11 14:30:00.000"));
  QCOMPARE(tarih.text("ay"), QString("2024-02-29 00:00:00.000"));
  QCOMPARE(tarih.text("ayni"), QString("2024-03-10 14:30:00.000"));
}

void SqliteDialectTest::dateadd_data() {
  QTest::addColumn<QString>("part");
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("date");
  QTest::addColumn<QString>("expected");

  // Month-based parts clamp to the end of a shorter month: 2024-02-29 plus one year is 2025-02-28,
  // and 2024-05-31 minus one quarter is 2024-02-29. Two weeks after 2024-12-25 is 2025-01-08, and
  // the input's fraction of a second survives as .500.
  QTest::newRow("yyyy, leap day") << "yyyy" << 1 << "2024-02-29" << "2025-02-28 00:00:00.000";
  QTest::newRow("qq") << "qq" << -1 << "2024-05-31 08:00:00" << "2024-02-29 08:00:00.000";
  QTest::newRow("wk") << "wk" << 2 << "2024-12-25T10:15:00.5" << "2025-01-08 10:15:00.500";
  QTest::newRow("d") << "d" << -1 << "2024-03-01 00:00:00.000" << "2024-02-29 00:00:00.000";
  // The hour is added as plain clock arithmetic, from 02:30 to 03:30, with no local time shift.
  // Subtracting 90 minutes from 01:00 steps back over midnight into the previous year.
  QTest::newRow("hh across a clock change") << "hh" << 1 << "2024-03-31 02:30:00" << "2024-03-31 03:30:00.000";
  QTest::newRow("mi") << "mi" << -90 << "2024-01-01 01:00" << "2023-12-31 23:30:00.000";
  QTest::newRow("second") << "SECOND" << 61 << "2024-01-01 00:00:00" << "2024-01-01 00:01:01.000";
}

void SqliteDialectTest::dateadd() {
  QFETCH(QString, part);
  QFETCH(int, n);
  QFETCH(QString, date);
  QFETCH(QString, expected);
  DenemeVeritabani v;
  // Part, count and date are all bound parameters, so DATEADD gets the part as text only at run
  // time; the date may be written with a space or a T, and with or without seconds.
  const ResultSet r = Statement(v.db(), "SELECT DATEADD(:PART, :N, :TARIH) AS t")
                          .text("PART", part)
                          .integer("N", n)
                          .text("TARIH", date)
                          .open();
  QCOMPARE(r.first().text("t"), expected);
}

void SqliteDialectTest::functionsKeepNullsAndRefuseBadInput() {
  DenemeVeritabani v;
  // A NULL date or string yields NULL rather than an error. RIGHT counts characters rather than
  // UTF-8 bytes, taking the last three letters of a word that contains non-ASCII letters. A length
  // longer than the string returns the whole string.
  const Row r = Statement(v.db(), "SELECT DATEADD(day, 1, NULL) AS a, RIGHT(NULL, 2) AS b, RIGHT('Çağrı', 3) AS c, "
                                  "RIGHT('ab', 5) AS d")
                    .open()
                    .first();
  QVERIFY(r.value("a").isNull());
  QVERIFY(r.value("b").isNull());
  QCOMPARE(r.text("c"), QString("ğrı"));
  QCOMPARE(r.text("d"), QString("ab"));

  // An unparsable date, an unknown part name and a negative length each raise VeritabaniHatasi
  // when the statement runs.
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, Statement(v.db(), "SELECT DATEADD(day, 1, 'dün')").open());
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, Statement(v.db(), "SELECT DATEADD('fortnight', 1, '2024-01-01')").open());
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, Statement(v.db(), "SELECT RIGHT('abc', -1)").open());
  // Numbers beyond T-SQL's int, and results beyond the calendar, are refused rather than
  // overflowing.
  for (const char *sql :
       {"SELECT DATEADD(day, 1e300, '2024-01-01')", "SELECT DATEADD(ms, -9223372036854775807, '2024-01-01')",
        "SELECT DATEADD(quarter, 2147483647, '2024-01-01')", "SELECT DATEADD(year, 8000, '2024-01-01')",
        "SELECT DATEADD(day, -1, '0001-01-01')"})
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, Statement(v.db(), sql).open());
  // The largest int, 2147483647 seconds, is about 68 years and still fits: starting from
  // 2024-01-01 it lands on 2092-01-19 03:14:07.
  QCOMPARE(Statement(v.db(), "SELECT DATEADD(second, 2147483647, '2024-01-01') AS t").open().first().text("t"),
           QString("2092-01-19 03:14:07.000"));
}

QTEST_GUILESS_MAIN(SqliteDialectTest)
#include "tst_SqliteDialect.moc"
