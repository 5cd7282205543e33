#include "erp/BelgeNumarasi.h"
#include "erp/ErpOrtami.h"
#include "support/ScriptedDialogs.h"

#include <QTest>

namespace {
const QString Aktarildi = QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı...");

AktarimGirdisi girdi(qint64 siparisNo, const QString &belgeNo) {
  return {int(siparisNo), belgeNo, QDate(2026, 5, 6), false, QString(), false};
}
} // namespace

// The order window shows the number its document will get; the number is taken only
// when the document is saved, so neither an unposted order nor a failed posting leaves
// a gap, and two workstations never post under the same number.
class BelgeNoTest : public QObject {
  Q_OBJECT

private slots:
  void ikiIstasyonAyniNumarayiGorur() {
    ErpOrtami o;
    const qint64 birinci = o.siparis();
    const qint64 ikinci = o.siparis();
    auto digerDb = o.istasyon();
    ScriptedDialogs d1, d2;
    d1.answers = {true};
    d2.answers = {true};
    auto a = o.aktarim(o.v.db(), d1);
    auto b = o.aktarim(*digerDb, d2);

    // A window opened and closed without posting takes nothing.
    QString no;
    {
      ScriptedDialogs d;
      auto acilipKapanan = o.aktarim(o.v.db(), d);
      QVERIFY(acilipKapanan.NetsisAc(no));
      QCOMPARE(no, QStringLiteral("W00000000000001"));
    }
    QString noA, noB;
    QVERIFY(a.NetsisAc(noA));
    QVERIFY(b.NetsisAc(noB));
    QCOMPARE(noA, QStringLiteral("W00000000000001"));
    QCOMPARE(noB, noA);

    QCOMPARE(b.Aktar(girdi(ikinci, noB)), SiparisAktarimi::Sonuc::Aktarildi);
    QCOMPARE(d2.messages.size(), 1);
    QCOMPARE(b.AktarilanBelgeNo(), QStringLiteral("W00000000000001"));

    // The shown number went to the other workstation: the next free one is used, and
    // the user is told which.
    QCOMPARE(a.Aktar(girdi(birinci, noA)), SiparisAktarimi::Sonuc::Aktarildi);
    QCOMPARE(a.AktarilanBelgeNo(), QStringLiteral("W00000000000002"));
    QCOMPARE(d1.messages.size(), 2);
    QVERIFY(d1.messages.first().first.contains(QStringLiteral("W00000000000001")));
    QVERIFY(d1.messages.first().first.contains(QStringLiteral("W00000000000002")));
    QCOMPARE(d1.messages.last().first, Aktarildi);

    QCOMPARE(o.durum(ikinci), QStringLiteral("E|W00000000000001"));
    QCOMPARE(o.durum(birinci), QStringLiteral("E|W00000000000002"));
    QCOMPARE(o.belgeNumaralari(), (QStringList{QStringLiteral("W00000000000001"), QStringLiteral("W00000000000002")}));
    QVERIFY(d1.unexpected.isEmpty() && d2.unexpected.isEmpty());
  }

  // A posting that dies half-way (the disk fails under its lines) gives its number back.
  void yarimKalanAktarimNumaraHarcamaz() {
    ErpOrtami o;
    const qint64 siparisNo = o.siparis();
    ScriptedDialogs d;
    d.answers = {true, true};
    auto a = o.aktarim(o.v.db(), d);
    QString no;
    QVERIFY(a.NetsisAc(no));
    QCOMPARE(no, QStringLiteral("W00000000000001"));

    o.v.hataEkle(QStringLiteral("BEFORE INSERT ON TBLSIPATRA"));
    QCOMPARE(a.Aktar(girdi(siparisNo, no)), SiparisAktarimi::Sonuc::Durdu);
    QVERIFY(d.messages.last().first.startsWith(QStringLiteral("Netsis Uyari Mesajı: ")));
    QCOMPARE(o.durum(siparisNo), QStringLiteral("H|"));
    QVERIFY(o.belgeNumaralari().isEmpty());
    QVERIFY(!o.v.db().inTransaction());
    QCOMPARE(BelgeNumarasi::siradaki(o.v.db(), QStringLiteral("W")), no);

    o.v.hataKaldir(QStringLiteral("BEFORE INSERT ON TBLSIPATRA"));
    QCOMPARE(a.Aktar(girdi(siparisNo, no)), SiparisAktarimi::Sonuc::Aktarildi);
    QCOMPARE(o.durum(siparisNo), QStringLiteral("E|W00000000000001"));
    QCOMPARE(d.messages.last().first, Aktarildi);
  }

  // A number typed by hand is used as typed; the series later steps over it.
  void elleYazilanNumaraAtlanir() {
    ErpOrtami o;
    const qint64 birinci = o.siparis();
    const qint64 ikinci = o.siparis();
    ScriptedDialogs d;
    d.answers = {true, true};
    auto a = o.aktarim(o.v.db(), d);
    QString no;
    QVERIFY(a.NetsisAc(no));
    QCOMPARE(a.Aktar(girdi(birinci, QStringLiteral("W00000000000002"))), SiparisAktarimi::Sonuc::Aktarildi);
    QVERIFY(a.NetsisAc(no));
    QCOMPARE(no, QStringLiteral("W00000000000001"));
    QCOMPARE(a.Aktar(girdi(ikinci, no)), SiparisAktarimi::Sonuc::Aktarildi);
    QCOMPARE(BelgeNumarasi::siradaki(o.v.db(), QStringLiteral("W")), QStringLiteral("W00000000000003"));
    QCOMPARE(BelgeNumarasi::al(o.v.db(), QStringLiteral("W")), QStringLiteral("W00000000000003"));
  }
};

QTEST_MAIN(BelgeNoTest)
#include "BelgeNoTest.moc"
