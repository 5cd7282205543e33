/*
 * Tests stored-procedure calls written as EXEC statements against the test database. It covers how
 * a procedure's script splits into statements, how call arguments map onto the script's
 * parameters, how rows and output values come back, and how a failure undoes only the script's
 * work. Each case opens its own DenemeVeritabani, so the starting stock is fresh per case: A1
 * holds 5 and B2 holds 3. The two helpers read the tables directly to check what a call left
 * behind.
 */
#include "core/Hatalar.h"
#include "db/DenemeVeritabani.h"
#include "db/ProcedureRunner.h"
#include "db/Statement.h"

#include <QTest>

namespace {
qint64 adet(Connection &db, const QString &kod) {
  return Statement(db, "SELECT adet FROM tb_urun WHERE kod = :KOD").text("KOD", kod).open().first().integer("adet");
}

qint64 hareketSayisi(Connection &db) {
  return Statement(db, "SELECT COUNT(*) AS n FROM tb_hareket").open().first().integer("n");
}
} // namespace

class ProcedureRunnerTest : public QObject {
  Q_OBJECT

private slots:
  void splitScript_data();
  void splitScript();
  void argumentsMapByPosition();
  void resultAndOutputs();
  void missingArgumentsAreNull();
  void failureUndoesTheWholeScript();
  void insideAnOpenTransactionOnlyTheScriptIsUndone();
  void refusedCalls();
  void preparedAgainWhenChanged();
};

void ProcedureRunnerTest::splitScript_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<QStringList>("statements");

  // A semicolon inside a quoted literal or a comment does not end a statement. The leading PARAMS
  // comment stays with the first statement, and a tail that holds only comments yields no
  // statement.
  QTest::newRow("semicolons in literals and comments")
      << "-- PARAMS: A\nINSERT INTO t VALUES ('a;b'); /* x; y */ SELECT ';' -- z;\n;\n-- trailing; comment\n"
      << QStringList{"-- PARAMS: A\nINSERT INTO t VALUES ('a;b');", "/* x; y */ SELECT ';' -- z;\n;"};
  // The semicolons inside a trigger's BEGIN … END body belong to the one CREATE TRIGGER statement.
  QTest::newRow("trigger body stays whole")
      << "CREATE TRIGGER tr AFTER INSERT ON t BEGIN UPDATE u SET n = n + 1; DELETE FROM v; END;\nSELECT 1"
      << QStringList{"CREATE TRIGGER tr AFTER INSERT ON t BEGIN UPDATE u SET n = n + 1; DELETE FROM v; END;",
                     "SELECT 1"};
  // A script with nothing but comments splits into an empty list rather than into empty
  // statements.
  QTest::newRow("only comments") << "-- nothing to run\n/* at all */" << QStringList{};
}

void ProcedureRunnerTest::splitScript() {
  QFETCH(QString, script);
  QFETCH(QStringList, statements);
  QCOMPARE(ProcedureRunner::splitScript(script), statements);
}

void ProcedureRunnerTest::argumentsMapByPosition() {
  DenemeVeritabani v;
  // The caller's :K feeds the procedure's KOD; 20 is taken as the literal ENAZ.
  const ResultSet r = Statement(v.db(), "EXEC ap_UrunBul :K, 20").text("k", "A1").text("ENAZ", "unused").open();
  QCOMPARE(r.size(), 2);
  // The same column is read as "kod" and as "KOD", so names match whatever their case.
  QCOMPARE(r.row(0).text("kod"), QString("A1"));
  QCOMPARE(r.row(1).text("KOD"), QString("B2"));

  // Keyword case, a dbo. prefix and the procedure name's case are all ignored. Literal arguments
  // need no binding.
  const ResultSet yazi = Statement(v.db(), "exec dbo.AP_URUNBUL 'C3', NULL").open();
  QCOMPARE(yazi.size(), 1);
  QCOMPARE(yazi.first().text("ad"), QString("Silecek"));
}

void ProcedureRunnerTest::resultAndOutputs() {
  DenemeVeritabani v;
  // The third argument holds a semicolon and a doubled quote. It arrives whole as ilk; 'not' and
  // comes back through the ACIKLAMA output, so the call itself is not split at its semicolon.
  const ResultSet r =
      Statement(v.db(), "EXEC ap_Hareket :KOD, :MIKTAR, 'ilk; ''not'''").text("KOD", "A1").integer("MIKTAR", 2).open();
  QCOMPARE(r.columns(), (QStringList{"kod", "adet"}));
  // A1 starts at 5, and the call takes away MIKTAR 2, leaving 3.
  QCOMPARE(r.first().integer("adet"), 3);
  QCOMPARE(r.outputs.value("HAREKET").toInt(), 1);
  QCOMPARE(r.outputs.value("TOPLAM").toInt(), 2);
  QCOMPARE(r.outputs.value("ACIKLAMA").toString(), QString("ilk; 'not'"));
  QVERIFY(!v.db().inTransaction());
}

