#include "core/Saat.h"
#include "db/Dialect.h"
#include "db/Statement.h"
#include "support/TestVeritabani.h"

#include <QTest>

// The server engine's side of the statement adapter: the rewrites it shares with the
// embedded engine are tested there; here what differs, and the typed placeholders.
class PostgresDialectTest : public QObject {
  Q_OBJECT

private slots:
  void rewrite_data();
  void rewrite();
  void placeholder_data();
  void placeholder();
  void statementsRunOnTheServer();
  void keptStatementFollowsTheSchema();
  void procedureKeptUntilChangeAnnounced();
  void cleanup() { Saat::sabitle(std::nullopt); }
};

void PostgresDialectTest::rewrite_data() {
  QTest::addColumn<QString>("tsql");
  QTest::addColumn<QString>("postgres");
  auto row = [](const char *name, const QString &in, const QString &out) { QTest::newRow(name) << in << out; };

  row("isnull", "SELECT ISNULL(MARKA,'') FROM VW_LISTE", "SELECT COALESCE(MARKA,'') FROM VW_LISTE");
  row("right stays", "SELECT RIGHT(DOSYAADI,3) FROM t", "SELECT RIGHT(DOSYAADI,3) FROM t");
  row("bracketed names fold", "SELECT [STOK_KODU] FROM [dbo].[TB_Arac]", "SELECT \"stok_kodu\" FROM \"tb_arac\"");
  row("dateadd", "DATEADD(day, -3, tarih)", "DATEADD('day', -3, tarih)");
  row("getdate plus days", "WHERE tarih > GETDATE() - 30", "WHERE tarih > DATEADD('day', -30, GETDATE())");
  row("top", "SELECT TOP 1 * FROM t ORDER BY x", "SELECT * FROM t ORDER BY x LIMIT 1");
  row("nolock, bit", "SELECT CAST(a AS BIT) FROM t WITH (NOLOCK)", "SELECT CAST(a AS INTEGER) FROM t");
  // Joined, the two would open a dollar-quoted string on the server.
  row("nolock between dollars", "$ WITH(NOLOCK)$", "$ $");
  row("cast stays a cast", "SELECT x::text FROM t", "SELECT x::text FROM t");
}

void PostgresDialectTest::rewrite() {
  QFETCH(QString, tsql);
  QFETCH(QString, postgres);
  QCOMPARE(PostgresDialect().rewrite(tsql), postgres);
}

void PostgresDialectTest::placeholder_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("declared");
  QTest::addColumn<QString>("placeholder");
  QTest::newRow("text") << int(QMetaType::QString) << QString() << "CAST(? AS text)";
  QTest::newRow("integer") << int(QMetaType::LongLong) << QString() << "CAST(? AS bigint)";
  QTest::newRow("boolean as 0/1") << int(QMetaType::Bool) << QString() << "CAST(? AS bigint)";
  QTest::newRow("real") << int(QMetaType::Double) << QString() << "CAST(? AS double precision)";
  QTest::newRow("date-time") << int(QMetaType::QDateTime) << QString() << "CAST(? AS timestamp(3))";
  QTest::newRow("date") << int(QMetaType::QDate) << QString() << "CAST(? AS date)";
  QTest::newRow("bytes") << int(QMetaType::QByteArray) << QString() << "CAST(? AS bytea)";
  QTest::newRow("declared wins") << int(QMetaType::QString) << "integer" << "CAST(? AS integer)";
}

void PostgresDialectTest::placeholder() {
  QFETCH(int, type);
  QFETCH(QString, declared);
  QFETCH(QString, placeholder);
  QCOMPARE(PostgresDialect().placeholder(QMetaType::Type(type), declared), placeholder);
}

