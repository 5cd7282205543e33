#include "basket/SiparisGonderme.h"
#include "config/TProperties.h"
#include "config/YerlesikDegerler.h"
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "erp/ErpOrtami.h"
#include "erp/ErpOturumu.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisOnay.h"
#include "session/TProgramUser.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKullanicisi.h"

#include <QTest>
#include <functional>

namespace {
// The server ends the workstation's session, as a restart or a network cut would.
void oturumuBitir(ErpOrtami &o) {
  const qint64 pid = Statement(o.v.db(), QStringLiteral("SELECT pg_backend_pid() AS pid"))
                         .open()
                         .first()
                         .integer(QStringLiteral("pid"));
  Statement(o.v.sahip(), QStringLiteral("SELECT pg_terminate_backend(CAST(:pid AS integer), 5000) AS bitti"))
      .integer(QStringLiteral("pid"), pid)
      .open();
}

// The ERP library as shipped, ending the session when the posting's document is made:
// the loss meets the posting inside its transaction.
class KopanErp : public SirketErp {
public:
  KopanErp(Connection &db, const QString &klasor, std::function<void()> &kopar)
      : SirketErp(db, klasor), kopar_(kopar) {}
  std::unique_ptr<ErpDocument> yeniBelge(ErpCompany &sirket, int belgeTuru) override {
    if (kopar_)
      std::exchange(kopar_, {})();
    return SirketErp::yeniBelge(sirket, belgeTuru);
  }

private:
  std::function<void()> &kopar_;
};
} // namespace

// Operations that catch their own failures hand a lost connection on to the handler
// instead of swallowing it or showing it as their own failure: the handler reconnects and
// repeats what was being read. Before, the new-order alert, sending an order and opening
// the ERP connection each swallowed the first, recognisable error.
class BaglantiKopmasiTest : public QObject {
  Q_OBJECT

private slots:
  void kopmaIsleyiciyeUlasir() {
    if (!TestVeritabani::sunucuda())
      QSKIP("a read on the embedded engine does not reach a failing disk; the server ends sessions at will");
    ErpOrtami o;
    Connection &db = o.v.db();
    const qint64 no = o.siparis();
    ScriptedDialogs d;
    TProperties ayarlar(YerlesikDegerler{}, o.pdf.path());
    const TProgramUser kullanici = TestKullanicisi::Musteri();
    std::function<void()> kopar;

    const QList<QPair<const char *, std::function<void()>>> islemler{
        {"bekleyen siparişler",
         [&] {
           oturumuBitir(o);
           SiparisOnay::bekleyenSiparisler(db, true);
         }},
        {"sipariş gönderme",
         [&] {
           TSiparisGonderme gonderme(db, kullanici, ayarlar, d);
           gonderme.SiparisBilgiAl = [&] {
             oturumuBitir(o);
             return std::optional<SiparisBilgisi>(SiparisBilgisi{});
           };
           gonderme.HemenSiparis({true, 100, false, QString()});
         }},
        {"sipariş penceresi",
         [&] {
           oturumuBitir(o);
           SiparisDetay(db, d, QStringLiteral("MERKEZ"), no).Ac();
         }},
        {"Netsis bağlantısı",
         [&] {
           oturumuBitir(o);
           QString belgeNo;
           o.aktarim(db, d).NetsisAc(belgeNo);
         }},
        {"belge numarası",
         [&] {
           // Lost while the series' next number is read: not "Numara Alınamadı".
           SiparisAktarimi aktarim(db, d,
                                   AktarimAyarlari{.aktarimSirketi = QStringLiteral("DEMO"),
                                                   .erpKullanici = QStringLiteral("NETSIS"),
                                                   .erpSifre = QStringLiteral("erp123"),
                                                   .seriOtomatik = true,
                                                   .seriNo = QStringLiteral("W")},
                                   [&] { return std::make_unique<KopanErp>(db, o.pdf.path(), kopar); });
           kopar = [&] { oturumuBitir(o); };
           QString belgeNo;
           aktarim.NetsisAc(belgeNo);
         }},
        {"irsaliye penceresi",
         [&] {
           oturumuBitir(o);
           ErpOturumu oturum(d,
                             ErpOturumAyarlari{QStringLiteral("DEMO"), QStringLiteral("NETSIS"),
                                               QStringLiteral("erp123")},
                             [&] { return std::make_unique<SirketErp>(db, o.pdf.path()); });
           oturum.Ac();
         }},
        {"aktarım",
         [&] {
           d.answers = {true};
           SiparisAktarimi aktarim(db, d,
                                   AktarimAyarlari{.aktarimSirketi = QStringLiteral("DEMO"),
                                                   .erpKullanici = QStringLiteral("NETSIS"),
                                                   .erpSifre = QStringLiteral("erp123")},
                                   [&] { return std::make_unique<KopanErp>(db, o.pdf.path(), kopar); });
           QString belgeNo = QStringLiteral("A0001");
           QVERIFY(aktarim.NetsisAc(belgeNo));
           kopar = [&] { oturumuBitir(o); };
           aktarim.Aktar({int(no), belgeNo, QDate(2026, 5, 6), false, QString(), false});
         }},
    };
    for (const auto &[ad, islem] : islemler) {
      d.messages.clear();
      try {
        islem();
        QFAIL(qPrintable(QStringLiteral("%1: the lost connection was swallowed").arg(QLatin1String(ad))));
      } catch (const BaglantiKoptuHatasi &) {
      }
      QVERIFY2(d.messages.isEmpty(), qPrintable(QLatin1String(ad) + QStringLiteral(": ") + d.messages.value(0).first));
      QVERIFY(!db.inTransaction());
    }
    // Nothing of the posting stayed, and the connection is back for what follows.
    QCOMPARE(o.durum(no), QStringLiteral("H|"));
    QVERIFY(o.belgeNumaralari().isEmpty());
  }
};

QTEST_MAIN(BaglantiKopmasiTest)
#include "BaglantiKopmasiTest.moc"
