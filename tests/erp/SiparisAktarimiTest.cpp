/*
 * Tests how SiparisAktarimi posts waiting orders into the ERP tables on a database prepared by
 * TestKurulumu. initTestCase opens one connection shared by all cases and picks a customer and two
 * stock codes; siparisYaz then writes two-line orders with them. Each case builds a
 * SiparisAktarimi with scripted dialog answers, calls NetsisAc for the proposed document number
 * and then Aktar to post. Results are read back through the order's status (durum) and the count
 * of ERP lines under a document number. The cases share one database, so orders and documents left
 * by earlier cases are still there.
 */
#include "erp/SiparisAktarimi.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "erp/BelgeYazdirma.h"
#include "erp/SirketErp.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKurulumu.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Shared by every baglan call so that each connection gets its own name: erp1, erp2 and so on.
int baglantiSayaci = 0;

// Settings most cases start from: company, ERP user and password, depot code 3 (which the posted
// lines must carry), user code, and automatic numbering in series W. Cases that need one field
// different copy this and change only that field.
AktarimAyarlari ayarlar() {
  AktarimAyarlari a;
  a.aktarimSirketi = QStringLiteral("DEMO");
  a.erpKullanici = QStringLiteral("NETSIS");
  a.erpSifre = QStringLiteral("erp123");
  a.depoKodu = 3;
  a.kullaniciKodu = QStringLiteral("MERKEZ");
  a.seriOtomatik = true;
  a.seriNo = QStringLiteral("W");
  return a;
}

} // namespace

class SiparisAktarimiTest : public QObject {
  Q_OBJECT

  TestKurulumu kurulum_;
  std::unique_ptr<Connection> db_;
  QTemporaryDir pdf_;
  QString cari_;
  QStringList stoklar_;

  // The counter is incremented before use, so the first connection is erp1; each call opens a new
  // connection rather than reusing db_.
  std::unique_ptr<Connection> baglan() { return kurulum_.baglan(QStringLiteral("erp%1").arg(++baglantiSayaci)); }

  // The factory captures db by reference and this, so each SirketErp it builds works on the same
  // connection as the posting and writes its PDFs into pdf_; db must outlive the returned
  // SiparisAktarimi.
  SiparisAktarimi aktarim(Dialogs &d, Connection &db, const AktarimAyarlari &a = ayarlar()) {
    return SiparisAktarimi(db, d, a, [&db, this] { return std::make_unique<SirketErp>(db, pdf_.path()); });
  }

  // A waiting order of the demo customer: a line at 100 with 10 % discount and an urgent
  // line at 200.
  int siparisYaz(const QString &not_, const QString &muhasebeOnay = QStringLiteral("E")) {
    // The header's muhasebe_onay comes from the argument, so denetimlerSirasiyla can write an
    // unapproved order; CARIISIM and EKSIPNO are what the posting must copy into EKACK1 and
    // EKACK11.
    Statement(
        *db_,
        QStringList{QStringLiteral("INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, plasiyermi, siparis_not,"),
                    QStringLiteral(
                        " muhasebe_onay, CARIISIM, EKSIPNO) VALUES (:cari, :cari, 'H', :not, :onay, 'ALICI', 'T-1')")})
        .text(QStringLiteral("cari"), cari_)
        .text(QStringLiteral("not"), not_)
        .text(QStringLiteral("onay"), muhasebeOnay)
        .execute();
    // The new order's number is taken as the highest one, which holds only while nothing else
    // inserts orders between the insert and this read.
    const int no = int(Statement(*db_, QStringLiteral("SELECT MAX(siparis_no) AS NO FROM tb_siparis"))
                           .open()
                           .first()
                           .integer(QStringLiteral("NO")));
    // Both lines have quantity 2, VAT 20 and net price equal to gross; the first has a 10 %
    // discount, the second none but is marked urgent.
    const struct {
      double brut, isk1;
      bool acil;
    } satirlar[] = {{100, 10, false}, {200, 0, true}};
    // Uses stoklar_[0] and stoklar_[1], which initTestCase guarantees exist.
    for (int i = 0; i < 2; ++i)
      Statement(*db_,
                QStringList{
                    QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, brutfiyat, netfiyat,"),
                    QStringLiteral(
                        " kdv_orani, isk1, cari_kodu, sp_not, ACILSEVK) VALUES (:no, :stok, 2, :brut, :brut, 20,"),
                    QStringLiteral(" :isk1, :cari, 'satir', :acil)")})
          .integer(QStringLiteral("no"), no)
          .text(QStringLiteral("stok"), stoklar_[i])
          .real(QStringLiteral("brut"), satirlar[i].brut)
          .real(QStringLiteral("isk1"), satirlar[i].isk1)
          .text(QStringLiteral("cari"), cari_)
          .boolean(QStringLiteral("acil"), satirlar[i].acil)
          .execute();
    return no;
  }

