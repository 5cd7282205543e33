#include "HataYakala.h"
#include "Hatalar.h"
#include "ScriptedDialogs.h"
#include "Statement.h"
#include "TestVeritabani.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class HataYakalaTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void baglantiKopmasiImzalari_data() {
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<bool>("kopma");
    QTest::newRow("ilk imza ve devamı") << "[DBNETLIB][ConnectionWrite (send()).]Genel ağ hatası" << true;
    QTest::newRow("ortada") << "Hata: Bağlantı başarısız oldu (10060)" << true;
    QTest::newRow("10053") << "Socket Error # 10053" << true;
    QTest::newRow("küçük harfle başlayan dördüncü") << "socket Error # 10054" << false;
    QTest::newRow("başka hata") << "Field 'X' not found" << false;
    QTest::newRow("sunucu kapandı") << "server closed the connection unexpectedly\n\tThis probably means..." << true;
  }
  void baglantiKopmasiImzalari() {
    QFETCH(QString, mesaj);
    QFETCH(bool, kopma);
    QCOMPARE(HataKontrol(mesaj), kopma);
  }

  // On the server engine: the real error of a statement whose connection the server ended
  // is recognised as a lost connection, and a new connection works again.
  void sunucuBaglantisiKopunca() {
    if (!TestVeritabani::sunucuda())
      QSKIP("runs on the server engine only");
    TestVeritabani v;
    const qint64 pid = Statement(v.db(), QStringLiteral("SELECT pg_backend_pid() AS pid"))
                           .open()
                           .first()
                           .integer(QStringLiteral("pid"));
    {
      Connection sahip(QStringLiteral("sahip"));
      sahip.configure(v.sahipAyarlari());
      sahip.open();
      Statement(sahip, QStringLiteral("SELECT pg_terminate_backend(CAST(:pid AS integer))"))
          .integer(QStringLiteral("pid"), pid)
          .open();
    }
    QString mesaj;
    try {
      Statement(v.db(), QStringLiteral("SELECT 1 AS bir")).open();
    } catch (const VeritabaniHatasi &e) {
      mesaj = e.mesaj();
    }
    QVERIFY2(HataKontrol(mesaj), qPrintable(mesaj));
    v.db().close();
    v.db().open();
    QCOMPARE(Statement(v.db(), QStringLiteral("SELECT 1 AS bir")).open().first().integer(QStringLiteral("bir")), 1);
  }

  void hatalarGosterilipSiraylaLoglanir() {
    QTemporaryDir klasor;
    const QString log = HataLogDosyasi(klasor.filePath(QStringLiteral("b2b-siparis")));
    QCOMPARE(log, klasor.filePath(QStringLiteral("b2b-siparis.log")));
    ScriptedDialogs dialogs;
    int kontrol = 0;
    HataYakalayici yakalayici({dialogs,
                               log,
                               [&] {
                                 ++kontrol;
                                 return true;
                               },
                               {},
                               {}});

    yakalayici.HataYakala(QStringLiteral("frmListeMain"), QStringLiteral("birinci"));
    yakalayici.HataYakala(QString(), QStringLiteral("ikinci"));
    QCOMPARE(dialogs.messages.size(), 2);
    QVERIFY(dialogs.messages.at(0).first.endsWith(QStringLiteral("birinci")));
    QCOMPARE(kontrol, 0);

    QFile dosya(log);
    QVERIFY(dosya.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList satirlar = QString::fromUtf8(dosya.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(satirlar.size(), 2);
    QVERIFY(satirlar.at(0).endsWith(QStringLiteral(" : frmListeMain : birinci")));
    QVERIFY(satirlar.at(1).endsWith(QStringLiteral(" :  : ikinci")));
  }

  void baglantiKopmasiPencereAcmazLoglamaz() {
    QTemporaryDir klasor;
    const QString log = klasor.filePath(QStringLiteral("hata.log"));
    ScriptedDialogs dialogs;
    int kontrol = 0, arama = 0;
    HataYakalayici yakalayici({dialogs,
                               log,
                               [&] {
                                 ++kontrol;
                                 return true;
                               },
                               [&] { ++arama; },
                               {}});
    yakalayici.HataYakala(QString(), QStringLiteral("[DBNETLIB][ConnectionRead (recv()).]"));
    QCOMPARE(kontrol, 1);
    QCOMPARE(arama, 1);
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(!QFile::exists(log));
  }
};

QTEST_MAIN(HataYakalaTest)
#include "HataYakalaTest.moc"
