#include "core/Hatalar.h"
#include "db/Statement.h"
#include "erp/ErpOrtami.h"
#include "erp/SiparisSorgulari.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisFikstur.h"
#include "orders/SiparisKilit.h"
#include "support/ScriptedDialogs.h"

#include <QTest>
#include <QThread>

namespace {

QString satirlari(const ResultSet &r, const QString &kod, const QString &miktar) {
  QStringList satirlar;
  for (int i = 0; i < r.size(); ++i)
    satirlar << QStringLiteral("%1x%2").arg(r.row(i).text(kod)).arg(r.row(i).real(miktar));
  satirlar.sort();
  return satirlar.join(u' ');
}

// The order's lines, and those of the ERP document it was posted as (empty while none).
QString siparisSatirlari(Connection &db, qint64 no) {
  return satirlari(Statement(db, QStringLiteral("SELECT stok_kodu, miktar FROM tb_siparisdetay WHERE siparis_no = :no"))
                       .integer(QStringLiteral("no"), no)
                       .open(),
                   QStringLiteral("stok_kodu"), QStringLiteral("miktar"));
}

QString belgeSatirlari(Connection &db, qint64 no) {
  return satirlari(Statement(db, QStringList{QStringLiteral("SELECT t.STOK_KODU, t.STHAR_GCMIK FROM TBLSIPAMAS m "
                                                            "JOIN TBLSIPATRA t ON t.FISNO = m.FATIRS_NO"),
                                             QStringLiteral(" AND t.STHAR_FTIRSIP = m.FTIRSIP"),
                                             QStringLiteral("WHERE m.FTIRSIP = '6' AND m.ACIKLAMA = :no")})
                       .text(QStringLiteral("no"), QString::number(no))
                       .open(),
                   QStringLiteral("STOK_KODU"), QStringLiteral("STHAR_GCMIK"));
}

// What must not move once the order is posted or deleted: its status and who changed it
// last, its approval, lock and totals, its lines and those of its ERP document.
QString durumu(Connection &db, qint64 no) {
  const Row b = Statement(db, QStringLiteral("SELECT onaylanmis, ISNULL(onaylayan, '') AS onaylayan, muhasebe_onay, "
                                             "kilitli, brut_toplam FROM tb_siparis WHERE siparis_no = :no"))
                    .integer(QStringLiteral("no"), no)
                    .open()
                    .first();
  return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
      .arg(b.text(QStringLiteral("onaylanmis")), b.text(QStringLiteral("onaylayan")),
           b.text(QStringLiteral("muhasebe_onay")), b.text(QStringLiteral("kilitli")))
      .arg(b.real(QStringLiteral("brut_toplam")))
      .arg(siparisSatirlari(db, no), belgeSatirlari(db, no));
}

// A workstation posts the order from its own order window; throws when it could not.
void aktar(ErpOrtami &o, Connection &db, qint64 no) {
  ScriptedDialogs d;
  d.answers = {true};
  SiparisAktarimi aktarim = o.aktarim(db, d);
  QString belgeNo;
  if (!aktarim.NetsisAc(belgeNo) || aktarim.Aktar({int(no), belgeNo, QDate(2026, 5, 6), false, QString(), false}) !=
                                        SiparisAktarimi::Sonuc::Aktarildi)
    throw ProgramHatasi(
        QStringLiteral("aktarılamadı: %1").arg(d.messages.isEmpty() ? QString() : d.messages.last().first));
}

// A workstation of its own in the calling thread (a connection belongs to its thread).
std::unique_ptr<Connection> istasyon(ErpOrtami &o, const QString &ad) {
  auto db = std::make_unique<Connection>(ad);
  ConnectionSettings ayar = o.v.settings();
  ayar.timeoutSeconds = 30;
  db->configure(ayar);
  db->open();
  o.v.oturumaBagla(*db);
  return db;
}

} // namespace

