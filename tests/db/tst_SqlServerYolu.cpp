// The SQL Server path without a server: a stand-in for the ODBC driver, registered under
// its name, answers each statement with the result sets or the error a server gives, so
// that the statement helper's reading of a procedure's output values and the transaction
// retry are held to what SQL Server sends.
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/Statement.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTest>
#include <deque>
#include <optional>

namespace {

// One result set: rows under named columns, or only a count of rows changed (what a
// statement of a procedure without NOCOUNT reports).
struct SonucKumesi {
  QStringList kolonlar;
  QVector<QVariantList> satirlar;
  int degisen = -1;
};

// The server's answer to one statement: its result sets, or an error with its numbers.
struct Cevap {
  QVector<SonucKumesi> kumeler;
  std::optional<QString> hataKodu;
};

struct Sunucu {
  std::deque<Cevap> cevaplar;
  QStringList gelenler;
  int baslatilan = 0;
  int onaylanan = 0;
  int geriAlinan = 0;
};

Sunucu sunucu;

class SahteSonuc final : public QSqlResult {
public:
  explicit SahteSonuc(const QSqlDriver *surucu) : QSqlResult(surucu) {}

protected:
  bool prepare(const QString &sql) override {
    setQuery(sql);
    return true;
  }
  bool reset(const QString &sql) override {
    setQuery(sql);
    return exec();
  }
  bool exec() override {
    sunucu.gelenler.append(lastQuery());
    if (sunucu.cevaplar.empty())
      qFatal("Sahte sunucuya beklenmeyen deyim: %s", qPrintable(lastQuery()));
    cevap_ = sunucu.cevaplar.front();
    sunucu.cevaplar.pop_front();
    if (cevap_.hataKodu) {
      setLastError(QSqlError(QStringLiteral("sunucu hatası"), QString(), QSqlError::StatementError, *cevap_.hataKodu));
      setActive(false);
      return false;
    }
    kume_ = 0;
    ac();
    return true;
  }
  bool nextResult() override {
    if (kume_ + 1 >= cevap_.kumeler.size())
      return false;
    ++kume_;
    ac();
    return true;
  }
  QVariant data(int i) override { return simdiki().satirlar.at(at()).at(i); }
  bool isNull(int i) override { return data(i).isNull(); }
  bool fetch(int i) override {
    if (i < 0 || i >= simdiki().satirlar.size())
      return false;
    setAt(i);
    return true;
  }
  bool fetchFirst() override { return fetch(0); }
  bool fetchLast() override { return fetch(simdiki().satirlar.size() - 1); }
  int size() override { return -1; }
  int numRowsAffected() override { return cevap_.kumeler.isEmpty() ? 0 : simdiki().degisen; }
  QSqlRecord record() const override {
    QSqlRecord kayit;
    if (!cevap_.kumeler.isEmpty())
      for (const QString &kolon : cevap_.kumeler.at(kume_).kolonlar)
        kayit.append(QSqlField(kolon));
    return kayit;
  }

private:
  const SonucKumesi &simdiki() const { return cevap_.kumeler.at(kume_); }
  void ac() {
    setActive(true);
    setSelect(!cevap_.kumeler.isEmpty() && !simdiki().kolonlar.isEmpty());
    setAt(QSql::BeforeFirstRow);
  }
  Cevap cevap_;
  int kume_ = 0;
};

class SahteSurucu final : public QSqlDriver {
public:
  bool hasFeature(DriverFeature f) const override {
    return f == Transactions || f == PreparedQueries || f == PositionalPlaceholders || f == MultipleResultSets;
  }
  bool open(const QString &, const QString &, const QString &, const QString &, int, const QString &) override {
    setOpen(true);
    return true;
  }
  void close() override { setOpen(false); }
  QSqlResult *createResult() const override { return new SahteSonuc(this); }
  bool beginTransaction() override {
    ++sunucu.baslatilan;
    return true;
  }
  bool commitTransaction() override {
    ++sunucu.onaylanan;
    return true;
  }
  bool rollbackTransaction() override {
    ++sunucu.geriAlinan;
    return true;
  }
};

SonucKumesi satirlar(const QStringList &kolonlar, const QVector<QVariantList> &degerler) {
  return {kolonlar, degerler};
}
SonucKumesi degisen(int adet) { return {{}, {}, adet}; }

} // namespace

