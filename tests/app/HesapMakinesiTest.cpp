/*
 * Checks the calculator by pressing keys one at a time through HesapMakinesi::tus and then
 * comparing ekran() with the expected display. Each data row is a key string and the text the
 * display should show afterwards. The table covers strict left-to-right evaluation, comma
 * decimals, the digit limit, repeated equals, percent, sign, backspace, clear, and the error and
 * overflow messages. The key test also requires tus to accept every key in a row, while
 * bilinmeyenTus requires refused keys to leave the display at "0".
 */
#include "app/HesapMakinesi.h"

#include <QTest>

class HesapMakinesiTest : public QObject {
  Q_OBJECT

private slots:
  void tuslar_data() {
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("ekran");
    QTest::newRow("toplama") << "12+3=" << "15";
    // There is no operator precedence: 2+3 gives 5 when × is pressed, and ×4 then gives 20, not
    // 14.
    QTest::newRow("soldan sağa") << "2+3×4=" << "20";
    QTest::newRow("klavye işaretleri") << "9-12*2/3=" << "-2";
    QTest::newRow("ondalık virgül") << "1,5×2=" << "3";
    // The display hides binary rounding, so 0,1+0,2 shows as 0,3.
    QTest::newRow("ikili kesir hatası görünmez") << "0,1+0,2=" << "0,3";
    QTest::newRow("bölme") << "10÷4=" << "2,5";
    QTest::newRow("nokta da virgüldür") << "2.5+1=" << "3,5";
    // A result that never ends is cut to fifteen digits after the comma.
    QTest::newRow("sonsuz kesir") << "1÷3=" << "0,333333333333333";
    QTest::newRow("baştaki virgül") << ",5" << "0,5";
    QTest::newRow("ikinci virgül yok sayılır") << "1,,2" << "1,2";
    QTest::newRow("on beş rakamdan fazlası alınmaz") << "1234567890123456" << "123456789012345";
    QTest::newRow("işlem ara sonucu gösterir") << "2+3+" << "5";
    QTest::newRow("işlem değiştirme") << "8+-2=" << "6";
    // A second = repeats the last operation: 2+3 gives 5, and the next = adds 3 again to give 8.
    QTest::newRow("eşittir tekrarı") << "2+3==" << "8";
    QTest::newRow("sonuçtan sonra yeni sayı") << "3+4=2=" << "6";
    // With no second operand, the first one is used for it, so 5+5 gives 10.
    QTest::newRow("ikinci sayı yoksa ilk sayı") << "5+=" << "10";
    // In addition, 10% means ten percent of the first operand: 200 gives 20, and = then adds it to
    // reach 220.
    QTest::newRow("toplamada yüzde") << "200+10%" << "20";
    QTest::newRow("yüzde ekleme") << "200+10%=" << "220";
    QTest::newRow("yüzde indirim") << "200-10%=" << "180";
    QTest::newRow("çarpmada yüzde") << "50×10%=" << "5";
    QTest::newRow("işaret") << "5±" << "-5";
    QTest::newRow("işaretli işlenen") << "5+3±=" << "2";
    QTest::newRow("sıfırın işareti") << "0±" << "-0";
    // Minus zero times 5 shows as a plain 0, not -0.
    QTest::newRow("eksi sıfır sonucu") << "0±×5=" << "0";
    QTest::newRow("geri silme") << "123←" << "12";
    QTest::newRow("hepsini geri silme") << "5←←" << "0";
    QTest::newRow("sonuç geri silinmez") << "12+3=←" << "15";
    QTest::newRow("temizle") << "12+3C" << "0";
    QTest::newRow("temizledikten sonra baştan") << "12+3C4=" << "4";
    QTest::newRow("sıfıra bölme") << "7÷0=" << "Sıfıra bölünemez";
    QTest::newRow("hatadan sonra işlem yok sayılır") << "7÷0=+" << "Sıfıra bölünemez";
    QTest::newRow("hatadan sonra rakam baştan başlar") << "7÷0=5+1=" << "6";
    // × followed by = squares the number, and each further = multiplies by it again as in the
    // repeat row. The value grows by about fourteen digits per press until the display reports it
    // undefined.
    QTest::newRow("taşma") << "99999999999999×=======================" << "Sonuç tanımsız";
  }
  void tuslar() {
    QFETCH(QString, tuslar);
    QFETCH(QString, ekran);
    HesapMakinesi hesap;
    // The failure message is the key itself, so a refused key is named in the test output.
    for (QChar tus : tuslar)
      QVERIFY2(hesap.tus(tus), qPrintable(QString(tus)));
    QCOMPARE(hesap.ekran(), ekran);
  }

  // Both a letter and the escape character return false and leave the display at its starting "0".
  void bilinmeyenTus() {
    HesapMakinesi hesap;
    QVERIFY(!hesap.tus(u'a'));
    QVERIFY(!hesap.tus(u'\x1b'));
    QCOMPARE(hesap.ekran(), QStringLiteral("0"));
  }
};

QTEST_GUILESS_MAIN(HesapMakinesiTest)
#include "HesapMakinesiTest.moc"
