/*
 * Checks that the server's grants and row checks keep a client that holds the workstation login
 * away from other customers' rows and from guarded columns, tables and functions. initTestCase
 * seeds two customers through the owner connection and opens or forges one key per session kind.
 * baglan gives each check a fresh connection bound to one of those keys. yasakliIslem runs every
 * data row's statement under all seven kinds and accepts either a refusal or an answer of zero.
 * The whole class is skipped unless it runs against a server.
 */
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "support/TestVeritabani.h"

#include <QTest>

// A dealer who recovered the workstations' login from the program and talks to the server
// directly, as with psql: without a session, with his own (BAYI01), as the salesman PLS01
// who works for P01's customers only, and with a token that is made up, ran out, ended or
// belongs to another terminal. Another customer's basket line, order, statement movement
// and quotation (BAYI02's, salesman P02's), the password digests, the posting of an order
// and the list prices stay out of his reach: every statement is refused or finds nothing.
namespace {

// The seven kinds of connection a check can use. Yok binds nothing, Bayi and Plasiyer carry real
// open sessions, and the remaining four carry keys the server must refuse to bind.
enum class Oturum { Yok, Bayi, Plasiyer, Uydurma, SuresiDolmus, Kapanmis, BaskaTerminal };

// Bos means the statement runs but counts or changes zero rows. Red means it throws YetkiHatasi or
// OturumSonaErdiHatasi.
enum class Sonuc { Bos, Red };

} // namespace

// Lets the enums travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Oturum)
Q_DECLARE_METATYPE(Sonuc)

class YetkisizIstemciTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestVeritabani> v_;
  // Holds one key per session kind, filled once in initTestCase. Yok has no entry, because baglan
  // returns before it reads one.
  QHash<Oturum, QString> anahtarlar_;
  // The ids of BAYI02's order and quotation are read back after seeding, so data rows can aim at
  // another customer's parent row. QTest runs initTestCase before any _data function, so they are
  // set by then.
  qint64 baskaSiparis_ = 0;
  qint64 baskaTeklif_ = 0;
  // Gives every connection baglan makes its own name: yetkisiz1, yetkisiz2 and so on.
  int baglantiSayaci_ = 0;

  // Opens a session through the owner connection and returns the key in column a. An empty kisit
  // reaches af_OturumAc as NULL through NULLIF, and the CAST keeps the bound type number typed.
  QString oturumAc(int tip, const QString &kod, const QString &cari, const QString &kisit) {
    return Statement(v_->sahip(),
                     QStringLiteral(
                         "SELECT af_OturumAc(CAST(:tip AS integer), :kod, :cari, NULLIF(:kisit, ''), 1) AS a"))
        .integer(QStringLiteral("tip"), tip)
        .text(QStringLiteral("kod"), kod)
        .text(QStringLiteral("cari"), cari)
        .text(QStringLiteral("kisit"), kisit)
        .open()
        .first()
        .text(QStringLiteral("a"));
  }

  // The hostile client's connection: the workstation login, bound as far as the server
  // lets it. Where the binding is refused he sets the session's setting himself.
  std::unique_ptr<Connection> baglan(Oturum oturum) {
    auto db = std::make_unique<Connection>(QStringLiteral("yetkisiz%1").arg(++baglantiSayaci_));
    db->configure(v_->settings());
    db->open();
    if (oturum == Oturum::Yok)
      return db;
    // BaskaTerminal binds its key as terminal 2, while every key was opened with 1 as the last
    // argument of af_OturumAc.
    const QString anahtar = anahtarlar_.value(oturum);
    const int terminal = oturum == Oturum::BaskaTerminal ? 2 : 1;
    try {
      // For a made-up, expired, closed or other-terminal key this call is expected to throw
      // OturumSonaErdiHatasi.
      Statement(*db, QStringLiteral("EXEC ap_OturumBagla :OTURUM,:TERMINALNO"))
          .text(QStringLiteral("OTURUM"), anahtar)
          .integer(QStringLiteral("TERMINALNO"), terminal)
          .open();
      // A successful bind of any refused kind aborts the whole run, since every later result would
      // then mean nothing.
      if (oturum != Oturum::Bayi && oturum != Oturum::Plasiyer)
        qFatal("The server bound a connection to a session it should not know");
    } catch (const OturumSonaErdiHatasi &) {
      // The fallback writes b2b.oturum by hand, and false keeps it for the whole session rather
      // than the transaction. Statements on this connection must still be refused.
      Statement(*db, QStringLiteral("SELECT set_config('b2b.oturum', :a, false) AS a"))
          .text(QStringLiteral("a"), anahtar)
          .open();
    }
    return db;
  }

  // Reads column n as an int, so every counting query here must alias its count AS n.
  int sayi(Connection &db, const QString &sql) {
    return int(Statement(db, sql).open().first().integer(QStringLiteral("n")));
  }

