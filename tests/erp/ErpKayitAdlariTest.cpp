/*
 * Table-driven test of ErpKayitAdlari::tablolara. The record names SIPATRA and STHAR become their
 * TBL-prefixed table names in either letter case. Column names containing them, names already
 * prefixed, :parameters, quoted text with doubled quotes, and text after an unclosed quote all
 * stay as written.
 */
#include "erp/ErpKayitAdlari.h"

#include <QTest>

class ErpKayitAdlariTest : public QObject {
  Q_OBJECT
private slots:
  void adlarTablolaraCevrilir_data() {
    QTest::addColumn<QString>("sorgu");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("kayıt adları") << "UPDATE SIPATRA SET A = 1; update sthar set b = 2"
                                  << "UPDATE TBLSIPATRA SET A = 1; update TBLSTHAR set b = 2";
    QTest::newRow("sütun ve tablo adları aynı kalır") << "SELECT STHAR_SIP_TURU FROM TBLSTHAR WHERE STHAR.X = 1"
                                                      << "SELECT STHAR_SIP_TURU FROM TBLSTHAR WHERE TBLSTHAR.X = 1";
    QTest::newRow("parametre") << "WHERE A = :STHAR" << "WHERE A = :STHAR";
    QTest::newRow("tırnak içi metin") << "SET A = 'SIPATRA''nın STHAR' WHERE B = 'x' AND C IN (SELECT 1 FROM STHAR)"
                                      << "SET A = 'SIPATRA''nın STHAR' WHERE B = 'x' AND C IN (SELECT 1 FROM TBLSTHAR)";
    // After an opening quote with no closing one, the rest is treated as quoted text and left
    // alone.
    QTest::newRow("kapanmamış tırnak") << "SELECT 'STHAR" << "SELECT 'STHAR";
  }
  void adlarTablolaraCevrilir() {
    QFETCH(QString, sorgu);
    QFETCH(QString, beklenen);
    QCOMPARE(ErpKayitAdlari::tablolara(sorgu), beklenen);
  }
};

QTEST_MAIN(ErpKayitAdlariTest)
#include "ErpKayitAdlariTest.moc"
