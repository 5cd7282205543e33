/*
 * Tests closing order lines that will not be delivered, using codes with a quote in them to check
 * how they are passed to the database. Each slot builds a SiparisKapatma, lists lines by order
 * number or by open cancel requests, and passes the rows to SiparisleriKapat. It then checks the
 * order line state, the state on the earlier delivery note's movement, the request state, and that
 * other orders keep their state. Rows close one at a time, so a failure leaves the rows before it
 * closed.
 */
#include "db/Statement.h"
#include "erp/SirketErp.h"
#include "orders/IrsaliyeFikstur.h"
#include "orders/SiparisBakiyeIslemleri.h"
#include "orders/SiparisKapatma.h"
#include "orders/SiparisListeleri.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QTemporaryDir>
#include <QTest>

using namespace IrsaliyeFikstur;
using Sonuc = SiparisKapatma::Sonuc;

// Closing order lines that will not be delivered. Customer BAYI'03 and part P'4 carry a
// quote in their codes; order S4 has the lines P'4 (partly delivered by an earlier
// delivery note) and P1; order S5 of BAYI01 has P'4 too and must stay as it is.
class KapatmaTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestVeritabani> tv_;
  QTemporaryDir pdf_;
  // Quotes in the customer and part codes make any query that pastes them into text break or match
  // wrong rows, so these values check that they are bound as parameters.
  const QString cari_ = QStringLiteral("BAYI'03");
  const QString stok_ = QStringLiteral("P'4");

  Connection &db() { return tv_->db(); }

  SiparisKapatma islem(Dialogs &d) {
    return SiparisKapatma(db(), d, ayarlar(), [this] { return std::make_unique<SirketErp>(db(), pdf_.path()); });
  }

  // Every listed row is selected and read with the closing window's column layout.
  static KapatmaGirdisi girdi(const ResultSet &liste, bool bakiyeIslemlerinden) {
    KapatmaGirdisi g{true, liste.size(), bakiyeIslemlerinden, {}};
    for (int i = 0; i < liste.size(); ++i)
      g.secilenler.append(IrsaliyeSorgulari::satirOku(liste.row(i), IrsaliyeSorgulari::Pencere::Kapatma));
    return g;
  }

  // A stock movement of an earlier delivery note that delivered part of an order line.
  void hareket(const QString &fisNo, const QString &stok, int kn) {
    // Writes a movement of delivery note I9 that delivered 2 units of order line kn.
    Statement(tv_->sahip(), QStringLiteral("INSERT INTO TBLSTHAR (STHAR_FTIRSIP, FISNO, STOK_KODU, STHAR_GCMIK, "
                                           "STHAR_SIPNUM, STRA_SIPKONT) VALUES (3, 'I9', :stok, 2, :fis, :kn)"))
        .text(QStringLiteral("stok"), stok)
        .text(QStringLiteral("fis"), fisNo)
        .integer(QStringLiteral("kn"), kn)
        .execute();
  }

  // Reads the order state field of the first movement on the given order; an unset field reads as
  // an empty string.
  QString hareketDurumu(const QString &fisNo) {
    return Statement(db(), QStringLiteral("SELECT STHAR_SIP_TURU AS d FROM TBLSTHAR WHERE STHAR_SIPNUM = :fis"))
        .text(QStringLiteral("fis"), fisNo)
        .open()
        .first()
        .text(QStringLiteral("d"));
  }

