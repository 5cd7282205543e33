/*
 * Runs each row of KodListesiVakalari through kodListesi and compares the returned codes, so this
 * engine parses a quoted code list as the shared table expects.
 */
#include "rules/KodListesi.h"
#include "rules/KuralVakalari.h"

#include <QTest>

class KodListesiTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void kodlar_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("beklenen");
    for (const KodListesiVakasi &v : KodListesiVakalari)
      QTest::newRow(v.vaka) << v.metin << v.beklenen;
  }

  void kodlar() {
    QFETCH(QString, metin);
    QFETCH(QStringList, beklenen);
    QCOMPARE(kodListesi(metin), beklenen);
  }
};

QTEST_GUILESS_MAIN(KodListesiTest)
#include "KodListesiTest.moc"
