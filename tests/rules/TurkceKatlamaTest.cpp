/*
 * Checks the Turkish folding helpers against shared case tables. Each KatlamaVakasi row feeds one
 * input to both engChange and aramaNormal, and each ListeVakasi row feeds aramaListe, with the row
 * named by the case's vaka field.
 */
#include "rules/TurkceKatlama.h"
#include "rules/KuralVakalari.h"

#include <QTest>

class TurkceKatlamaTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void katlama_data() {
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("engChange");
    QTest::addColumn<QString>("aramaNormal");
    for (const KatlamaVakasi &v : KatlamaVakalari)
      QTest::newRow(v.vaka) << v.girdi << v.engChange << v.aramaNormal;
  }

  void katlama() {
    QFETCH(QString, girdi);
    QFETCH(QString, engChange);
    QFETCH(QString, aramaNormal);
    // The leading :: picks the global functions, because the fetched local QStrings shadow their
    // names.
    QCOMPARE(::engChange(girdi), engChange);
    QCOMPARE(::aramaNormal(girdi), aramaNormal);
  }

  void liste_data() {
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("beklenen");
    for (const ListeVakasi &v : ListeVakalari)
      QTest::newRow(v.vaka) << v.girdi << v.beklenen;
  }

  void liste() {
    QFETCH(QString, girdi);
    QFETCH(QString, beklenen);
    QCOMPARE(aramaListe(girdi), beklenen);
  }
};

QTEST_GUILESS_MAIN(TurkceKatlamaTest)
#include "TurkceKatlamaTest.moc"
