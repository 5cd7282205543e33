#include "demo/DemoUretici.h"
#include "finance/CariHesap.h"
#include "finance/FaturaDetay.h"
#include "finance/FinansListeleri.h"
#include "support/TestVeritabani.h"

#include <QTest>

// The demo shows every finance list filled: the dealers' statements with invoices that
// open with their lines, last year's movements, waiting cheques, card receipts, BA/BS
// months, bank accounts and an aging per region.
class DemoFinansTest : public QObject {
  Q_OBJECT

private slots:
  void listelerDolu() {
    TestVeritabani v;
    DemoUretici::Boyut boyut;
    boyut.parcaSayisi = 200;
    DemoUretici::doldur(v.sahip(), boyut);
    Connection &db = v.db();
    const QString bayi = QStringLiteral("BAYI01");
    CariHesap hesap(db);
    const ResultSet hareketler = hesap.Getir(bayi);
    QVERIFY(hareketler.size() > 0);
    QVERIFY(!hesap.OncekiSene(QStringLiteral("BAYI05")).isEmpty());
    // The movements still add up to the balances the overdue warning was built on.
    QCOMPARE(hesap.Toplamlar(bayi).bakiye, 3826.0);
    QCOMPARE(hareketler.row(hareketler.size() - 1).real(QStringLiteral("BAKIYE")), 3826.0);

    int faturalar = 0;
    for (int i = 0; i < hareketler.size(); ++i) {
      const Row h = hareketler.row(i);
      if (!CariHesap::faturaHareketi(h.text(QStringLiteral("HAREKET_TURU"))))
        continue;
      FaturaDetay f(db);
      f.Ac(h.text(QStringLiteral("BELGE_NO")), bayi);
      QVERIFY(f.bulundu());
      QVERIFY(f.satirlar().size() >= 2);
      QCOMPARE(f.baslik().genelToplam, h.real(QStringLiteral("BORC")));
      QVERIFY(!f.kargo().isEmpty());
      ++faturalar;
    }
    QVERIFY(faturalar > 0);

    QVERIFY(!FinansListeleri::cekSenet(db, bayi).isEmpty());
    QVERIFY(!FinansListeleri::bankaMakbuz(db, bayi).isEmpty());
    QVERIFY(!FinansListeleri::babs(db, std::nullopt).isEmpty());
    QVERIFY(!FinansListeleri::bankaBilgileri(db).isEmpty());
    QVERIFY(FinansListeleri::bolgeYaslandirma(db, QString()).size() >= 3);
  }
};

QTEST_GUILESS_MAIN(DemoFinansTest)
#include "DemoFinansTest.moc"