  // Joins status and document number with a bar and turns a missing number into an empty string,
  // e.g. "H|" for a waiting order and "E|" plus the number once posted.
  QString durum(int no) {
    return Statement(
               *db_,
               QStringLiteral(
                   "SELECT onaylanmis || '|' || COALESCE(entegre_no, '') AS D FROM tb_siparis WHERE siparis_no = :no"))
        .integer(QStringLiteral("no"), no)
        .open()
        .first()
        .text(QStringLiteral("D"));
  }

  // Counts ERP order lines under one document number, so a refused posting can be shown to have
  // left none.
  int erpSatirSayisi(const QString &belgeNo) {
    return int(Statement(*db_, QStringLiteral("SELECT COUNT(*) AS N FROM TBLSIPATRA WHERE FISNO = :no"))
                   .text(QStringLiteral("no"), belgeNo)
                   .open()
                   .first()
                   .integer(QStringLiteral("N")));
  }

private slots:
  void initTestCase() {
    db_ = baglan();
    // The lowest customer code other than M becomes the customer of every order written here.
    cari_ = Statement(*db_, QStringLiteral("SELECT MIN(cari_kod) AS K FROM tb_carisabit WHERE cari_kod <> 'M'"))
                .open()
                .first()
                .text(QStringLiteral("K"));
    // The first two stock codes in order; the QCOMPARE below stops the whole suite if fewer than
    // two exist.
    const ResultSet parcalar =
        Statement(*db_, QStringLiteral("SELECT stok_kodu FROM vw_liste ORDER BY stok_kodu LIMIT 2")).open();
    for (int i = 0; i < parcalar.size(); ++i)
      stoklar_ << parcalar.row(i).text(QStringLiteral("stok_kodu"));
    QCOMPARE(stoklar_.size(), 2);
  }

  void acilistaNumaraVeKosul() {
    ScriptedDialogs d;
    auto a = aktarim(d, *db_);
    QString no;
    QVERIFY(a.NetsisAc(no));
    // The proposed number is 15 characters and starts with the configured series W.
    QVERIFY(no.startsWith(QLatin1Char('W')) && no.size() == 15);
    QVERIFY(!a.KosuluygulamasiVarMi());
    // A one-letter series comes back as a full number ending in 1; text longer than one letter,
    // such as Q0, comes back unchanged.
    QCOMPARE(a.BelgeNoYazildi(QStringLiteral("Q")), QStringLiteral("Q00000000000001"));
    QCOMPARE(a.BelgeNoYazildi(QStringLiteral("Q0")), QStringLiteral("Q0"));

    AktarimAyarlari yanlis = ayarlar();
    yanlis.erpSifre = QStringLiteral("yanlis");
    auto b = aktarim(d, *db_, yanlis);
    // With a wrong password opening fails and the ERP's login message is shown.
    QVERIFY(!b.NetsisAc(no));
    QCOMPARE(d.messages.last().first, QStringLiteral("Netsis Hata : Kullanıcı adı veya şifre hatalı."));
  }

