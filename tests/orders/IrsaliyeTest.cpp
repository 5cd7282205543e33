/*
 * Tests the two dialogs that turn open order lines into delivery notes and that file balance
 * requests (dispatch or cancel) against those lines, each against a fresh fixture database. Each
 * slot builds a SiparisIrsaliyelestirme over a connection and scripted dialogs, lists lines by
 * order number, by customer or by open requests, and feeds the rows to IrsaliyeOlustur. It then
 * checks the ERP header and movement rows, the delivered quantities on the order lines, the closed
 * requests and the printed PDF. It also covers the order of the input checks, rollback of a failed
 * save, and two users saving the same line, one after the other and at the same time.
 */
#include "db/Statement.h"
#include "erp/BelgeYazdirma.h"
#include "erp/SirketErp.h"
#include "orders/IrsaliyeFikstur.h"
#include "orders/SiparisBakiyeIslemleri.h"
#include "orders/SiparisIrsaliyelestirme.h"
#include "orders/SiparisListeleri.h"
#include "support/PdfMetni.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <thread>

using namespace IrsaliyeFikstur;
using Sonuc = SiparisIrsaliyelestirme::Sonuc;

namespace {

// Reads a listed row with the delivery-note window's column layout, so every selection built here
// matches what the dialog itself would pass.
AcikSiparisSatiri oku(const Row &satir) {
  return IrsaliyeSorgulari::satirOku(satir, IrsaliyeSorgulari::Pencere::Irsaliye);
}

// Turns every row of a listing into a selection, in listing order, so a full input selects all
// listed lines.
QVector<AcikSiparisSatiri> satirlar(const ResultSet &r) {
  QVector<AcikSiparisSatiri> hepsi;
  for (int i = 0; i < r.size(); ++i)
    hepsi.append(oku(r.row(i)));
  return hepsi;
}

} // namespace

// Balance requests and delivery notes on a small ERP: customer BAYI01 (salesman PLS1)
// with order S1 (our order 41) of three lines: P1 remaining 10 with stock 4, P2
// remaining 10 with stock 20, P3 partly delivered (3 of 5) with stock 0; order S2 of
// BAYI02 and a closed line that no list may show.
class IrsaliyeTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestVeritabani> tv_;
  // Holds the folder the ERP writes its printed documents into; BelgeYazdirma::dosyaYolu later
  // locates a printed note under this same path.
  QTemporaryDir pdf_;

  Connection &db() { return tv_->db(); }

  // The factory lambda captures the connection by reference, so that connection must outlive the
  // returned object and every ERP object it creates.
  SiparisIrsaliyelestirme islem(Dialogs &d, Connection &db) {
    return SiparisIrsaliyelestirme(db, d, ayarlar(),
                                   [&db, this] { return std::make_unique<SirketErp>(db, pdf_.path()); });
  }

  // Builds a complete input from a listing: list open, its row count, customer BAYI01, a fixed
  // date, no printing and every listed row selected. Tests clear or replace single fields to reach
  // each check.
  IrsaliyeGirdisi girdi(const ResultSet &liste, const QString &no, bool bakiyeIslemlerinden = false) {
    IrsaliyeGirdisi g;
    g.listeAcik = true;
    g.listeSatirSayisi = liste.size();
    g.cariKodu = QStringLiteral("BAYI01");
    g.irsaliyeNo = no;
    g.tarih = QDate(2026, 3, 10);
    g.basim = false;
    g.bakiyeIslemlerinden = bakiyeIslemlerinden;
    g.secilenler = satirlar(liste);
    return g;
  }

