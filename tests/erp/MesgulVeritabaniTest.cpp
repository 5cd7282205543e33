#include "core/Hatalar.h"
#include "db/Statement.h"
#include "erp/ErpOrtami.h"
#include "support/ScriptedDialogs.h"

#include <QTest>

namespace {
const QString Mesgul = VeritabaniMesgulHatasi().mesaj();

// The ERP library as shipped, telling the test when the program lets go of it.
class IzlenenErp : public SirketErp {
public:
  IzlenenErp(Connection &db, const QString &klasor, bool &kapandi) : SirketErp(db, klasor), kapandi_(kapandi) {}
  void kapat() override {
    kapandi_ = true;
    SirketErp::kapat();
  }

private:
  bool &kapandi_;
};

// Another writer in the middle of writing the order and its customer (the owner's
// connection: the workstations write no customer card): on the embedded engine it holds
// the write lock, on the server the rows' locks.
void yaziyor(Connection &db, qint64 siparisNo) {
  db.begin();
  Statement(db, QStringLiteral("UPDATE tb_siparis SET siparis_not = siparis_not WHERE siparis_no = :no"))
      .integer(QStringLiteral("no"), siparisNo)
      .execute();
  Statement(db, QStringLiteral("UPDATE tb_carisabit SET cari_isim = cari_isim WHERE cari_kod = 'BAYI01'")).execute();
}

// A workstation that gives up waiting for another one's lock within a second.
std::unique_ptr<Connection> sabirsizIstasyon(ErpOrtami &o) {
  auto db = o.istasyon(1);
  if (TestVeritabani::sunucuda())
    Statement(*db, QStringLiteral("SET lock_timeout = '500ms'")).execute();
  return db;
}
} // namespace

// A database kept busy by another workstation: reads go on, every write that cannot
// wait any longer says so in Turkish, nothing is half-written and nothing stays open.
class MesgulVeritabaniTest : public QObject {
  Q_OBJECT

private slots:
  void okumaBeklemezYazmaTurkceReddedilir() {
    ErpOrtami o;
    const qint64 siparisNo = o.siparis();
    auto istasyon = sabirsizIstasyon(o);
    yaziyor(o.v.sahip(), siparisNo);

    const ResultSet sepet =
        Statement(*istasyon, QStringLiteral("EXEC ap_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"))
            .text(QStringLiteral("CARIKOD"), QStringLiteral("BAYI01"))
            .text(QStringLiteral("PLASIYERMI"), QStringLiteral("H"))
            .text(QStringLiteral("PLASIYERKODU"), QString())
            .integer(QStringLiteral("TERMINALNO"), 1)
            .boolean(QStringLiteral("TUMU"), true)
            .open();
    QVERIFY(sepet.outputs.contains(QStringLiteral("BRUTTUTAR")) || sepet.outputs.contains(QStringLiteral("bruttutar")));
    QVERIFY(!istasyon->inTransaction());

    try {
      Statement(*istasyon, QStringLiteral("UPDATE tb_siparis SET siparis_not = 'X' WHERE siparis_no = :no"))
          .integer(QStringLiteral("no"), siparisNo)
          .execute();
      QFAIL("a write went through another workstation's lock");
    } catch (const VeritabaniMesgulHatasi &hata) {
      QCOMPARE(hata.mesaj(), Mesgul);
    }
    o.v.sahip().rollback();
  }

  void aktarimMesguldeHicbirSeyYazmaz() {
    ErpOrtami o;
    const qint64 siparisNo = o.siparis();
    auto istasyon = sabirsizIstasyon(o);
    ScriptedDialogs d;
    d.answers = {true, true};
    bool kapandi = false;
    SiparisAktarimi aktarim(*istasyon, d,
                            AktarimAyarlari{.aktarimSirketi = QStringLiteral("DEMO"),
                                            .erpKullanici = QStringLiteral("NETSIS"),
                                            .erpSifre = QStringLiteral("erp123"),
                                            .seriOtomatik = true,
                                            .seriNo = QStringLiteral("W")},
                            [&] { return std::make_unique<IzlenenErp>(*istasyon, o.pdf.path(), kapandi); });
    QString no;
    QVERIFY(aktarim.NetsisAc(no));

    yaziyor(o.v.sahip(), siparisNo);
    const AktarimGirdisi girdi{int(siparisNo), no, QDate(2026, 5, 6), false, QString(), false};
    QCOMPARE(aktarim.Aktar(girdi), SiparisAktarimi::Sonuc::Durdu);
    QCOMPARE(d.messages.last().first, Mesgul);
    QVERIFY(kapandi);
    QVERIFY(!istasyon->inTransaction());
    o.v.sahip().rollback();
    QCOMPARE(o.durum(siparisNo), QStringLiteral("H|"));
    QVERIFY(o.belgeNumaralari().isEmpty());

    // Once the other workstation is done, the same window posts under the shown number.
    QCOMPARE(aktarim.Aktar(girdi), SiparisAktarimi::Sonuc::Aktarildi);
    QCOMPARE(o.durum(siparisNo), QStringLiteral("E|") + no);
  }
};

QTEST_MAIN(MesgulVeritabaniTest)
#include "MesgulVeritabaniTest.moc"