void ProcedureRunnerTest::missingArgumentsAreNull() {
  DenemeVeritabani v;
  // The call gives only two arguments, so the third parameter is bound NULL. ACIKLAMA is still
  // present among the outputs, with a null value, and B2 goes from 3 to 2.
  const ResultSet r = Statement(v.db(), "EXEC ap_Hareket 'B2', 1").open();
  QVERIFY(r.outputs.contains("ACIKLAMA"));
  QVERIFY(r.outputs.value("ACIKLAMA").isNull());
  QCOMPARE(adet(v.db(), "B2"), 2);
}

void ProcedureRunnerTest::failureUndoesTheWholeScript() {
  DenemeVeritabani v;
  // The stock update succeeds, then the movement's CHECK refuses the quantity.
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, Statement(v.db(), "EXEC ap_Hareket 'A1', -4").execute());
  // The stock update that had already succeeded is undone. A1 keeps its 5, and no movement row is
  // left.
  QCOMPARE(adet(v.db(), "A1"), 5);
  QCOMPARE(hareketSayisi(v.db()), 0);
  QVERIFY(!v.db().inTransaction());
  // The connection is usable afterwards and a new transaction can begin.
  Statement(v.db(), "EXEC ap_Hareket 'A1', 1").execute();
  QCOMPARE(adet(v.db(), "A1"), 4);
}

void ProcedureRunnerTest::insideAnOpenTransactionOnlyTheScriptIsUndone() {
  DenemeVeritabani v;
  v.db().begin();
  Statement(v.db(), "UPDATE tb_urun SET adet = 50 WHERE kod = 'B2'").execute();
  // A quantity of 0 is refused as -4 was. The failure undoes only the script, so the caller's 50
  // survives and its transaction stays open.
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, Statement(v.db(), "EXEC ap_Hareket 'B2', 0").execute());
  QVERIFY(v.db().inTransaction());
  QCOMPARE(adet(v.db(), "B2"), 50);

  Statement(v.db(), "EXEC ap_Hareket 'B2', 5").execute();
  // The second call works on the caller's uncommitted 50, so 50 − 5 gives 45.
  QCOMPARE(adet(v.db(), "B2"), 45);
  // The procedure's work belongs to the caller's transaction and goes with it.
  v.db().rollback();
  QCOMPARE(adet(v.db(), "B2"), 3);
  QCOMPARE(hareketSayisi(v.db()), 0);
}

void ProcedureRunnerTest::refusedCalls() {
  DenemeVeritabani v;
  try {
    Statement(v.db(), "EXEC ap_Yok :A").text("A", "x").open();
    QFAIL("no error");
  } catch (const VeritabaniHatasi &e) {
    // An unknown procedure is refused before any script runs, with a message that names the
    // procedure.
    QCOMPARE(e.mesaj(), QString("Could not find stored procedure 'ap_Yok'."));
  }
  // ap_UrunBul takes two parameters. A third argument, an unbound placeholder, and the named @KOD
  // = form are each refused.
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, Statement(v.db(), "EXEC ap_UrunBul 'A1', 1, 2").open());
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, Statement(v.db(), "EXEC ap_UrunBul :BAGLANMAMIS").open());
  QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, Statement(v.db(), "EXEC ap_UrunBul @KOD = 'A1'").open());
}

// A procedure runs prepared from the second call on, with each call's own values, and in
// its new form as soon as its script changes.
void ProcedureRunnerTest::preparedAgainWhenChanged() {
  DenemeVeritabani v;
  const auto bul = [&](const QString &kod) {
    return Statement(v.db(), "EXEC ap_UrunBul :KOD, NULL").text("KOD", kod).open();
  };
  QCOMPARE(bul("A1").first().text("kod"), QString("A1"));
  QCOMPARE(bul("C3").first().text("ad"), QString("Silecek"));
  // Changing the stored script through the same connection is enough for the next call to run the
  // new text, which returns only a kod column.
  Statement(v.db(), "UPDATE sema_prosedur SET metin = '-- PARAMS: KOD, ENAZ\nSELECT :KOD AS kod' "
                    "WHERE ad = 'ap_UrunBul'")
      .execute();
  const ResultSet yeni = bul("Z9");
  QCOMPARE(yeni.columns(), QStringList{"kod"});
  QCOMPARE(yeni.first().text("kod"), QString("Z9"));
  // A connection opened again prepares anew.
  v.db().close();
  v.db().open();
  QCOMPARE(bul("Y8").first().text("kod"), QString("Y8"));
}

QTEST_GUILESS_MAIN(ProcedureRunnerTest)
#include "tst_ProcedureRunner.moc"