// On the server itself: values of every type, a NULL standing alone, the server's own
// getdate() following the program's clock, and T-SQL date arithmetic.
void PostgresDialectTest::statementsRunOnTheServer() {
  if (!TestVeritabani::sunucuda())
    QSKIP("runs on the server engine only");
  TestVeritabani v;
  Saat::sabitle(QDateTime(QDate(2026, 1, 31), QTime(10, 30)));
  const ResultSet r = Statement(v.db(), QStringList{QStringLiteral("SELECT :metin AS metin, :sayi + 1 AS sayi,"),
                                                    QStringLiteral(" :bos IS NULL AS bos, GETDATE() AS simdi,"),
                                                    QStringLiteral(" DATEADD(month, 1, GETDATE()) AS ay_sonra,"),
                                                    QStringLiteral(" GETDATE() - 31 AS once, :tarih AS tarih,"),
                                                    QStringLiteral(" 2 + GETDATE() - :gun AS ertesi")})
                          .text(QStringLiteral("metin"), QStringLiteral("Şaft 'x'"))
                          .integer(QStringLiteral("sayi"), 41)
                          .null(QStringLiteral("bos"), QMetaType::QString)
                          .dateTime(QStringLiteral("tarih"), QDateTime(QDate(2026, 2, 1), QTime(8, 0)))
                          .integer(QStringLiteral("gun"), 1)
                          .open();
  const Row row = r.first();
  QCOMPARE(row.text(QStringLiteral("metin")), QStringLiteral("Şaft 'x'"));
  QCOMPARE(row.integer(QStringLiteral("sayi")), 42);
  QVERIFY(row.boolean(QStringLiteral("bos")));
  QCOMPARE(row.text(QStringLiteral("simdi")), QStringLiteral("2026-01-31 10:30:00.000"));
  QCOMPARE(row.text(QStringLiteral("ay_sonra")), QStringLiteral("2026-02-28 10:30:00.000"));
  QCOMPARE(row.text(QStringLiteral("once")), QStringLiteral("2025-12-31 10:30:00.000"));
  QCOMPARE(row.dateTime(QStringLiteral("tarih")), QDateTime(QDate(2026, 2, 1), QTime(8, 0)));
  QCOMPARE(row.text(QStringLiteral("ertesi")), QStringLiteral("2026-02-01 10:30:00.000"));
}

// A statement the connection keeps prepared still runs, with the new columns, after the
// table it reads has changed its columns (an upgrade from another workstation).
void PostgresDialectTest::keptStatementFollowsTheSchema() {
  if (!TestVeritabani::sunucuda())
    QSKIP("runs on the server engine only");
  TestVeritabani v;
  Connection &db = v.sahip();
  Statement(db, QStringLiteral("CREATE TABLE deneme_kalici (id integer, ad text)")).execute();
  Statement(db, QStringLiteral("INSERT INTO deneme_kalici VALUES (1, 'bir')")).execute();
  const auto oku = [&] {
    return Statement(db, QStringLiteral("SELECT * FROM deneme_kalici WHERE id = :id"))
        .integer(QStringLiteral("id"), 1)
        .open();
  };
  QCOMPARE(oku().columns(), (QStringList{"id", "ad"}));
  Statement(db, QStringLiteral("ALTER TABLE deneme_kalici ADD COLUMN not_ text DEFAULT 'yeni'")).execute();
  const ResultSet sonra = oku();
  QCOMPARE(sonra.columns(), (QStringList{"id", "ad", "not_"}));
  QCOMPARE(sonra.first().text(QStringLiteral("not_")), QStringLiteral("yeni"));
}

// A procedure's script is read once per connection and kept until the server announces a
// change: the second call needs no lookup (the workstation may no longer even read the
// scripts), and a script changed from another connection is run in its new form.
void PostgresDialectTest::procedureKeptUntilChangeAnnounced() {
  if (!TestVeritabani::sunucuda())
    QSKIP("runs on the server engine only");
  TestVeritabani v;
  Connection &sahip = v.sahip();
  const auto betik = [&](const QString &metin) {
    Statement(sahip, QStringLiteral("INSERT INTO sema_prosedur(ad, metin) VALUES('ap_Deneme', :metin) "
                                    "ON CONFLICT (ad) DO UPDATE SET metin = excluded.metin"))
        .text(QStringLiteral("metin"), metin)
        .execute();
  };
  const auto cagir = [&] {
    return Statement(v.db(), QStringLiteral("EXEC ap_Deneme :A")).text(QStringLiteral("A"), QStringLiteral("x")).open();
  };
  betik(QStringLiteral("-- PARAMS: A\nSELECT :A AS a"));
  // An announcement reaches the workstation with its next exchange with the server.
  const QString rol =
      Statement(v.db(), QStringLiteral("SELECT session_user AS rol")).open().first().text(QStringLiteral("rol"));
  QCOMPARE(cagir().first().text(QStringLiteral("a")), QStringLiteral("x"));

  Statement(sahip, QStringLiteral("REVOKE SELECT ON sema_prosedur FROM %1").arg(rol)).execute();
  QCOMPARE(cagir().first().text(QStringLiteral("a")), QStringLiteral("x"));
  Statement(sahip, QStringLiteral("GRANT SELECT ON sema_prosedur TO %1").arg(rol)).execute();

  betik(QStringLiteral("-- PARAMS: A\nSELECT :A || 'y' AS a"));
  Statement(v.db(), QStringLiteral("SELECT 1 AS bir")).open();
  QCOMPARE(cagir().first().text(QStringLiteral("a")), QStringLiteral("xy"));
}

QTEST_GUILESS_MAIN(PostgresDialectTest)
#include "tst_PostgresDialect.moc"