Q_DECLARE_METATYPE(QVector<SonucKumesi>)

class SqlServerYoluTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void init();
  void cikisDegerleri_data();
  void cikisDegerleri();
  void cakismadaYenidenDener_data();
  void cakismadaYenidenDener();
  void reddinSinifi_data();
  void reddinSinifi();

private:
  Connection db_{QStringLiteral("sqlserver-yolu")};
};

void SqlServerYoluTest::initTestCase() {
  // The stand-in takes the ODBC driver's name, so the connection opens it as it would the
  // real one.
  QSqlDatabase::registerSqlDriver(QStringLiteral("QODBC"), new QSqlDriverCreator<SahteSurucu>);
  ConnectionSettings ayar;
  ayar.engine = Engine::SqlServer;
  ayar.host = QStringLiteral("127.0.0.1");
  ayar.port = 1433;
  ayar.database = QStringLiteral("b2b");
  db_.configure(ayar);
  db_.open();
}

void SqlServerYoluTest::init() { sunucu = Sunucu{}; }

// A procedure's rows come first, its output values in a final one-row result set; the
// counts of changed rows a procedure reports in between are passed over.
void SqlServerYoluTest::cikisDegerleri_data() {
  QTest::addColumn<QVector<SonucKumesi>>("kumeler");
  QTest::addColumn<int>("satirSayisi");
  QTest::addColumn<QVariantMap>("cikislar");
  const SonucKumesi sepet = satirlar({"stok_kodu", "miktar"}, {{"P1", 2}, {"P2", 1}});
  const SonucKumesi toplamlar = satirlar({"BRUTTUTAR", "KDV"}, {{150.5, 30.1}});
  const QVariantMap degerler{{"BRUTTUTAR", 150.5}, {"KDV", 30.1}};
  QTest::newRow("satırlar ve çıkış değerleri") << QVector<SonucKumesi>{sepet, toplamlar} << 2 << degerler;
  QTest::newRow("aradaki satır sayıları")
      << QVector<SonucKumesi>{degisen(2), sepet, degisen(0), toplamlar} << 2 << degerler;
  QTest::newRow("boş sepetin değerleri") << QVector<SonucKumesi>{satirlar({"stok_kodu", "miktar"}, {}), toplamlar} << 0
                                         << degerler;
  QTest::newRow("satırı olmayan değerler") << QVector<SonucKumesi>{sepet, satirlar({"BRUTTUTAR", "KDV"}, {})} << 2
                                           << QVariantMap{{"BRUTTUTAR", QVariant()}, {"KDV", QVariant()}};
  QTest::newRow("yalnız satırlar") << QVector<SonucKumesi>{sepet} << 2 << QVariantMap{};
  QTest::newRow("hiç sonuç yok") << QVector<SonucKumesi>{degisen(1)} << 0 << QVariantMap{};
}

void SqlServerYoluTest::cikisDegerleri() {
  QFETCH(QVector<SonucKumesi>, kumeler);
  QFETCH(int, satirSayisi);
  QFETCH(QVariantMap, cikislar);
  sunucu.cevaplar.push_back({kumeler, {}});

  const ResultSet sonuc = Statement(db_, QStringLiteral("EXEC ap_Sepet :CARIKOD,:TUMU"))
                              .text(QStringLiteral("CARIKOD"), QStringLiteral("BAYI01"))
                              .integer(QStringLiteral("TUMU"), 0)
                              .open();

  // The call goes to the server as written, with its values bound.
  QCOMPARE(sunucu.gelenler, QStringList{QStringLiteral("EXEC ap_Sepet ?,?")});
  QCOMPARE(sonuc.size(), satirSayisi);
  QCOMPARE(sonuc.outputs.keys(), cikislar.keys());
  for (auto it = cikislar.cbegin(); it != cikislar.cend(); ++it)
    QCOMPARE(sonuc.outputs.value(it.key()), it.value());
}