// Two office workstations on one order. User A opened the order window; meanwhile user B
// posted the order (or deleted it). Whatever A then does to it is refused in Turkish and
// changes nothing: the posted order and its ERP document stay equal. And both at once: a
// posting and a line change meet, and the document still carries the lines the order keeps.
class SiparisYarisiTest : public QObject {
  Q_OBJECT

private slots:
  void sonradanDegisiklikReddedilir_data() {
    QTest::addColumn<QString>("degisiklik");
    QTest::addColumn<bool>("silindi");
    for (const char *d : {"sil", "satir", "miktar", "onay", "kilit"}) {
      QTest::newRow(qPrintable(QStringLiteral("%1, aktarılmış").arg(QLatin1String(d))))
          << QString::fromLatin1(d) << false;
      QTest::newRow(qPrintable(QStringLiteral("%1, silinmiş").arg(QLatin1String(d)))) << QString::fromLatin1(d) << true;
    }
  }
  void sonradanDegisiklikReddedilir() {
    QFETCH(QString, degisiklik);
    QFETCH(bool, silindi);
    ErpOrtami o;
    const qint64 no = o.siparis();
    const qint64 satir = SiparisFikstur::satirAnahtarlari(o.v.db(), no).first();
    const auto a = o.istasyon();
    ScriptedDialogs da;
    SiparisDetay pencere(*a, da, QStringLiteral("MERKEZA"), no);
    QVERIFY(pencere.Ac());

    if (silindi) {
      ScriptedDialogs db;
      db.answers = {true};
      SiparisDetay b(o.v.db(), db, QStringLiteral("MERKEZB"), no);
      QVERIFY(b.Ac());
      QVERIFY(b.SiparisSil());
    } else {
      aktar(o, o.v.db(), no);
    }
    const QString once = durumu(o.v.db(), no);

    da.answers = {true};
    if (degisiklik == QLatin1String("sil")) {
      QVERIFY(!pencere.SiparisSil());
    } else if (degisiklik == QLatin1String("satir")) {
      pencere.SatirSil(satir);
    } else if (degisiklik == QLatin1String("miktar")) {
      QVERIFY(!pencere.miktarGuncelle(satir, 101));
      pencere.miktarDialoguKapandi();
    } else if (degisiklik == QLatin1String("onay")) {
      QVERIFY(!pencere.MuhasebeOnayla(false, {}));
    } else {
      QCOMPARE(SiparisKilit::tamam(*a, da, {QStringLiteral("H"), no, QString(), QString()}, QStringLiteral("1234"),
                                   QStringLiteral("bakılacak"), QStringLiteral("MERKEZA")),
               SiparisKilit::Sonuc::Degismis);
    }
    QCOMPARE(da.messages.last(), qMakePair(SiparisSorgulari::DegismisSiparisMesaji, int(Dikkat)));
    QCOMPARE(durumu(o.v.db(), no), once);
    QVERIFY(!a->inTransaction());
    if (degisiklik != QLatin1String("kilit")) {
      // The window shows the order as it is now, and offers nothing more to change.
      QVERIFY(!pencere.Bekliyor());
      QCOMPARE(pencere.satirlar().size(), 2);
    }
  }

  void aktarimVeDegisiklikAyniAnda() {
    ErpOrtami o;
    for (int tur = 0; tur < 6; ++tur) {
      const qint64 no = o.siparis();
      const QVector<qint64> satirlar = SiparisFikstur::satirAnahtarlari(o.v.db(), no);
      const QString ilk = siparisSatirlari(o.v.db(), no);
      QStringList hatalar;
      QString degisiklikMesaji;
      // Each workstation in a thread of its own, with its own connection.
      std::unique_ptr<QThread> aktaran(QThread::create([&] {
        try {
          const auto db = istasyon(o, QStringLiteral("aktaran%1").arg(tur));
          aktar(o, *db, no);
        } catch (const std::exception &e) {
          hatalar << QString::fromUtf8(e.what());
        }
      }));
      std::unique_ptr<QThread> degistiren(QThread::create([&] {
        try {
          const auto db = istasyon(o, QStringLiteral("degistiren%1").arg(tur));
          ScriptedDialogs d;
          d.answers = {true};
          SiparisDetay pencere(*db, d, QStringLiteral("MERKEZB"), no);
          if (!pencere.Ac())
            throw ProgramHatasi(QStringLiteral("açılamadı"));
          if (tur % 2 == 0) {
            pencere.SatirSil(satirlar.at(0));
          } else {
            pencere.miktarGuncelle(satirlar.at(1), 7);
            pencere.miktarDialoguKapandi();
          }
          if (!d.messages.isEmpty())
            degisiklikMesaji = d.messages.last().first;
        } catch (const std::exception &e) {
          hatalar << QString::fromUtf8(e.what());
        }
      }));
      aktaran->start();
      degistiren->start();
      QVERIFY(aktaran->wait(60000));
      QVERIFY(degistiren->wait(60000));
      QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(u'\n')));

      const QString siparis = siparisSatirlari(o.v.db(), no);
      QCOMPARE(o.durum(no).left(2), QStringLiteral("E|"));
      QCOMPARE(belgeSatirlari(o.v.db(), no), siparis);
      // The change either went in before the posting, or was refused and left the order
      // as it was.
      if (degisiklikMesaji == SiparisSorgulari::DegismisSiparisMesaji)
        QCOMPARE(siparis, ilk);
      else
        QVERIFY(siparis != ilk);
    }
  }
};

QTEST_MAIN(SiparisYarisiTest)
#include "SiparisYarisiTest.moc"