private slots:
  // A new database for each slot. S4's P'4 line orders 10 with 2 delivered, leaving 8; its P1 line
  // is untouched.
  void init() {
    tv_ = std::make_unique<TestVeritabani>();
    cari(tv_->sahip(), cari_);
    cari(tv_->sahip(), QStringLiteral("BAYI01"));
    parca(tv_->sahip(), stok_, 5);
    parca(tv_->sahip(), QStringLiteral("P1"), 5);
    erpKullanicisi(tv_->sahip());
    siparis(tv_->sahip(), QStringLiteral("S4"), cari_, QStringLiteral("44"), {{stok_, 10, 2}, {QStringLiteral("P1")}});
    siparis(tv_->sahip(), QStringLiteral("S5"), QStringLiteral("BAYI01"), QStringLiteral("45"), {{stok_}});
    // S5 also gets a movement on its P'4 line, so a close that matched by part code alone would
    // change it.
    hareket(QStringLiteral("S4"), stok_, 1);
    hareket(QStringLiteral("S5"), stok_, 1);
  }

  void tirnakliKodlarinSatiriKapanir() {
    // Cancel request on S4's P'4 line; the dispatch request on P1 must keep that line out of the
    // listing.
    const qint64 iptal = talep(tv_->sahip(), cari_, QStringLiteral("S4"), stok_, SiparisBakiyeIslemleri::Iptal);
    talep(tv_->sahip(), cari_, QStringLiteral("S4"), QStringLiteral("P1"), SiparisBakiyeIslemleri::Sevk);
    ScriptedDialogs d;
    auto is = islem(d);
    QVERIFY(is.NetsisAc());
    QVERIFY(is.CariKontrol(cari_));
    const ResultSet liste = *is.StoklariGetir(QString(), cari_, true);
    // Only the line with an open cancel request.
    QCOMPARE(liste.size(), 1);
    QCOMPARE(liste.first().text(QStringLiteral("SIPDURUM")), QStringLiteral("Açık"));
    QCOMPARE(liste.first().integer(QStringLiteral("INC_KEY_NO")), iptal);
    // Remaining is 10 ordered minus 2 delivered, 10 − 2 = 8.
    QCOMPARE(liste.first().real(QStringLiteral("KALANMIK")), 8.0);

    d.answers = {true};
    // The input comes from balance requests, so closing a line also closes its request.
    QCOMPARE(is.SiparisleriKapat(girdi(liste, true)), Sonuc::Kapatildi);
    QCOMPARE(d.questions.last(), QStringLiteral("Siparişler Kapatılacak. Eminmisiniz"));
    QCOMPARE(d.messages.last().first, QStringLiteral("Siparişler Kapatıldı"));
    QCOMPARE(satir(db(), QStringLiteral("S4"), 1, QStringLiteral("STHAR_HTUR")).toString(), QStringLiteral("K"));
    QCOMPARE(hareketDurumu(QStringLiteral("S4")), QStringLiteral("K"));
    QCOMPARE(talepDegeri(db(), iptal, QStringLiteral("durum")).toString(), QStringLiteral("K"));
    QCOMPARE(talepDegeri(db(), iptal, QStringLiteral("kapatan_kullanici")).toString(), QStringLiteral("MERKEZ1"));
    // The order's other line and the other customer's order keep their state.
    QCOMPARE(satir(db(), QStringLiteral("S4"), 2, QStringLiteral("STHAR_HTUR")).toString(), QStringLiteral("H"));
    QCOMPARE(satir(db(), QStringLiteral("S5"), 1, QStringLiteral("STHAR_HTUR")).toString(), QStringLiteral("H"));
    // S5's movement stays unset even though it shares the part code and line number with the
    // closed S4 line.
    QCOMPARE(hareketDurumu(QStringLiteral("S5")), QString());
    const ResultSet bakiye =
        SiparisListeleri::siparisBakiyeleriOku(db(), cari_, QDate(2026, 1, 1), QDate(2026, 12, 31));
    // Only P1 is left on the customer's balance, since P'4 is closed.
    QCOMPARE(bakiye.size(), 1);
    QCOMPARE(bakiye.first().text(QStringLiteral("stok_kodu")), QStringLiteral("P1"));
  }

  void denetimlerSirasiyla() {
    ScriptedDialogs d;
    auto is = islem(d);
    QVERIFY(is.NetsisAc());
    const ResultSet liste = *is.StoklariGetir(QStringLiteral("S4"), QString(), false);
    QCOMPARE(liste.size(), 2);
    // An empty list sends focus to the order number before any other check.
    QCOMPARE(is.SiparisleriKapat({true, 0, false, {}}), Sonuc::SiparisNoOdak);
    // Two listed rows but none selected stops with a message.
    QCOMPARE(is.SiparisleriKapat({true, 2, false, {}}), Sonuc::Durdu);
    QCOMPARE(d.messages.last().first, QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."));
    d.answers = {false};
    // Declining the question stops with nothing closed.
    QCOMPARE(is.SiparisleriKapat(girdi(liste, false)), Sonuc::Durdu);
    QCOMPARE(satir(db(), QStringLiteral("S4"), 1, QStringLiteral("STHAR_HTUR")).toString(), QStringLiteral("H"));
    // With neither an order number nor a customer nothing is listed.
    QVERIFY(!is.StoklariGetir(QString(), QString(), false));
    QVERIFY(is.SiparisNoKontrol(QStringLiteral("S4")));
    QVERIFY(!is.SiparisNoKontrol(QStringLiteral("S9")));
  }

  // Each row closes whole or not at all; the rows before a failing one stay closed.
  void hatadaOncekilerKapaliKalir_data() {
    QTest::addColumn<bool>("talepsiz");
    QTest::newRow("talebi olmayan satırlar") << true;
    QTest::newRow("ikinci talep kapanamaz") << false;
  }
  void hatadaOncekilerKapaliKalir() {
    QFETCH(bool, talepsiz);
    // Both S4 lines get an open cancel request, so in the error case both are listed from the
    // requests.
    const qint64 t1 = talep(tv_->sahip(), cari_, QStringLiteral("S4"), stok_, SiparisBakiyeIslemleri::Iptal);
    const qint64 t2 =
        talep(tv_->sahip(), cari_, QStringLiteral("S4"), QStringLiteral("P1"), SiparisBakiyeIslemleri::Iptal);
    // The trigger fails only the update of the second request, after its order line may already
    // have been touched, checking that the row rolls back whole.
    if (!talepsiz)
      tv_->hataEkle(QStringLiteral("BEFORE UPDATE ON tb_siparisbakiyeislem"),
                    QStringLiteral("NEW.inc_key_no = %1").arg(t2));
    ScriptedDialogs d;
    auto is = islem(d);
    QVERIFY(is.NetsisAc());
    // Listed by order number the rows are taken as having no request of their own, so the first
    // row fails before it changes anything.
    const ResultSet liste =
        talepsiz ? *is.StoklariGetir(QStringLiteral("S4"), QString(), true) : *is.StoklariGetir(QString(), cari_, true);
    QCOMPARE(liste.size(), 2);
    d.answers = {true};
    QCOMPARE(is.SiparisleriKapat(girdi(liste, true)), Sonuc::Hata);
    QVERIFY(d.messages.last().first.startsWith(QStringLiteral("Netsis Uyari Mesajı: ")));
    // In the error case the first row closes fully before the second fails; in the other case
    // nothing closes.
    const QString ilk = talepsiz ? QStringLiteral("H") : QStringLiteral("K");
    QCOMPARE(satir(db(), QStringLiteral("S4"), 1, QStringLiteral("STHAR_HTUR")).toString(), ilk);
    QCOMPARE(hareketDurumu(QStringLiteral("S4")), talepsiz ? QString() : QStringLiteral("K"));
    QCOMPARE(talepDegeri(db(), t1, QStringLiteral("durum")).toString(), talepsiz ? QStringLiteral("A") : ilk);
    QCOMPARE(satir(db(), QStringLiteral("S4"), 2, QStringLiteral("STHAR_HTUR")).toString(), QStringLiteral("H"));
    QCOMPARE(talepDegeri(db(), t2, QStringLiteral("durum")).toString(), QStringLiteral("A"));
  }
};

QTEST_MAIN(KapatmaTest)
#include "KapatmaTest.moc"