  void siparisBelgeOlarakAktarilir() {
    // A note of 250 characters: 100 a, 100 b and 50 c, which the posting must split over EKACK8,
    // EKACK9 and EKACK10 in pieces of 100.
    const int no =
        siparisYaz(QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b')) + QString(50, QLatin1Char('c')));
    ScriptedDialogs d;
    d.answers = {true};
    auto a = aktarim(d, *db_);
    QString belgeNo;
    QVERIFY(a.NetsisAc(belgeNo));
    AktarimGirdisi g{no, belgeNo, QDate(2026, 5, 6), true, QStringLiteral("tamam"), false};
    QCOMPARE(a.Aktar(g), SiparisAktarimi::Sonuc::Aktarildi);
    QCOMPARE(d.messages.last().first, QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."));
    QCOMPARE(durum(no), QStringLiteral("E|") + belgeNo);

    const Row b = Statement(*db_, QStringLiteral("SELECT * FROM TBLSIPAMAS WHERE FATIRS_NO = :no"))
                      .text(QStringLiteral("no"), belgeNo)
                      .open()
                      .first();
    // ACIKLAMA carries the order number, which is how SiparisYarisiTest later finds a posted
    // order's document.
    QCOMPARE(b.text(QStringLiteral("ACIKLAMA")), QString::number(no));
    QCOMPARE(b.text(QStringLiteral("CARI_KODU")), cari_);
    QCOMPARE(b.text(QStringLiteral("EKACK1")), QStringLiteral("ALICI"));
    QCOMPARE(b.text(QStringLiteral("EKACK7")), cari_);
    QCOMPARE(b.text(QStringLiteral("EKACK8")), QString(100, QLatin1Char('a')));
    QCOMPARE(b.text(QStringLiteral("EKACK9")), QString(100, QLatin1Char('b')));
    QCOMPARE(b.text(QStringLiteral("EKACK10")), QString(50, QLatin1Char('c')));
    QCOMPARE(b.text(QStringLiteral("EKACK11")), QStringLiteral("T-1"));
    const ResultSet s =
        Statement(
            *db_,
            QStringLiteral(
                "SELECT STOK_KODU, STHAR_BF, STHAR_NF, DEPO_KODU, STHAR_ACIKLAMA FROM TBLSIPATRA WHERE FISNO = :no ORDER BY STRA_SIPKONT"))
            .text(QStringLiteral("no"), belgeNo)
            .open();
    QCOMPARE(s.size(), 2);
    // Net price of the first line: 100 less its 10 % discount gives 90.
    QCOMPARE(s.row(0).real(QStringLiteral("STHAR_NF")), 90.0);
    QCOMPARE(s.row(1).real(QStringLiteral("STHAR_BF")), 210.0);
    QCOMPARE(s.row(1).integer(QStringLiteral("DEPO_KODU")), 3);
    QCOMPARE(s.row(1).text(QStringLiteral("STHAR_ACIKLAMA")), cari_);
    // The printed document must exist under the path BelgeYazdirma gives for this number and start
    // with the PDF signature.
    QFile pdf(BelgeYazdirma::dosyaYolu(pdf_.path(), *db_, MusteriSiparisi, belgeNo));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(4), QByteArray("%PDF"));
  }

  // The checks in the order Aktar applies them: an unapproved order with approval required stops
  // with a message, order 0 has no lines, an empty document number gives BelgeNoBos, and a no to
  // the confirmation closes the window and leaves the order waiting.
  void denetimlerSirasiyla() {
    const int onaysiz = siparisYaz(QString(), QStringLiteral("H"));
    AktarimAyarlari muhasebeli = ayarlar();
    muhasebeli.muhasebeOnay = true;
    ScriptedDialogs d;
    auto a = aktarim(d, *db_, muhasebeli);
    QString belgeNo;
    QVERIFY(a.NetsisAc(belgeNo));
    QCOMPARE(a.Aktar({onaysiz, belgeNo, QDate::currentDate(), false, QString(), false}), SiparisAktarimi::Sonuc::Durdu);
    QCOMPARE(d.messages.last().first, QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz...."));
    QCOMPARE(a.Aktar({0, belgeNo, QDate::currentDate(), false, QString(), false}), SiparisAktarimi::Sonuc::Durdu);
    QCOMPARE(d.messages.last().first, QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı"));

    auto b = aktarim(d, *db_);
    QVERIFY(b.NetsisAc(belgeNo));
    QCOMPARE(b.Aktar({onaysiz, QString(), QDate::currentDate(), false, QString(), false}),
             SiparisAktarimi::Sonuc::BelgeNoBos);
    // The single scripted answer declines the confirmation question.
    d.answers = {false};
    QCOMPARE(b.Aktar({onaysiz, belgeNo, QDate::currentDate(), false, QString(), false}),
             SiparisAktarimi::Sonuc::PencereKapansin);
    QCOMPARE(durum(onaysiz), QStringLiteral("H|"));
    QVERIFY(d.unexpected.isEmpty());
  }

  // Two workstations both pass the status check; only the first one's posting is kept.
  // The second one's ERP objects were released after an earlier attempt, so it opens
  // them again between its status check and its transaction: there the first one posts.
  void ikinciAktarimReddedilir() {
    const int no = siparisYaz(QString());
    auto ikinciDb = baglan();
    ScriptedDialogs d1, d2;
    d1.answers = {true};
    d2.answers = {true};
    auto birinci = aktarim(d1, *ikinciDb);
    QString no1;
    QVERIFY(birinci.NetsisAc(no1));
    // A fixed number in series Z, so lines posted under it can be counted apart from the first
    // workstation's.
    const QString no2 = QStringLiteral("Z00000000000001");
    // The first workstation posts from inside the second one's ERP factory, so it posts exactly
    // between the second one's status check and its transaction. The inner lambda is needed
    // because QCOMPARE returns on failure, which the outer lambda, returning a pointer, cannot do.
    SiparisAktarimi ikinci(*db_, d2, ayarlar(), [&]() -> std::unique_ptr<ErpKernel> {
      [&] {
        QCOMPARE(birinci.Aktar({no, no1, QDate::currentDate(), false, QString(), false}),
                 SiparisAktarimi::Sonuc::Aktarildi);
      }();
      return std::make_unique<SirketErp>(*db_, pdf_.path());
    });
    // The second posting must be refused inside its transaction, leaving only the first one's
    // document with two lines and nothing under no2.
    QCOMPARE(ikinci.Aktar({no, no2, QDate::currentDate(), false, QString(), false}),
             SiparisAktarimi::Sonuc::PencereKapansin);
    QCOMPARE(d2.messages.last().first, QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."));
    QCOMPARE(durum(no), QStringLiteral("E|") + no1);
    QCOMPARE(erpSatirSayisi(no1), 2);
    QCOMPARE(erpSatirSayisi(no2), 0);

    // Posting the same order again in a later session stops at the status check.
    d2.answers = {true};
    // A new SiparisAktarimi on the same order: its status is already posted, so Aktar refuses
    // before writing anything.
    auto ucuncu = aktarim(d2, *db_);
    QString onerilen;
    QVERIFY(ucuncu.NetsisAc(onerilen));
    QCOMPARE(ucuncu.Aktar({no, no2, QDate::currentDate(), false, QString(), false}),
             SiparisAktarimi::Sonuc::PencereKapansin);
    QCOMPARE(d2.messages.last().first, QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."));
  }

  // A failing save takes the marking back with it; a retry in the same window works.
  void basarisizKayitHerSeyiGeriAlir() {
    const int no = siparisYaz(QString());
    // onceki is posted first, so its document number is already taken when no is posted under it.
    const int onceki = siparisYaz(QString());
    ScriptedDialogs d;
    d.answers = {true, true, true};
    auto a = aktarim(d, *db_);
    QString belgeNo;
    QVERIFY(a.NetsisAc(belgeNo));
    QCOMPARE(a.Aktar({onceki, belgeNo, QDate::currentDate(), false, QString(), false}),
             SiparisAktarimi::Sonuc::Aktarildi);
    // The same document number again: the ERP refuses the save.
    QCOMPARE(a.Aktar({no, belgeNo, QDate::currentDate(), false, QString(), false}), SiparisAktarimi::Sonuc::Durdu);
    QVERIFY(d.messages.last().first.startsWith(QStringLiteral("Netsis Uyari Mesajı: ")));
    QCOMPARE(durum(no), QStringLiteral("H|"));
    // Only onceki's two lines remain under the number; the refused save added none.
    QCOMPARE(erpSatirSayisi(belgeNo), 2);
    QVERIFY(!db_->inTransaction());
    // The failure released the ERP: typing a series fetches its number through a new one.
    const QString yeniNo = a.BelgeNoYazildi(QStringLiteral("X"));
    // A new series X starts at 1, so the fetched number is X followed by zeros and 1.
    QCOMPARE(yeniNo, QStringLiteral("X00000000000001"));
    QCOMPARE(a.Aktar({no, yeniNo, QDate::currentDate(), false, QString(), false}), SiparisAktarimi::Sonuc::Aktarildi);
    QCOMPARE(durum(no), QStringLiteral("E|X00000000000001"));
  }
};

QTEST_MAIN(SiparisAktarimiTest)
#include "SiparisAktarimiTest.moc"
