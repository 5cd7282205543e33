#include "config/TProperties.h"
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "db/TDataListeModul.h"
#include "session/Giris.h"
#include "session/TProgramUser.h"
#include "support/ArizaliDisk.h"
#include "support/OzelKume.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

namespace {
// The login's connection check over a connection of the test's own.
struct Kontrol {
  Kontrol() : ayarlar(YerlesikDegerler{}, klasor.path()), giris(veri, ayarlar, kullanici) {}
  void baglan(ConnectionSettings ayar, int sure) {
    ayar.reconnectSeconds = sure;
    veri.dbSirket.configure(ayar);
    veri.dbSirket.open();
    veri.dbSirket.setReconnectHooks({[this](bool bekliyor) { olaylar << (bekliyor ? "bekle" : "bitti"); },
                                     [this](std::chrono::milliseconds sure) {
                                       if (araVerildi)
                                         araVerildi();
                                       QThread::msleep(quint64(sure.count()));
                                     }});
  }
  bool calistir() {
    return giris.BaglantiKontrol(dialogs, [this] { bitti = true; });
  }
  void kopar() {
    QVERIFY_THROWS_EXCEPTION(BaglantiKoptuHatasi,
                             Statement(veri.dbSirket, QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,"
                                                                     "SONUC,AKTIFSURE) VALUES('K',1,'',0,0)"))
                                 .execute());
  }

  QTemporaryDir klasor;
  TDataListeModul veri;
  TProperties ayarlar;
  TProgramUser kullanici;
  TGiris giris;
  ScriptedDialogs dialogs;
  QStringList olaylar;
  std::function<void()> araVerildi;
  bool bitti = false;
};
} // namespace

// A short outage no longer ends the program: the connection check tries again while the
// server restarts (or the embedded file's disk comes back) behind the wait window, and the
// program goes on. Only a connection that stays away for the whole waiting time ends it.
class YenidenBaglanmaTest : public QObject {
  Q_OBJECT

  // On the server engine both cases share one cluster of their own: making one takes seconds.
  std::unique_ptr<OzelKume> kume_;

private slots:
  void initTestCase() {
    if (TestVeritabani::sunucuda())
      kume_ = std::make_unique<OzelKume>();
  }

  void kisaKesintiProgramiBitirmez() {
    Kontrol k;
    QElapsedTimer saat;
    if (kume_) {
      k.baglan(kume_->ayarlar(), 30);
      kume_->durdur();
      kume_->sonraBaslat(std::chrono::milliseconds(3000));
      saat.start();
      QVERIFY(k.calistir());
      QVERIFY2(saat.elapsed() >= 2000, qPrintable(QString::number(saat.elapsed())));
      QVERIFY(k.veri.dbSirket.answers());
      kume_->baslamasiniBekle();
    } else {
      ArizaliDisk disk;
      TestVeritabani v;
      k.baglan(v.settings(), 30);
      disk.bozuk(true);
      k.kopar();
      k.araVerildi = [&disk] { disk.bozuk(false); };
      QVERIFY(k.calistir());
      QVERIFY(k.veri.dbSirket.answers());
    }
    QVERIFY(!k.bitti);
    QVERIFY(k.dialogs.messages.isEmpty());
    QCOMPARE(k.olaylar, (QStringList{QStringLiteral("bekle"), QStringLiteral("bitti")}));
  }

  void gelmeyenBaglantiProgramiBitirir() {
    Kontrol k;
    if (kume_) {
      k.baglan(kume_->ayarlar(), 1);
      kume_->durdur();
      QVERIFY(!k.calistir());
      QCOMPARE(k.dialogs.messages.value(0).first,
               QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"));
    } else {
      ArizaliDisk disk;
      TestVeritabani v;
      k.baglan(v.settings(), 1);
      disk.bozuk(true);
      k.kopar();
      QVERIFY(!k.calistir());
      // The embedded file's own problem, with its name.
      QVERIFY2(k.dialogs.messages.value(0).first.contains(QStringLiteral("test.sqlite")),
               qPrintable(k.dialogs.messages.value(0).first));
    }
    QVERIFY(k.bitti);
  }
};

QTEST_GUILESS_MAIN(YenidenBaglanmaTest)
#include "YenidenBaglanmaTest.moc"