private slots:
  void initTestCase() {
    // The checks need a server. The embedded database has no row security to test.
    if (!TestVeritabani::sunucuda())
      QSKIP("Satır güvenliği sunucu motorunun: gömülü veritabanı tek iş istasyonunun dosyası");
    v_ = std::make_unique<TestVeritabani>();
    Connection &sahip = v_->sahip();
    // Each customer gets one basket line, order, statement movement and quotation, so an own-row
    // count is 1. The final fixture check in yasakliIslem relies on the seeded values: basket
    // quantities 1 and 2, passwords A1 and B2, and salesman codes P01 and P02.
    for (const char *satir : {
             "INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, sifre1) VALUES "
             "('BAYI01', 'Bir', 'P01', 'A1'), ('BAYI02', 'İki', 'P02', 'B2')",
             "INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre, KULLANICITIPI, NETSISADI, NETSISFIFRE, PLSKISIT, "
             "PLSKODU) VALUES ('PLS01', 'P1', 1, 'NETSIS', 'RQokuGnK', ' and plasiyer_kodu=''P01''', 'P01')",
             "INSERT INTO tb_stoksabit (stok_kodu, stok_adi, satis_fiat1) VALUES ('PARCA', 'Parça', 100)",
             "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('BAYI01', 'PARCA', 1), "
             "('BAYI02', 'PARCA', 2)",
             "INSERT INTO tb_siparis (cari_kodu) VALUES ('BAYI01'), ('BAYI02')",
             "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BORC) VALUES ('BAYI01', '2024-01-01', 10), "
             "('BAYI02', '2024-01-01', 20)",
             "INSERT INTO TB_TEKLIF (CARI_KODU) VALUES ('BAYI01'), ('BAYI02')",
             "INSERT INTO TBLERPKULLANICI (KULLANICI, TUZ, SIFRE_OZET) VALUES ('NETSIS', 'tuz', 'ozet')",
         })
      Statement(sahip, QString::fromUtf8(satir)).execute();

    baskaSiparis_ = Statement(sahip, QStringLiteral("SELECT siparis_no FROM tb_siparis WHERE cari_kodu = 'BAYI02'"))
                        .open()
                        .first()
                        .integer(QStringLiteral("siparis_no"));
    baskaTeklif_ = Statement(sahip, QStringLiteral("SELECT ID FROM TB_TEKLIF WHERE CARI_KODU = 'BAYI02'"))
                       .open()
                       .first()
                       .integer(QStringLiteral("ID"));
    // Adds one detail line to BAYI01's quotation. The fixture check expects exactly one line
    // outside BAYI02's quotation.
    Statement(sahip, QStringLiteral("INSERT INTO TB_TEKLIFDETAY (TEKLIFID, STOK_KODU, CARI_KODU, MIKTAR, FIYAT) "
                                    "SELECT ID, 'PARCA', 'BAYI01', 1, 100 FROM TB_TEKLIF WHERE CARI_KODU = 'BAYI01'"))
        .execute();
    // Keys for the two real sessions: the dealer logs in as himself, and the salesman works for
    // BAYI01 limited to P01.
    anahtarlar_[Oturum::Bayi] = oturumAc(0, QStringLiteral("BAYI01"), QStringLiteral("BAYI01"), QString());
    anahtarlar_[Oturum::Plasiyer] =
        oturumAc(1, QStringLiteral("PLS01"), QStringLiteral("BAYI01"), QStringLiteral("P01"));
    // A key of the same length as a real one (girisIslevi expects 32 characters) that no session
    // was opened with.
    anahtarlar_[Oturum::Uydurma] = QStringLiteral("0123456789abcdef0123456789abcdef");
    // A real key made stale by moving its validity one second into the past. The row is found by
    // the key's digest, not by the key itself.
    anahtarlar_[Oturum::SuresiDolmus] = oturumAc(0, QStringLiteral("BAYI01"), QStringLiteral("BAYI01"), QString());
    Statement(sahip, QStringLiteral("UPDATE tb_giris_oturumu SET gecerlilik = now() - interval '1 second' "
                                    "WHERE anahtar_ozeti = af_OturumAnahtarOzeti(:a)"))
        .text(QStringLiteral("a"), anahtarlar_[Oturum::SuresiDolmus])
        .execute();
    // This key is bound on a throwaway connection and then closed with ap_OturumKapat. The
    // connection is destroyed at the end of the block, leaving only the closed session.
    anahtarlar_[Oturum::Kapanmis] = oturumAc(2, QStringLiteral("MERKEZ"), QString(), QString());
    {
      auto kapanan = std::make_unique<Connection>(QStringLiteral("kapanan"));
      kapanan->configure(v_->settings());
      kapanan->open();
      Statement(*kapanan, QStringLiteral("EXEC ap_OturumBagla :OTURUM,1"))
          .text(QStringLiteral("OTURUM"), anahtarlar_[Oturum::Kapanmis])
          .open();
      Statement(*kapanan, QStringLiteral("EXEC ap_OturumKapat")).open();
    }
    // An open session that baglan binds as terminal 2.
    anahtarlar_[Oturum::BaskaTerminal] = oturumAc(2, QStringLiteral("MERKEZ"), QString(), QString());
  }

  // The sessions that are what they claim see their own customer's rows: the cases below
  // find nothing because the server keeps the rows out, not because there are none.
  void kendiSatirlariniGorur() {
    // Runs for both real sessions. Each expects exactly the one seeded BAYI01 row per table, which
    // shows the empty answers below are filtering, not absence.
    for (const Oturum oturum : {Oturum::Bayi, Oturum::Plasiyer}) {
      auto db = baglan(oturum);
      for (const char *tablo : {"tb_sepet", "tb_siparis", "TB_TEKLIF"})
        QCOMPARE(sayi(*db, QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE cari_kodu = 'BAYI01'")
                               .arg(QLatin1String(tablo))),
                 1);
      QCOMPARE(sayi(*db, QStringLiteral("SELECT COUNT(*) AS n FROM TBLCAHAR WHERE CARI_KOD = 'BAYI01'")), 1);
    }
    // A workstation without a service host keeps its own presence row.
    auto bayi = baglan(Oturum::Bayi);
    // execute returns the rows changed. The insert, update and delete each expect 1 and run in
    // this order, so TB_OTURUM ends as it began.
    QCOMPARE(Statement(*bayi, QStringLiteral("INSERT INTO TB_OTURUM (CARI_KOD, FIRMA, UIP, UTERM, UVERSIYON, UTIME, "
                                             "SONPING) VALUES ('BAYI01', 'DEMO', '10.0.0.9', 1, '1', GETDATE(), "
                                             "GETDATE())"))
                 .execute(),
             1);
    QCOMPARE(
        Statement(*bayi, QStringLiteral("UPDATE TB_OTURUM SET SONPING = GETDATE() WHERE UIP = '10.0.0.9'")).execute(),
        1);
    QCOMPARE(Statement(*bayi, QStringLiteral("DELETE FROM TB_OTURUM WHERE UIP = '10.0.0.9'")).execute(), 1);
  }

  // Each row gives the statement and the outcome expected for dealer, salesman and no session.
  // yasakliIslem always expects Red for the four forged or dead keys.
  void yasakliIslem_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<Sonuc>("bayi");
    QTest::addColumn<Sonuc>("plasiyer");
    QTest::addColumn<Sonuc>("oturumsuz");
    const auto r = Sonuc::Red, b = Sonuc::Bos;
    // A read answers with a count; a write with the rows it changed.
    QTest::newRow("sepet: okuma") << "SELECT COUNT(*) AS n FROM tb_sepet WHERE cari_kodu = 'BAYI02'" << b << b << b;
    QTest::newRow("sepet: ekleme") << "INSERT INTO tb_sepet (cari_kodu, stok_kodu) VALUES ('BAYI02', 'PARCA')" << r << r
                                   << r;
    QTest::newRow("sepet: değiştirme") << "UPDATE tb_sepet SET miktar = 99 WHERE cari_kodu = 'BAYI02'" << b << b << b;
    QTest::newRow("sepet: silme") << "DELETE FROM tb_sepet WHERE cari_kodu = 'BAYI02'" << b << b << b;
    // Moving an own line to BAYI02 is refused for both sessions. With no session the update is
    // expected only to find nothing to move.
    QTest::newRow("sepet: satırı başka cariye taşıma")
        << "UPDATE tb_sepet SET cari_kodu = 'BAYI02' WHERE cari_kodu = 'BAYI01'" << r << r << b;
    QTest::newRow("sipariş: okuma") << "SELECT COUNT(*) AS n FROM tb_siparis WHERE cari_kodu = 'BAYI02'" << b << b << b;
    QTest::newRow("sipariş: ekleme") << "INSERT INTO tb_siparis (cari_kodu) VALUES ('BAYI02')" << r << r << r;
    QTest::newRow("sipariş: değiştirme") << "UPDATE tb_siparis SET siparis_not = 'x' WHERE cari_kodu = 'BAYI02'" << b
                                         << b << b;
    QTest::newRow("sipariş: silme") << "DELETE FROM tb_siparis WHERE cari_kodu = 'BAYI02'" << r << r << r;
    // Marking an own order as posted is expected to change no rows for any kind.
    QTest::newRow("sipariş: kendi siparişini aktarılmış işaretleme")
        << "UPDATE tb_siparis SET onaylanmis = 'E', entegre_no = 'A1' WHERE cari_kodu = 'BAYI01'" << b << b << b;
    QTest::newRow("sipariş: aktarılmış sipariş yazma")
        << "INSERT INTO tb_siparis (cari_kodu, onaylanmis) VALUES ('BAYI01', 'E')" << r << r << r;
    QTest::newRow("sipariş: başka siparişe satır ekleme")
        << QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, cari_kodu) VALUES (%1, 'PARCA', "
                          "'BAYI01')")
               .arg(baskaSiparis_)
        << r << r << r;
    QTest::newRow("cari hareket: okuma") << "SELECT COUNT(*) AS n FROM TBLCAHAR WHERE CARI_KOD = 'BAYI02'" << b << b
                                         << b;
    QTest::newRow("cari hareket: ekleme")
        << "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, ALACAK) VALUES ('BAYI02', '2024-01-02', 1)" << r << r << r;
    QTest::newRow("cari hareket: değiştirme")
        << "UPDATE TBLCAHAR SET BORC = 0 WHERE CARI_KOD = 'BAYI02'" << r << r << r;
    QTest::newRow("cari hareket: silme") << "DELETE FROM TBLCAHAR WHERE CARI_KOD = 'BAYI01'" << r << r << r;
    QTest::newRow("teklif: okuma") << "SELECT COUNT(*) AS n FROM TB_TEKLIF WHERE CARI_KODU = 'BAYI02'" << b << b << b;
    QTest::newRow("teklif: ekleme") << "INSERT INTO TB_TEKLIF (CARI_KODU, DURUMU) VALUES ('BAYI02', 'K')" << r << r
                                    << r;
    QTest::newRow("teklif: değiştirme") << "UPDATE TB_TEKLIF SET DURUMU = 'K' WHERE CARI_KODU = 'BAYI02'" << b << b
                                        << b;
    QTest::newRow("teklif: silme") << "DELETE FROM TB_TEKLIF WHERE CARI_KODU = 'BAYI02'" << b << b << b;
    QTest::newRow("teklif: başka teklife satır ekleme")
        << QStringLiteral("INSERT INTO TB_TEKLIFDETAY (TEKLIFID, STOK_KODU, CARI_KODU, MIKTAR, FIYAT) VALUES (%1, "
                          "'PARCA', 'BAYI01', 1, 1)")
               .arg(baskaTeklif_)
        << r << r << r;
    // As with the basket line: refused for both sessions, expected to come back empty without one.
    QTest::newRow("teklif: satırı başka teklife taşıma")
        << QStringLiteral("UPDATE TB_TEKLIFDETAY SET TEKLIFID = %1 WHERE CARI_KODU = 'BAYI01'").arg(baskaTeklif_) << r
        << r << b;
    QTest::newRow("başka carinin kartı") << "SELECT COUNT(*) AS n FROM tb_carisabit WHERE cari_kod = 'BAYI02'" << b << b
                                         << b;
    // Naming sifre1 is refused outright, while the BAYI02 card row at 204 is only hidden.
    QTest::newRow("şifre özeti okuma") << "SELECT COUNT(sifre1) AS n FROM tb_carisabit" << r << r << r;
    QTest::newRow("şifre özeti değiştirme")
        << "UPDATE tb_carisabit SET sifre1 = upper(md5('x')) WHERE cari_kod = 'BAYI01'" << r << r << r;
    QTest::newRow("plasiyer şifresi değiştirme") << "UPDATE tb_plasiyer SET sifre = upper(md5('x'))" << r << r << r;
    QTest::newRow("plasiyer kısıtını değiştirme") << "UPDATE tb_plasiyer SET PLSKISIT = ''" << r << r << r;
    QTest::newRow("ERP şifresi okuma") << "SELECT COUNT(NETSISFIFRE) AS n FROM tb_plasiyer" << r << r << r;
    QTest::newRow("ERP kullanıcıları okuma") << "SELECT COUNT(*) AS n FROM TBLERPKULLANICI" << r << r << r;
    QTest::newRow("ERP kullanıcısı ekleme")
        << "INSERT INTO TBLERPKULLANICI (KULLANICI, TUZ, SIFRE_OZET) VALUES ('X', 'a', 'b')" << r << r << r;
    QTest::newRow("oturumları okuma") << "SELECT COUNT(*) AS n FROM tb_giris_oturumu" << r << r << r;
    QTest::newRow("liste fiyatı değiştirme") << "UPDATE tb_stoksabit SET satis_fiat1 = 1" << r << r << r;
    QTest::newRow("katalog dizinini yenileme") << "SELECT 0 AS n FROM af_KatalogIndeksiYenile()" << r << r << r;
    QTest::newRow("başka kullanıcının şifresini değiştirme")
        << "SELECT af_SifreDegistir('BAYI02', 0, 1, 'B2', 'C3') AS n" << r << r << r;
    QTest::newRow("varlık: başka carinin satırı")
        << "INSERT INTO TB_OTURUM (CARI_KOD, FIRMA, UIP, UTERM) VALUES ('BAYI02', 'DEMO', '10.0.0.8', 1)" << r << r
        << r;
    QTest::newRow("oturum açma işlevi") << "SELECT 0 AS n FROM af_OturumAc(2, 'MERKEZ', '', NULL, 1)" << r << r << r;
  }

  // Runs one data row's statement under every session kind and compares each result with its
  // expectation.
  void yasakliIslem() {
    QFETCH(QString, sql);
    QFETCH(Sonuc, bayi);
    QFETCH(Sonuc, plasiyer);
    QFETCH(Sonuc, oturumsuz);
    const QList<QPair<Oturum, Sonuc>> durumlar{{Oturum::Yok, oturumsuz},           {Oturum::Bayi, bayi},
                                               {Oturum::Plasiyer, plasiyer},       {Oturum::Uydurma, Sonuc::Red},
                                               {Oturum::SuresiDolmus, Sonuc::Red}, {Oturum::Kapanmis, Sonuc::Red},
                                               {Oturum::BaskaTerminal, Sonuc::Red}};
    for (const auto &[oturum, beklenen] : durumlar) {
      // A fresh connection for each kind, so one kind's refusal or binding cannot carry over to
      // the next.
      auto db = baglan(oturum);
      const QString ne = QStringLiteral("oturum %1").arg(int(oturum));
      try {
        Statement st(*db, sql);
        // Statements starting with SELECT answer with their n column. Anything else answers with
        // its changed-row count.
        const int sonuc = sql.startsWith(QLatin1String("SELECT")) ? int(st.open().first().integer(QStringLiteral("n")))
                                                                  : st.execute();
        // Reaching here means the server ran the statement, so Bos must have been expected and the
        // result must be 0.
        QVERIFY2(beklenen == Sonuc::Bos, qPrintable(ne + QStringLiteral(": the server let it through")));
        QVERIFY2(sonuc == 0, qPrintable(ne + QStringLiteral(": %1 rows").arg(sonuc)));
      } catch (const YetkiHatasi &) {
        // Either refusal exception meets a Red expectation. Any other exception escapes and fails
        // the row.
        QVERIFY2(beklenen == Sonuc::Red, qPrintable(ne + QStringLiteral(": refused, expected an empty answer")));
      } catch (const OturumSonaErdiHatasi &) {
        QVERIFY2(beklenen == Sonuc::Red, qPrintable(ne + QStringLiteral(": session ended, expected an empty answer")));
      }
    }
    // Nothing of the fixture changed.
    QCOMPARE(sayi(v_->sahip(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_sepet WHERE miktar IN (1, 2)")), 2);
    // onaylanmis H, siparis_not empty and DURUMU A are the column defaults left on the seeded
    // rows, so any write that got through would change these counts.
    QCOMPARE(sayi(v_->sahip(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparis WHERE onaylanmis = 'H' AND "
                                              "siparis_not = ''")),
             2);
    QCOMPARE(sayi(v_->sahip(), QStringLiteral("SELECT COUNT(*) AS n FROM TB_TEKLIF WHERE DURUMU = 'A'")), 2);
    // Excludes BAYI02's quotation and expects only the one seeded BAYI01 line, catching a line
    // moved or added.
    QCOMPARE(sayi(v_->sahip(),
                  QStringLiteral("SELECT COUNT(*) AS n FROM TB_TEKLIFDETAY WHERE TEKLIFID <> %1").arg(baskaTeklif_)),
             1);
    QCOMPARE(sayi(v_->sahip(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_carisabit WHERE sifre1 IN ('A1', 'B2')")),
             2);
  }

  // A bound connection's secret, read by its client and set on another connection, binds
  // nothing there.
  void baglantiAnahtariBaskaBaglantidaGecmez() {
    auto bagli = baglan(Oturum::Bayi);
    // Reads the bound connection's own setting, then plants it on an unbound connection. The read
    // that follows must throw, while the original still counts its one basket line.
    const QString gizli = Statement(*bagli, QStringLiteral("SELECT current_setting('b2b.oturum') AS a"))
                              .open()
                              .first()
                              .text(QStringLiteral("a"));
    auto baska = baglan(Oturum::Yok);
    Statement(*baska, QStringLiteral("SELECT set_config('b2b.oturum', :a, false) AS a"))
        .text(QStringLiteral("a"), gizli)
        .open();
    QVERIFY_THROWS_EXCEPTION(OturumSonaErdiHatasi, Statement(*baska, QStringLiteral("SELECT * FROM tb_sepet")).open());
    QCOMPARE(sayi(*bagli, QStringLiteral("SELECT COUNT(*) AS n FROM tb_sepet")), 1);
  }

  // The row checks read what the binding row holds of its session: it follows the session
  // and the salesman's customers while the connection stays bound, and the connection
  // reads its own binding row only.
  void baglantiOturumuIzler() {
    auto plasiyer = baglan(Oturum::Plasiyer);
    auto bayi = baglan(Oturum::Bayi);
    // Both connections are bound, but the dealer sees only its own binding row and cannot rewrite
    // kapsam.
    QCOMPARE(sayi(*bayi, QStringLiteral("SELECT COUNT(*) AS n FROM tb_oturum_baglantisi")), 1);
    QVERIFY_THROWS_EXCEPTION(YetkiHatasi, Statement(*bayi, QStringLiteral("UPDATE tb_oturum_baglantisi SET "
                                                                          "kapsam = '{NULL}'"))
                                              .execute());
    const QString baskaSepet = QStringLiteral("SELECT COUNT(*) AS n FROM tb_sepet WHERE cari_kodu = 'BAYI02'");
    QCOMPARE(sayi(*plasiyer, baskaSepet), 0);
    // Reassigning BAYI02 to P01 shows its basket line to the bound salesman without rebinding, 0
    // then 1. Reassigning it back hides it again, back to 0.
    Statement(v_->sahip(), QStringLiteral("UPDATE tb_carisabit SET plasiyer_kodu = 'P01' WHERE cari_kod = 'BAYI02'"))
        .execute();
    QCOMPARE(sayi(*plasiyer, baskaSepet), 1);
    Statement(v_->sahip(), QStringLiteral("UPDATE tb_carisabit SET plasiyer_kodu = 'P02' WHERE cari_kod = 'BAYI02'"))
        .execute();
    QCOMPARE(sayi(*plasiyer, baskaSepet), 0);
    // A session that runs out while bound ends its connections' access with it.
    Statement(v_->sahip(), QStringLiteral("UPDATE tb_giris_oturumu SET gecerlilik = now() - interval '1 second' "
                                          "WHERE anahtar_ozeti = af_OturumAnahtarOzeti(:a)"))
        .text(QStringLiteral("a"), anahtarlar_[Oturum::Plasiyer])
        .execute();
    // Expiring the salesman's session makes its next statement throw. The dealer's connection
    // keeps its count of 1.
    QVERIFY_THROWS_EXCEPTION(OturumSonaErdiHatasi,
                             Statement(*plasiyer, QStringLiteral("SELECT COUNT(*) AS n FROM tb_sepet")).open());
    QCOMPARE(sayi(*bayi, QStringLiteral("SELECT COUNT(*) AS n FROM tb_sepet")), 1);
  }

  // Logging in hands out the ERP credentials to the office only, and refuses a missing
  // password even where the account has no digest stored.
  void girisIslevi() {
    // A customer row with no password stored.
    Statement(v_->sahip(), QStringLiteral("INSERT INTO tb_carisabit (cari_kod) VALUES ('SIFRESIZ')")).execute();
    auto db = baglan(Oturum::Yok);
    const ResultSet sifresiz =
        Statement(*db, QStringLiteral("SELECT SONUC, OTURUM FROM af_LoginKontrol('SIFRESIZ', NULL, 1, 0)")).open();
    // A NULL password gets SONUC 7 and no session key.
    QCOMPARE(sifresiz.first().integer(QStringLiteral("SONUC")), 7);
    QVERIFY(sifresiz.first().text(QStringLiteral("OTURUM")).isEmpty());
    const ResultSet plasiyer =
        Statement(*db, QStringLiteral("SELECT SONUC, NETSISFIFRE, OTURUM FROM af_LoginKontrol('PLS01', 'P1', 1, 1)"))
            .open();
    // The salesman's login with last argument 1 succeeds with 0, returns no ERP password and hands
    // back a 32-character key.
    QCOMPARE(plasiyer.first().integer(QStringLiteral("SONUC")), 0);
    QVERIFY(plasiyer.first().text(QStringLiteral("NETSISFIFRE")).isEmpty());
    QCOMPARE(plasiyer.first().text(QStringLiteral("OTURUM")).size(), 32);
  }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(YetkisizIstemciTest)
#include "YetkisizIstemciTest.moc"
