/*
 * Tests the overdue-debt warning: the text built by VadeUyarisi with Turkish number grouping, and
 * VadeKontrol deciding from the settings whether to show it for a customer. Saat::sabitle fixes
 * the clock so the ageing of three seeded debt rows is repeatable, and cleanup releases it after
 * every slot. Each data row sets the switch, day count, lower limit and customer, and the slot
 * checks the exact list of messages shown.
 */
#include "basket/VadeKontrol.h"
#include "basket/SepetOrtami.h"
#include "core/Saat.h"
#include "db/Statement.h"

#include <QTest>

class VadeKontrolTest : public QObject {
  Q_OBJECT

private slots:
  // Releasing the fixed time after every slot, so a later test reads the real clock.
  void cleanup() { Saat::sabitle(std::nullopt); }

  void metinTurkceBicimde() {
    // A dot groups thousands and a comma separates two decimals; 1234567.891 rounds to
    // 1.234.567,89, and an empty extra text leaves the sentence ending at "Dir.".
    QCOMPARE(VadeUyarisi(1234.5, QStringLiteral("Lütfen ödeme yapınız.")),
             QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.234,50 TL Dir.Lütfen ödeme yapınız."));
    QCOMPARE(VadeUyarisi(1234567.891, QString()),
             QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.234.567,89 TL Dir."));
  }

  // Debts of 1000 due 90 days ago, 234.5 due 40 days ago and 300 due in 10 days; the
  // database counts what is overdue by more than the set number of days.
  void uyari_data() {
    QTest::addColumn<bool>("acik");
    QTest::addColumn<int>("gun");
    QTest::addColumn<double>("altLimit");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QStringList>("mesajlar");
    const QString mesaj = QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız %1 TL Dir. Bilgi: 0212 000 00 00");
    // A 30-day setting sums the first two debts to 1234.5 and a 60-day one keeps only 1000; the
    // debt due in the future is not counted in either case.
    QTest::newRow("30 günden fazla") << true << 30 << 0.0 << "BAYI01" << QStringList{mesaj.arg("1.234,50")};
    QTest::newRow("60 günden fazla") << true << 60 << 0.0 << "BAYI01" << QStringList{mesaj.arg("1.000,00")};
    // A limit equal to the overdue sum gives no message, so the sum must strictly exceed the
    // limit.
    QTest::newRow("alt limit aşılmadı") << true << 30 << 1234.5 << "BAYI01" << QStringList{};
    QTest::newRow("uyarı kapalı") << false << 30 << 0.0 << "BAYI01" << QStringList{};
    // Customer M has no debt rows, so even a zero limit yields no message.
    QTest::newRow("borcu yok, limit 0") << true << 30 << 0.0 << "M" << QStringList{};
  }
  void uyari() {
    QFETCH(bool, acik);
    QFETCH(int, gun);
    QFETCH(double, altLimit);
    QFETCH(QString, cari);
    QFETCH(QStringList, mesajlar);
    SepetOrtami o;
    Saat::sabitle(QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    Statement(o.veritabani().sahip(),
              QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) VALUES"
                             " ('BAYI01', '2024-02-01', '2024-03-03', 1000, 0),"
                             " ('BAYI01', '2024-03-23', '2024-04-22', 234.5, 0),"
                             " ('BAYI01', '2024-05-12', '2024-06-11', 300, 0)"))
        .execute();
    o.ayarlar().Vade_UyariSistemi = acik;
    o.ayarlar().Vade_GecmisGun = gun;
    o.ayarlar().Vade_AltLimit = altLimit;
    o.ayarlar().Vade_Mesaj = QStringLiteral(" Bilgi: 0212 000 00 00");
    VadeKontrol(o.db(), o.ayarlar(), cari, o.dialogs);
    QStringList gosterilen;
    // Every shown message must be a Dikkat message; the texts are then compared in order with the
    // expected list.
    for (const auto &m : o.dialogs.messages) {
      gosterilen.append(m.first);
      QCOMPARE(m.second, int(Dikkat));
    }
    QCOMPARE(gosterilen, mesajlar);
  }
};

QTEST_GUILESS_MAIN(VadeKontrolTest)
#include "VadeKontrolTest.moc"