private slots:
  // QtTest runs this before every slot, so each slot starts from a new database with the same
  // customers, parts and orders. Stock 4, 20 and 0 make P1 partly deliverable, P2 fully
  // deliverable and P3 not deliverable at all.
  void init() {
    tv_ = std::make_unique<TestVeritabani>();
    cari(tv_->sahip(), QStringLiteral("BAYI01"));
    cari(tv_->sahip(), QStringLiteral("BAYI02"));
    parca(tv_->sahip(), QStringLiteral("P1"), 4);
    parca(tv_->sahip(), QStringLiteral("P2"), 20);
    parca(tv_->sahip(), QStringLiteral("P3"), 0);
    erpKullanicisi(tv_->sahip());
    siparis(tv_->sahip(), QStringLiteral("S1"), QStringLiteral("BAYI01"), QStringLiteral("41"),
            {{QStringLiteral("P1")}, {QStringLiteral("P2")}, {QStringLiteral("P3"), 5, 3}});
    siparis(tv_->sahip(), QStringLiteral("S2"), QStringLiteral("BAYI02"), QStringLiteral("42"),
            {{QStringLiteral("P1")}});
    siparis(tv_->sahip(), QStringLiteral("S3"), QStringLiteral("BAYI01"), QStringLiteral("43"),
            {{QStringLiteral("P2"), 10, 0, QStringLiteral("K")}});
    // One staged dispatch row for our order 41, line P1; a saved delivery note must empty it and a
    // failed one must leave it.
    Statement(tv_->sahip(),
              QStringLiteral("INSERT INTO tb_siparis_temp (siparis_no, stok_kodu, miktar) VALUES (41, 'P1', 10)"))
        .execute();
  }

  // Filing requests first refuses a batch with no action chosen, then lets the user decline, then
  // files, lists and closes them.
  void talepKaydiVeToplami() {
    using namespace SiparisBakiyeIslemleri;
    QVector<Talep> talepler{{QStringLiteral("S1"), QStringLiteral("P1"), 10, 900, QString()},
                            {QStringLiteral("S1"), QStringLiteral("P2"), 10, 1234.5, QString()},
                            {QStringLiteral("S1"), QStringLiteral("P3"), 2, 180, QString()}};
    ScriptedDialogs d;
    QVERIFY(!Kaydet(db(), d, QStringLiteral("BAYI01"), QDate(2026, 3, 9), talepler));
    QCOMPARE(d.messages.last().first, QStringLiteral("En az bir sipariş için işlem seçmelisiniz..."));
    // With no action set on any request nothing counts, so the total is zero.
    QCOMPARE(secilenlerinTutari(talepler), QStringLiteral("Seçilenlerin Tutarı : 0,00"));

    talepler[0].islem = Sevk;
    talepler[1].islem = Sevk;
    talepler[2].islem = Iptal;
    // Only the dispatch requests count: 900 + 1234.5 = 2134.50, and the cancelled 180 is left out;
    // the total is formatted with a dot for thousands and a comma for decimals.
    QCOMPARE(secilenlerinTutari(talepler), QStringLiteral("Seçilenlerin Tutarı : 2.134,50"));
    // The first save consumes false and is declined, writing nothing; the second save consumes
    // true and files all three.
    d.answers = {false, true};
    QVERIFY(!Kaydet(db(), d, QStringLiteral("BAYI01"), QDate(2026, 3, 9), talepler));
    QCOMPARE(sayi(db(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparisbakiyeislem")), 0);
    // All three requests are filed, the cancel one included, since only a request with no action
    // is refused.
    QVERIFY(Kaydet(db(), d, QStringLiteral("BAYI01"), QDate(2026, 3, 9), talepler));
    QCOMPARE(d.questions.last(), QStringLiteral("Sipariş Bakiye İşlemleri yadedilecek eminmisiniz?."));

    const ResultSet liste = acikTalepler(db());
    QCOMPARE(liste.size(), 3);
    const Row ilk = liste.first();
    QCOMPARE(ilk.text(QStringLiteral("cari_kod")), QStringLiteral("BAYI01"));
    QCOMPARE(ilk.text(QStringLiteral("cari_isim")), QStringLiteral("BAYI01 Oto"));
    QCOMPARE(ilk.text(QStringLiteral("stok_adi")), QStringLiteral("PARÇA P1"));
    QCOMPARE(ilk.text(QStringLiteral("siparis_no")), QStringLiteral("S1"));
    QCOMPARE(ilk.real(QStringLiteral("kalan_miktar")), 10.0);
    QCOMPARE(ilk.text(QStringLiteral("islem")), Sevk);
    QCOMPARE(ilk.dateTime(QStringLiteral("islem_tarih")), QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
    QCOMPARE(liste.row(2).text(QStringLiteral("islem")), Iptal);

    d.answers = {true};
    // Closing is done under a different user name than the one that filed, and that user is
    // recorded as the closer on each request.
    QVERIFY(IslemleriKapat(db(), d, QStringLiteral("MERKEZ1"), talepleriOku(liste)));
    QCOMPARE(d.messages.last().first, QStringLiteral("İşlemler tamamlandı.."));
    QVERIFY(acikTalepler(db()).isEmpty());
    // The key is read from the listing taken before closing, because after closing the open
    // listing is empty.
    const qint64 anahtar = ilk.integer(QStringLiteral("inc_key_no"));
    QCOMPARE(talepDegeri(db(), anahtar, QStringLiteral("durum")).toString(), QStringLiteral("K"));
    QCOMPARE(talepDegeri(db(), anahtar, QStringLiteral("kapatan_kullanici")).toString(), QStringLiteral("MERKEZ1"));
    QVERIFY(!talepDegeri(db(), anahtar, QStringLiteral("kapatma_tarihi")).isNull());
  }

  // A line with an open request takes no second one, contradictory or not; nothing of
  // the batch is filed then. A closed request, or one on another line, does not stand in
  // the way.
  void acikTalepliSatir_data() {
    // Each row gives the order of an existing request on P1, its action, whether it is already
    // closed, the new action for P1, and the label expected in the refusal message; an empty label
    // means the batch must be filed.
    QTest::addColumn<QString>("varolanSiparis");
    QTest::addColumn<QString>("varolanIslem");
    QTest::addColumn<bool>("kapali");
    QTest::addColumn<QString>("yeniIslem");
    QTest::addColumn<QString>("engel");
    QTest::newRow("iptal açıkken sevk") << "S1" << "IPTAL" << false << "SEVK" << "İptal Et";
    QTest::newRow("sevk açıkken iptal") << "S1" << "SEVK" << false << "IPTAL" << "Sevk Et";
    QTest::newRow("sevk açıkken yine sevk") << "S1" << "SEVK" << false << "SEVK" << "Sevk Et";
    QTest::newRow("kapanmış iptal") << "S1" << "IPTAL" << true << "SEVK" << "";
    QTest::newRow("başka siparişin satırı") << "S3" << "IPTAL" << false << "SEVK" << "";
  }
  void acikTalepliSatir() {
    QFETCH(QString, varolanSiparis);
    QFETCH(QString, varolanIslem);
    QFETCH(bool, kapali);
    QFETCH(QString, yeniIslem);
    QFETCH(QString, engel);
    using namespace SiparisBakiyeIslemleri;
    // The existing request is on part P1 either of S1, where it clashes with the new batch, or of
    // S3, where it does not.
    const qint64 varolan = talep(db(), QStringLiteral("BAYI01"), varolanSiparis, QStringLiteral("P1"), varolanIslem);
    if (kapali)
      kapat(db(), QStringLiteral("MERKEZ1"), varolan);
    const QVector<Talep> talepler{{QStringLiteral("S1"), QStringLiteral("P1"), 10, 900, yeniIslem},
                                  {QStringLiteral("S1"), QStringLiteral("P2"), 10, 100, Sevk}};
    ScriptedDialogs d;
    d.answers = {true};
    // The batch holds two requests, P1 with the action under test and P2 dispatch, so a refusal
    // must also keep the clean P2 request out.
    const bool kaydedildi = Kaydet(db(), d, QStringLiteral("BAYI01"), QDate(2026, 3, 9), talepler);
    QCOMPARE(kaydedildi, engel.isEmpty());
    // One row is the existing request; a filed batch adds two more, making three.
    QCOMPARE(sayi(db(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparisbakiyeislem")), kaydedildi ? 3 : 1);
    if (kaydedildi)
      return;
    // Refused before the question, with the line and the request in the way.
    QVERIFY(d.questions.isEmpty());
    QCOMPARE(d.messages.size(), 1);
    QVERIFY2(d.messages.first().first.contains(QStringLiteral("Sipariş S1, stok P1: açık \"%1\" talebi").arg(engel)),
             qPrintable(d.messages.first().first));
    // Only the line in the way is named; the P2 request of the same batch is not.
    QVERIFY(!d.messages.first().first.contains(QStringLiteral("P2")));
    QCOMPARE(d.messages.first().second, int(Dikkat));
  }

  // Another workstation may file on the same line while the question stands: the check
  // is made again where the requests are written, and nothing is filed.
  void soruBeklerkenGelenTalep() {
    // A dialog that files a cancel request on S1/P1 from inside the confirmation, standing in for
    // another workstation filing while the question is open.
    struct AraTalepli : ScriptedDialogs {
      Connection *db = nullptr;
      // The clashing request is written first, then the scripted answer is returned, so the write
      // happens before the save resumes.
      bool OnayAl(const QString &metin) override {
        talep(*db, QStringLiteral("BAYI01"), QStringLiteral("S1"), QStringLiteral("P1"), SiparisBakiyeIslemleri::Iptal);
        return ScriptedDialogs::OnayAl(metin);
      }
    } d;
    d.db = &db();
    d.answers = {true};
    using namespace SiparisBakiyeIslemleri;
    // P2 comes before P1, so the clash is found only on the second request, after the user has
    // confirmed; the whole batch must still be refused.
    QVERIFY(!Kaydet(db(), d, QStringLiteral("BAYI01"), QDate(2026, 3, 9),
                    {{QStringLiteral("S1"), QStringLiteral("P2"), 10, 100, Sevk},
                     {QStringLiteral("S1"), QStringLiteral("P1"), 10, 900, Sevk}}));
    // One row is the request filed during the question; none of the batch was written.
    QCOMPARE(sayi(db(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparisbakiyeislem")), 1);
    QVERIFY(d.messages.last().first.contains(QStringLiteral("Sipariş S1, stok P1: açık \"İptal Et\" talebi")));
  }

  void satirlarUcYoldanGelir() {
    // Line P2 gets an open dispatch request and line P1 an open cancel request, so only P2 may
    // appear when listing by dispatch requests.
    const qint64 sevk = talep(tv_->sahip(), QStringLiteral("BAYI01"), QStringLiteral("S1"), QStringLiteral("P2"),
                              SiparisBakiyeIslemleri::Sevk);
    talep(tv_->sahip(), QStringLiteral("BAYI01"), QStringLiteral("S1"), QStringLiteral("P1"),
          SiparisBakiyeIslemleri::Iptal);
    ScriptedDialogs d;
    auto is = islem(d, db());

    // By order number the customer box and the check box do not count.
    const ResultSet siparisten = *is.StoklariGetir(QStringLiteral("S1"), QStringLiteral("BAYI02"), true);
    // All three lines of S1 are listed even though the customer box names BAYI02.
    QCOMPARE(siparisten.size(), 3);
    // Expected per line: remaining quantity, quantity to deliver and quantity already delivered.
    // To deliver is the remaining quantity capped by stock: P1 min(10, 4) = 4, P2 min(10, 20) =
    // 10, P3 stock 0 gives 0; P3 remains 5 − 3 = 2.
    const struct {
      const char *stok;
      double kalan, kesilecek, teslim;
    } beklenen[] = {{"P1", 10, 4, 0}, {"P2", 10, 10, 0}, {"P3", 2, 0, 3}};
    for (int i = 0; i < 3; ++i) {
      const Row r = siparisten.row(i);
      QCOMPARE(r.text(QStringLiteral("STOK_KODU")), QLatin1String(beklenen[i].stok));
      QCOMPARE(r.real(QStringLiteral("KALANMIK")), beklenen[i].kalan);
      QCOMPARE(r.real(QStringLiteral("KESILECEKMIK")), beklenen[i].kesilecek);
      QCOMPARE(r.real(QStringLiteral("TESLIMMIK")), beklenen[i].teslim);
      // The net amount is the remaining quantity at the net price 85.5, so P1 gives 10 × 85.5 =
      // 855 and P3 gives 2 × 85.5 = 171.
      QCOMPARE(r.real(QStringLiteral("NETTUTAR")), beklenen[i].kalan * 85.5);
      QCOMPARE(r.real(QStringLiteral("STHAR_SATISK1")), 10.0);
      QCOMPARE(r.text(QStringLiteral("ACIKLAMA")), QStringLiteral("41"));
    }

    // By customer: all his open lines, the closed one and the other customer's not.
    const ResultSet carinin = *is.StoklariGetir(QString(), QStringLiteral("BAYI01"), false);
    // S1's three lines; S3's closed line and S2 of BAYI02 are left out.
    QCOMPARE(carinin.size(), 3);
    // By the customer's open dispatch requests: only the line with one, with its key.
    const ResultSet taleplerden = *is.StoklariGetir(QString(), QStringLiteral("BAYI01"), true);
    QCOMPARE(taleplerden.size(), 1);
    QCOMPARE(taleplerden.first().text(QStringLiteral("STOK_KODU")), QStringLiteral("P2"));
    QCOMPARE(taleplerden.first().integer(QStringLiteral("INC_KEY_NO")), sevk);
    // With neither an order number nor a customer no query is made and an empty optional comes
    // back.
    QVERIFY(!is.StoklariGetir(QString(), QString(), true));

    // An order number lookup returns the order's customer, or nothing for an unknown number.
    QCOMPARE(is.SiparisNoKontrol(QStringLiteral("S2")), std::optional<QString>(QStringLiteral("BAYI02")));
    QVERIFY(!is.SiparisNoKontrol(QStringLiteral("YOK")));
    QVERIFY(is.CariKontrol(QStringLiteral("BAYI01")));
    QVERIFY(!is.CariKontrol(QStringLiteral("YOK")));
  }

  void denetimlerSirasiyla() {
    ScriptedDialogs d;
    auto is = islem(d, db());
    QVERIFY(is.NetsisAc());
    const ResultSet liste = *is.StoklariGetir(QStringLiteral("S1"), QString(), false);
    const IrsaliyeGirdisi tam = girdi(liste, QStringLiteral("I00000000000001"));

    // Each case copies the full input and breaks one field, in the order the checks run, so every
    // case proves that the earlier checks passed.
    IrsaliyeGirdisi bos = tam;
    bos.listeSatirSayisi = 0;
    bos.secilenler.clear();
    IrsaliyeGirdisi carisiz = tam;
    carisiz.cariKodu.clear();
    IrsaliyeGirdisi numarasiz = tam;
    numarasiz.irsaliyeNo.clear();
    IrsaliyeGirdisi secimsiz = tam;
    secimsiz.secilenler.clear();
    IrsaliyeGirdisi stoksuz = tam;
    // Only the third listed line, P3, is selected; its stock is 0, so nothing can be delivered.
    stoksuz.secilenler = {oku(liste.row(2))};
    const struct {
      const IrsaliyeGirdisi &g;
      Sonuc sonuc;
      const char *mesaj;
    } vakalar[] = {
        {bos, Sonuc::SiparisNoOdak, nullptr},
        {carisiz, Sonuc::CariKoduOdak, nullptr},
        {numarasiz, Sonuc::IrsaliyeNoOdak, nullptr},
        {secimsiz, Sonuc::Durdu, "İrsaliye'ye çevirilecek satırları seçmelisiniz..."},
        {stoksuz, Sonuc::Durdu, "Teslim edilecek stok bulunamadı......"},
        {tam, Sonuc::Durdu, nullptr}, // the user declines
    };
    // Messages are cleared and a single false answer is queued for each case, so only the full
    // input can reach the question, and it is declined there.
    for (const auto &v : vakalar) {
      d.messages.clear();
      d.answers = {false};
      QCOMPARE(is.IrsaliyeOlustur(v.g), v.sonuc);
      QCOMPARE(d.messages.isEmpty() ? QString() : d.messages.last().first,
               v.mesaj ? QString::fromUtf8(v.mesaj) : QString());
    }
    // The question was asked exactly once, by the full input, showing that every earlier case
    // stopped before it.
    QCOMPARE(d.questions, QStringList{QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz")});
    QCOMPARE(sayi(db(), QStringLiteral("SELECT COUNT(*) AS n FROM TBLFATUIRS")), 0);
  }

  void irsaliyeErpyeYazilirVeBakiyeDuser() {
    const qint64 t1 = talep(tv_->sahip(), QStringLiteral("BAYI01"), QStringLiteral("S1"), QStringLiteral("P1"),
                            SiparisBakiyeIslemleri::Sevk);
    const qint64 t2 = talep(tv_->sahip(), QStringLiteral("BAYI01"), QStringLiteral("S1"), QStringLiteral("P2"),
                            SiparisBakiyeIslemleri::Sevk);
    ScriptedDialogs d;
    auto is = islem(d, db());
    QVERIFY(is.NetsisAc());
    QVERIFY(is.CariKontrol(QStringLiteral("BAYI01")));
    const QString no = is.IrsaliyeNoYazildi(QStringLiteral("I"));
    QCOMPARE(no, QStringLiteral("I00000000000001"));
    // Showing the number takes nothing: shown again it is the same, and only the saved
    // delivery note moves the series on.
    QCOMPARE(is.IrsaliyeNoYazildi(QStringLiteral("I")), no);
    // The lines are taken from BAYI01's open dispatch requests, P1 and P2, and the input is
    // flagged as coming from balance requests so that saving closes those requests.
    IrsaliyeGirdisi g = girdi(*is.StoklariGetir(QString(), QStringLiteral("BAYI01"), true), no, true);
    // Printing is switched on so that the note is written as a PDF to the temporary folder and
    // checked at the end.
    g.basim = true;
    d.answers = {true};
    QCOMPARE(is.IrsaliyeOlustur(g), Sonuc::Olusturuldu);
    QCOMPARE(d.messages.last().first, QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."));
    QCOMPARE(is.IrsaliyeNoYazildi(QStringLiteral("I")), QStringLiteral("I00000000000002"));

    const Row baslik = Statement(db(), QStringLiteral("SELECT * FROM TBLFATUIRS WHERE FATIRS_NO = :no"))
                           .text(QStringLiteral("no"), no)
                           .open()
                           .first();
    QCOMPARE(baslik.integer(QStringLiteral("FTIRSIP")), 3);
    QCOMPARE(baslik.text(QStringLiteral("CARI_KODU")), QStringLiteral("BAYI01"));
    QCOMPARE(baslik.text(QStringLiteral("PLA_KODU")), QStringLiteral("PLS1"));
    QCOMPARE(baslik.dateTime(QStringLiteral("TARIH")).date(), QDate(2026, 3, 10));
    QCOMPARE(baslik.integer(QStringLiteral("FATKALEM_ADEDI")), 2);
    // Gross is 14 units at 100: P1 4 plus P2 10, 4 + 10 = 14, and 14 × 100 = 1400.
    QCOMPARE(baslik.real(QStringLiteral("BRUTTUTAR")), 1400.0);
    // 14 delivered at 85.50 net, VAT 20 %.
    QCOMPARE(baslik.real(QStringLiteral("GENELTOPLAM")), 1436.4);

    const ResultSet kalemler = Statement(db(), QStringLiteral("SELECT * FROM TBLSTHAR WHERE FISNO = :no ORDER BY SIRA"))
                                   .text(QStringLiteral("no"), no)
                                   .open();
    // Two movements, one per delivered line, in the order of the selection.
    QCOMPARE(kalemler.size(), 2);
    const struct {
      const char *stok;
      int kn;
      double miktar;
    } beklenen[] = {{"P1", 1, 4}, {"P2", 2, 10}};
    for (int i = 0; i < 2; ++i) {
      const Row k = kalemler.row(i);
      QCOMPARE(k.text(QStringLiteral("STOK_KODU")), QLatin1String(beklenen[i].stok));
      QCOMPARE(k.text(QStringLiteral("STHAR_SIPNUM")), QStringLiteral("S1"));
      QCOMPARE(k.integer(QStringLiteral("STRA_SIPKONT")), beklenen[i].kn);
      QCOMPARE(k.real(QStringLiteral("STHAR_GCMIK")), beklenen[i].miktar);
      QCOMPARE(k.text(QStringLiteral("STHAR_GCKOD")), QStringLiteral("C"));
      QCOMPARE(k.text(QStringLiteral("STHAR_BGTIP")), QStringLiteral("I"));
      QCOMPARE(k.real(QStringLiteral("STHAR_BF")), 100.0);
      QCOMPARE(k.real(QStringLiteral("STHAR_NF")), 85.5);
      QCOMPARE(k.real(QStringLiteral("STHAR_SATISK")), 0.0001);
      QCOMPARE(k.real(QStringLiteral("STHAR_SATISK2")), 5.0);
      QCOMPARE(k.integer(QStringLiteral("DEPO_KODU")), 3);
    }

    // P1 keeps 6 to deliver, P2 is delivered and closed.
    QCOMPARE(satir(db(), QStringLiteral("S1"), 1, QStringLiteral("FIRMA_DOVTUT")).toDouble(), 4.0);
    // P1 had 10 to deliver and got 4, so it stays open; the delivered field above is 4 and 6
    // remain.
    QCOMPARE(satir(db(), QStringLiteral("S1"), 1, QStringLiteral("STHAR_HTUR")).toString(), QStringLiteral("H"));
    QCOMPARE(satir(db(), QStringLiteral("S1"), 2, QStringLiteral("FIRMA_DOVTUT")).toDouble(), 10.0);
    QCOMPARE(satir(db(), QStringLiteral("S1"), 2, QStringLiteral("STHAR_HTUR")).toString(), QStringLiteral("K"));
    // The customer's balance list then holds P1 with 6 left and P3 with 2 left; P2 has dropped
    // out.
    const ResultSet bakiye =
        SiparisListeleri::siparisBakiyeleriOku(db(), QStringLiteral("BAYI01"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    QCOMPARE(bakiye.size(), 2);
    QCOMPARE(bakiye.row(0).real(QStringLiteral("KALANMIK")), 6.0);
    QCOMPARE(bakiye.row(1).text(QStringLiteral("stok_kodu")), QStringLiteral("P3"));
    QCOMPARE(SiparisListeleri::plasiyerSiparisBakiyeleriOku(db(), QStringLiteral("PLS1")).size(), 3);

    for (qint64 t : {t1, t2}) {
      QCOMPARE(talepDegeri(db(), t, QStringLiteral("durum")).toString(), QStringLiteral("K"));
      QCOMPARE(talepDegeri(db(), t, QStringLiteral("kapatan_kullanici")).toString(), QStringLiteral("MERKEZ1"));
    }
    // The staged dispatch row of order 41 is cleared as part of the same save.
    QCOMPARE(sayi(db(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparis_temp")), 0);
    // The printed note names the customer and every part by its name.
    const QString basilan = pdfMetni(BelgeYazdirma::dosyaYolu(pdf_.path(), db(), IrsaliyeBelgesi, no));
    for (const QString &parca : {QStringLiteral("SATIŞ İRSALİYESİ"), QStringLiteral("İrsaliye No : ") + no,
                                 QStringLiteral("Sayın : BAYI01 Oto"), QStringLiteral("Stok Adı"),
                                 QStringLiteral("PARÇA P1"), QStringLiteral("PARÇA P2")})
      QVERIFY2(kelimelerSirayla(basilan, parca), qPrintable(parca));
  }

  // Nothing of a delivery note stays behind when any part of it fails: the ERP's rows,
  // the delivered quantities, the request closings and the dispatch list all roll back.
  void basarisizKayitIzBirakmaz_data() {
    QTest::addColumn<bool>("talepsiz");
    QTest::newRow("disk dolu") << false;
    QTest::newRow("talebi olmayan satır") << true;
  }
  void basarisizKayitIzBirakmaz() {
    QFETCH(bool, talepsiz);
    // The open dispatch request on P1 must still be open after the failed save.
    const qint64 t = talep(tv_->sahip(), QStringLiteral("BAYI01"), QStringLiteral("S1"), QStringLiteral("P1"),
                           SiparisBakiyeIslemleri::Sevk);
    // The injected error fails every insert of a movement row, after the header may already have
    // been written, so the rollback covers more than the first write.
    if (!talepsiz)
      tv_->hataEkle(QStringLiteral("BEFORE INSERT ON TBLSTHAR"));
    ScriptedDialogs d;
    auto is = islem(d, db());
    QVERIFY(is.NetsisAc());
    // Without the error the list comes from the requests, so only P1 is listed; in the other case
    // the list comes from the order number and includes lines that lack a request of their own.
    const ResultSet liste = talepsiz ? *is.StoklariGetir(QStringLiteral("S1"), QString(), true)
                                     : *is.StoklariGetir(QString(), QStringLiteral("BAYI01"), true);
    d.answers = {true};
    QCOMPARE(is.IrsaliyeOlustur(girdi(liste, QStringLiteral("I1"), true)), Sonuc::Kaydedilemedi);
    QVERIFY(d.messages.last().first.startsWith(QStringLiteral("Netsis Uyari Mesajı: ")));
    // A line listed by order number is named as the one without a request.
    if (talepsiz)
      QCOMPARE(d.messages.last().first, QStringLiteral("Netsis Uyari Mesajı: S1 numaralı siparişin 1. satırının (P1) "
                                                       "açık bir sipariş bakiye işlemi talebi yok."));
    // Neither header nor movement rows remain, the order line's delivered quantity is still 0, the
    // request stays open and the staged row of order 41 is kept.
    QCOMPARE(sayi(db(), QStringLiteral("SELECT COUNT(*) AS n FROM TBLFATUIRS")), 0);
    QCOMPARE(sayi(db(), QStringLiteral("SELECT COUNT(*) AS n FROM TBLSTHAR")), 0);
    QCOMPARE(satir(db(), QStringLiteral("S1"), 1, QStringLiteral("FIRMA_DOVTUT")).toDouble(), 0.0);
    QCOMPARE(talepDegeri(db(), t, QStringLiteral("durum")).toString(), QStringLiteral("A"));
    QCOMPARE(sayi(db(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparis_temp")), 1);
  }

  // An order description that is not one of this system's order numbers has nothing
  // waiting for dispatch: the delivery note goes ahead.
  void sayiOlmayanAciklama() {
    // The order's description becomes text, so it can no longer be read as our order number.
    Statement(tv_->sahip(), QStringLiteral("UPDATE TBLSIPAMAS SET ACIKLAMA = 'elden' WHERE FATIRS_NO = 'S1'")).execute();
    ScriptedDialogs d;
    auto is = islem(d, db());
    QVERIFY(is.NetsisAc());
    const ResultSet liste = *is.StoklariGetir(QStringLiteral("S1"), QString(), false);
    d.answers = {true};
    IrsaliyeGirdisi g = girdi(liste, QStringLiteral("I2"));
    // Only P1 is selected, the one line with a staged row under order 41.
    g.secilenler = {oku(liste.row(0))};
    QCOMPARE(is.IrsaliyeOlustur(g), Sonuc::Olusturuldu);
    // The staged row of order 41 is left as it was, since this order no longer points to it.
    QCOMPARE(sayi(db(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparis_temp")), 1);
  }

  // Two office users list the same open lines; the second to save finds the line changed,
  // saves nothing and is told which line it was.
  void ikiKullaniciAyniSatiri() {
    TestVeritabani *tv = tv_.get();
    // A second named connection on the same database settings, joined to the test's session so it
    // sees the fixture data.
    Connection ikinci(QStringLiteral("irsaliye_ikinci"));
    ikinci.configure(tv->settings());
    ikinci.open();
    // Both users list the lines before either saves, so the first user's list still shows P2 as
    // open when it tries to save.
    tv->oturumaBagla(ikinci);
    ScriptedDialogs d1, d2;
    auto birinci = islem(d1, db());
    auto digeri = islem(d2, ikinci);
    QVERIFY(birinci.NetsisAc());
    QVERIFY(digeri.NetsisAc());
    const ResultSet liste1 = *birinci.StoklariGetir(QStringLiteral("S1"), QString(), false);
    const ResultSet liste2 = *digeri.StoklariGetir(QStringLiteral("S1"), QString(), false);

    d2.answers = {true};
    IrsaliyeGirdisi g2 = girdi(liste2, QStringLiteral("B1"));
    // The other user saves only the second listed line, P2, delivering all 10.
    g2.secilenler = {oku(liste2.row(1))};
    QCOMPARE(digeri.IrsaliyeOlustur(g2), Sonuc::Olusturuldu);

    d1.answers = {true};
    // The first user's input selects all three lines; P2 has changed since its list was read, so
    // the whole note is refused.
    QCOMPARE(birinci.IrsaliyeOlustur(girdi(liste1, QStringLiteral("A1"))), Sonuc::Kaydedilemedi);
    QVERIFY2(d1.messages.last().first.startsWith(QStringLiteral("S1 numaralı siparişin 2. satırı (P2)")),
             qPrintable(d1.messages.last().first));
    QCOMPARE(sayi(db(), QStringLiteral("SELECT COUNT(*) AS n FROM TBLFATUIRS WHERE FATIRS_NO = 'A1'")), 0);
    // P1 was not delivered by the failed note, and P2 holds only the 10 delivered by the other
    // user.
    QCOMPARE(satir(db(), QStringLiteral("S1"), 1, QStringLiteral("FIRMA_DOVTUT")).toDouble(), 0.0);
    QCOMPARE(satir(db(), QStringLiteral("S1"), 2, QStringLiteral("FIRMA_DOVTUT")).toDouble(), 10.0);
  }

  // The same race with both users at work at once on the server: the first user's note
  // has delivered line 2 but is not committed yet when the second saves; the second waits
  // for it, then finds the line changed and saves nothing.
  void ikiKullaniciAyniAnda() {
    if (!TestVeritabani::sunucuda())
      QSKIP("the embedded engine lets one writer in at a time");
    const ConnectionSettings ayar = tv_->settings();
    const QString klasor = pdf_.path();
    db().begin();
    Statement(db(), QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = 10, STHAR_HTUR = 'K' "
                                   "WHERE FISNO = 'S1' AND STRA_SIPKONT = 2"))
        .execute();

    std::optional<Sonuc> sonuc;
    QString mesaj;
    // The result and message are written only in the thread and read only after join, which orders
    // those writes before the reads.
    std::thread ikinci([&] {
      Connection baglanti(QStringLiteral("irsaliye_yaris"));
      baglanti.configure(ayar);
      baglanti.open();
      tv_->oturumaBagla(baglanti);
      ScriptedDialogs d;
      SiparisIrsaliyelestirme is(baglanti, d, ayarlar(), [&] { return std::make_unique<SirketErp>(baglanti, klasor); });
      if (!is.NetsisAc())
        return;
      const ResultSet liste = *is.StoklariGetir(QStringLiteral("S1"), QString(), false);
      d.answers = {true};
      sonuc = is.IrsaliyeOlustur(girdi(liste, QStringLiteral("B2")));
      mesaj = d.messages.isEmpty() ? QString() : d.messages.last().first;
    });
    // Commit only once the second user is waiting for the line.
    bool bekliyor = false;
    // Polls for a session waiting on a lock, up to 250 times 20 ms, about five seconds, before
    // giving up.
    for (int i = 0; i < 250 && !bekliyor; ++i) {
      bekliyor = sayi(tv_->sahip(), QStringLiteral("SELECT COUNT(*) AS n FROM pg_stat_activity WHERE "
                                                   "datname = current_database() AND wait_event_type = 'Lock'")) > 0;
      if (!bekliyor)
        QThread::msleep(20);
    }
    // The commit happens whether or not a waiter was seen, so the thread is always released and
    // join cannot hang.
    db().commit();
    ikinci.join();
    QVERIFY(bekliyor);
    // If NetsisAc fails in the thread the result stays empty and this comparison fails.
    QCOMPARE(sonuc, std::optional<Sonuc>(Sonuc::Kaydedilemedi));
    QVERIFY2(mesaj.startsWith(QStringLiteral("S1 numaralı siparişin 2. satırı (P2)")), qPrintable(mesaj));
    QCOMPARE(sayi(db(), QStringLiteral("SELECT COUNT(*) AS n FROM TBLFATUIRS")), 0);
    QCOMPARE(satir(db(), QStringLiteral("S1"), 1, QStringLiteral("FIRMA_DOVTUT")).toDouble(), 0.0);
    QCOMPARE(satir(db(), QStringLiteral("S1"), 2, QStringLiteral("FIRMA_DOVTUT")).toDouble(), 10.0);
  }
};

QTEST_MAIN(IrsaliyeTest)
#include "IrsaliyeTest.moc"