// A transaction that loses a deadlock (1205) or waits past the lock time-out (1222) runs
// again; ODBC joins the numbers of all the messages of one failure. Any other error ends
// the transaction at once.
void SqlServerYoluTest::cakismadaYenidenDener_data() {
  QTest::addColumn<QString>("hataKodu");
  QTest::addColumn<bool>("yenidenDenenir");
  QTest::newRow("kilitlenme") << "1205" << true;
  QTest::newRow("kilit zaman aşımı") << "1222" << true;
  QTest::newRow("birleşik kodlar") << "3998;1205" << true;
  QTest::newRow("yabancı anahtar") << "547" << false;
  QTest::newRow("benzer numara") << "12050" << false;
  QTest::newRow("kodsuz") << "" << false;
}

void SqlServerYoluTest::cakismadaYenidenDener() {
  QFETCH(QString, hataKodu);
  QFETCH(bool, yenidenDenenir);
  sunucu.cevaplar.push_back({{}, hataKodu});
  sunucu.cevaplar.push_back({{degisen(1)}, {}});

  int calisan = 0;
  auto blok = [&] {
    ++calisan;
    Statement(db_, QStringLiteral("UPDATE tb_siparis SET kilitli = 'E' WHERE siparis_no = :NO"))
        .integer(QStringLiteral("NO"), 7)
        .execute();
  };
  if (yenidenDenenir) {
    transactionIcinde(db_, blok);
    QCOMPARE(sunucu.onaylanan, 1);
  } else {
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, transactionIcinde(db_, blok));
    QCOMPARE(sunucu.onaylanan, 0);
  }
  QCOMPARE(calisan, yenidenDenenir ? 2 : 1);
  QCOMPARE(sunucu.baslatilan, calisan);
  QCOMPARE(sunucu.geriAlinan, 1);
}

// The server's refusals reach the program as their own kinds: a session that ended (the
// procedures' 51001) sends the user to the login, a refused row or right (51002, or the
// server's own 229/230) is one Turkish text; anything else stays a database error.
void SqlServerYoluTest::reddinSinifi_data() {
  QTest::addColumn<QString>("hataKodu");
  QTest::addColumn<QString>("sinif");
  QTest::newRow("oturum bitti") << "51001" << "OturumSonaErdiHatasi";
  QTest::newRow("birleşik kodlarda oturum") << "3621;51001" << "OturumSonaErdiHatasi";
  QTest::newRow("yetkisiz satır") << "51002" << "YetkiHatasi";
  QTest::newRow("izin yok") << "229" << "YetkiHatasi";
  QTest::newRow("kolon izni yok") << "230" << "YetkiHatasi";
  QTest::newRow("benzer numara") << "510011" << "VeritabaniHatasi";
  QTest::newRow("yabancı anahtar") << "547" << "VeritabaniHatasi";
}

void SqlServerYoluTest::reddinSinifi() {
  QFETCH(QString, hataKodu);
  QFETCH(QString, sinif);
  sunucu.cevaplar.push_back({{}, hataKodu});
  try {
    Statement(db_, QStringLiteral("EXEC ap_OturumSuruyor")).open();
    QFAIL("hata beklenirdi");
  } catch (const VeritabaniHatasi &hata) {
    QCOMPARE(hata.sinifAdi(), sinif);
  }
}

QTEST_GUILESS_MAIN(SqlServerYoluTest)
#include "tst_SqlServerYolu.moc"
