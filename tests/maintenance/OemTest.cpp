#include "db/Statement.h"
#include "maintenance/OemArama.h"
#include "maintenance/OemFikstur.h"
#include "maintenance/TfrmOemFiyat.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"
#include "ui/TListeModeli.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

QStringList kodlar(const ResultSet &sonuc) {
  QStringList liste;
  for (int i = 0; i < sonuc.size(); ++i)
    liste.append(sonuc.row(i).text(QStringLiteral("oem_kodu")));
  return liste;
}

// Settings of a catalogue that is not there: a missing file, or a port nobody listens on.
ConnectionSettings ulasilamaz(const ConnectionSettings &calisan) {
  ConnectionSettings ayar = calisan;
  if (ayar.engine == Engine::Sqlite)
    ayar.databaseFile += QStringLiteral(".yok");
  else
    ayar.port = 1;
  return ayar;
}

} // namespace

class OemTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void hazirlikAraclariListeler() {
    TestVeritabani v;
    OemFikstur oem(v);
    Connection nuv(QStringLiteral("dbNUV"));
    ScriptedDialogs d;
    TOemArama arama(nuv, [&] { return oem.ayarlar(); }, d);
    QVERIFY(!arama.Hazirlandi());
    QCOMPARE(arama.Hazirla(), (QStringList{"Tümü", "FORD", "RENAULT"}));
    QVERIFY(arama.Hazirlandi());
    QVERIFY(d.messages.isEmpty());
  }

  // "Tümü" searches every make; a make limits the search to it. Numbers are found with
  // or without their blanks, dots and dashes, names by any part of them.
  void arama_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("arac");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("tümü") << "208265" << "Tümü" << QStringList{"8812-208.265", "77 01 208 265"};
    QTest::newRow("bir marka") << "208265" << "RENAULT" << QStringList{"77 01 208 265"};
    QTest::newRow("ayraçlarla") << "615-301" << "Tümü" << QStringList{"3X7 615 301 AA", "82 00 615 301"};
    QTest::newRow("küçük harfle") << "3x7" << "FORD" << QStringList{"3X7 615 301 AA"};
    QTest::newRow("adın parçası") << "BALATA" << "Tümü" << QStringList{"3X7 615 301 AA", "8812-208.265"};
    QTest::newRow("başka markada yok") << "3X7" << "RENAULT" << QStringList{};
  }
  void arama() {
    QFETCH(QString, metin);
    QFETCH(QString, arac);
    QFETCH(QStringList, beklenen);
    TestVeritabani v;
    OemFikstur oem(v);
    Connection nuv(QStringLiteral("dbNUV"));
    ScriptedDialogs d;
    TOemArama arama(nuv, [&] { return oem.ayarlar(); }, d);
    const std::optional<ResultSet> sonuc = arama.Bul(metin, arac);
    QVERIFY(sonuc);
    QCOMPARE(kodlar(*sonuc), beklenen);
    if (!sonuc->isEmpty())
      for (const char *kolon : {"oem", "oem_adi", "oem_fiat", "OEM_BIRIM", "OEM_TARIH"})
        QVERIFY(sonuc->first().has(QLatin1String(kolon)));
  }

  // An empty text connects and stops there.
  void bosMetinBaglanirAmaAramaz() {
    TestVeritabani v;
    OemFikstur oem(v);
    Connection nuv(QStringLiteral("dbNUV"));
    ScriptedDialogs d;
    TOemArama arama(nuv, [&] { return oem.ayarlar(); }, d);
    QVERIFY(!arama.Bul(QString(), TOemArama::Tumu));
    QVERIFY(nuv.isOpen());
    QVERIFY(d.messages.isEmpty());
  }

  // A catalogue that cannot be reached says so once per attempt and touches nothing else:
  // the company connection goes on, the page keeps what it showed, and a failed
  // preparation is not repeated when the page is shown again.
  void ulasilamayanKatalog() {
    TestVeritabani v;
    OemFikstur oem(v);
    Connection nuv(QStringLiteral("dbNUV"));
    ScriptedDialogs d;
    bool calisiyor = true;
    TfrmOemFiyat sayfa(nuv, [&] { return calisiyor ? oem.ayarlar() : ulasilamaz(oem.ayarlar()); }, d);
    sayfa.show();
    QCOMPARE(sayfa.cmbArac()->count(), 3);
    sayfa.edtOem()->setText(QStringLiteral("208265"));
    sayfa.Bul();
    QCOMPARE(sayfa.Sonuc().rowCount(), 2);

    calisiyor = false;
    sayfa.cmbArac()->setCurrentText(QStringLiteral("FORD"));
    sayfa.Bul();
    const QList<QPair<QString, int>> hata{{QStringLiteral("Database'ye bağlanılamadı....."), Dikkat}};
    QCOMPARE(d.messages, hata);
    QCOMPARE(sayfa.Sonuc().rowCount(), 2);
    QCOMPARE(Statement(v.db(), QStringLiteral("SELECT COUNT(*) AS adet FROM tb_robot")).open().size(), 1);

    sayfa.hide();
    sayfa.show();
    QCOMPARE(d.messages.size(), 1);

    TfrmOemFiyat ikinci(nuv, [&] { return ulasilamaz(oem.ayarlar()); }, d);
    ikinci.show();
    QCOMPARE(d.messages.size(), 2);
    QCOMPARE(ikinci.cmbArac()->count(), 1);
    QCOMPARE(ikinci.cmbArac()->currentText(), QStringLiteral("Tümü"));
    ikinci.hide();
    ikinci.show();
    QCOMPARE(d.messages.size(), 2);
  }
};

QTEST_MAIN(OemTest)
#include "OemTest.moc"
