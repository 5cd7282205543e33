/*
 * Checks SiparisKilit, which locks and unlocks one order with a password. `oku` takes a snapshot
 * of the lock columns. `tamam` compares that snapshot with the stored row, then locks, unlocks or
 * refuses, and posts its message through the scripted dialogs. Only a digest from `sifreOzeti` is
 * stored, never the password itself. Each test writes through `t.sahip()` and reads and acts
 * through `t.db()`.
 */
#include "orders/SiparisKilit.h"
#include "db/Statement.h"
#include "orders/SiparisFikstur.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QTest>

using namespace SiparisFikstur;
using SiparisKilit::Sonuc;

namespace {
// The order's lock as the list reads it.
SiparisKilit::Kilit oku(Connection &db, qint64 no) {
  // The brace order has to follow Kilit's fields: state, number, digest, reason. ISNULL turns null
  // columns into empty strings, so an order that was never locked compares as "".
  return {baslik(db, no, QStringLiteral("kilitli")).toString(), no,
          baslik(db, no, QStringLiteral("ISNULL(kilit_sifre, '')")).toString(),
          baslik(db, no, QStringLiteral("ISNULL(kilit_aciklama, '')")).toString()};
}
} // namespace

class SiparisKilitTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Only "H" gets the locking title. "E" and an empty state both get the unlocking title.
  void basliklar() {
    QCOMPARE(SiparisKilit::baslik(QStringLiteral("H")), QStringLiteral("Sipariş Kilitle"));
    QCOMPARE(SiparisKilit::baslik(QStringLiteral("E")), QStringLiteral("Sipariş Kilit Aç"));
    QCOMPARE(SiparisKilit::baslik(QString()), QStringLiteral("Sipariş Kilit Aç"));
  }

  void kilitleVeAc() {
    TestVeritabani t;
    // Siparis{} defaults to kilitli "H", so the order starts unlocked.
    const qint64 no = yaz(t.sahip(), Siparis{});
    ScriptedDialogs dialogs;
    // An empty password gives SifreBos and writes nothing, as the next check shows.
    QCOMPARE(SiparisKilit::tamam(t.db(), dialogs, oku(t.db(), no), QString(), QStringLiteral("sebep"),
                                 QStringLiteral("MERKEZ")),
             Sonuc::SifreBos);
    QCOMPARE(baslik(t.db(), no, QStringLiteral("kilitli")).toString(), QStringLiteral("H"));

    // Locking stores the state "E", the reason and the acting user, here MERKEZ, in
    // kilit_kullanici.
    QCOMPARE(SiparisKilit::tamam(t.db(), dialogs, oku(t.db(), no), QStringLiteral("Gizli1"),
                                 QStringLiteral("Fiyat teyidi"), QStringLiteral("MERKEZ")),
             Sonuc::Kilitlendi);
    QCOMPARE(dialogs.messages.last(), qMakePair(QStringLiteral("Sipariş İşleme Kilitlenmiştir.."), int(Bilgi)));
    const SiparisKilit::Kilit kilitli = oku(t.db(), no);
    QCOMPARE(kilitli.kilitli, QStringLiteral("E"));
    QCOMPARE(kilitli.aciklama, QStringLiteral("Fiyat teyidi"));
    QCOMPARE(baslik(t.db(), no, QStringLiteral("kilit_kullanici")).toString(), QStringLiteral("MERKEZ"));
    // The password itself is nowhere in the order.
    QVERIFY(!kilitli.sifre.contains(QStringLiteral("Gizli1")));
    // The stored value is compared against the digest, so the test needs no knowledge of how the
    // digest is formed.
    QCOMPARE(kilitli.sifre, SiparisKilit::sifreOzeti(QStringLiteral("Gizli1")));

    // Another letter case is another password.
    for (const char *yanlis : {"gizli1", "GIZLI1", "Gizli"}) {
      // Each wrong variant differs from the right password only in letter case or length. Each one
      // gives a Dikkat warning and leaves the state "E".
      QCOMPARE(SiparisKilit::tamam(t.db(), dialogs, kilitli, QString::fromLatin1(yanlis), QString(),
                                   QStringLiteral("MERKEZ")),
               Sonuc::SifreHatali);
      QCOMPARE(dialogs.messages.last(), qMakePair(QStringLiteral("Girdiğiniz şifre hatalı"), int(Dikkat)));
      QCOMPARE(baslik(t.db(), no, QStringLiteral("kilitli")).toString(), QStringLiteral("E"));
    }
    // A wrong password keeps the dialog open so the user can type again.
    QVERIFY(!SiparisKilit::diyalogKapanir(Sonuc::SifreHatali));

    // `kilitli` was read after locking, so it matches the stored row and the unlock goes through.
    QCOMPARE(SiparisKilit::tamam(t.db(), dialogs, kilitli, QStringLiteral("Gizli1"), QString(),
                                 QStringLiteral("MERKEZ")),
             Sonuc::KilidiAcildi);
    QCOMPARE(dialogs.messages.last(), qMakePair(QStringLiteral("Sipariş Kilidi Açılmıştır.."), int(Bilgi)));
    const SiparisKilit::Kilit acik = oku(t.db(), no);
    QCOMPARE(acik.kilitli, QStringLiteral("H"));
    // Unlocking clears the digest but keeps the reason and the user.
    QCOMPARE(acik.sifre, QString());
    // The reason and the locking user stay.
    QCOMPARE(acik.aciklama, QStringLiteral("Fiyat teyidi"));
    QCOMPARE(baslik(t.db(), no, QStringLiteral("kilit_kullanici")).toString(), QStringLiteral("MERKEZ"));
  }

  // An order whose lock column is empty is treated as unlocked by `tamam` and can be locked.
  void bosKilitDurumuKilitlenebilir() {
    TestVeritabani t;
    Siparis s;
    s.kilitli = QString();
    const qint64 no = yaz(t.sahip(), s);
    ScriptedDialogs dialogs;
    QCOMPARE(SiparisKilit::tamam(t.db(), dialogs, oku(t.db(), no), QStringLiteral("x"), QString(),
                                 QStringLiteral("U1")),
             Sonuc::Kilitlendi);
    QCOMPARE(baslik(t.db(), no, QStringLiteral("kilitli")).toString(), QStringLiteral("E"));
  }

  void baskasininDegisikligiEzilmez() {
    TestVeritabani t;
    const qint64 no = yaz(t.sahip(), Siparis{});
    ScriptedDialogs dialogs;
    // Two office users read the order open; the first locks it.
    const SiparisKilit::Kilit ikisininGordugu = oku(t.db(), no);
    // Both users hold the same snapshot of the open order, and the first one locks with it.
    QCOMPARE(SiparisKilit::tamam(t.db(), dialogs, ikisininGordugu, QStringLiteral("birinci"), QStringLiteral("A"),
                                 QStringLiteral("U1")),
             Sonuc::Kilitlendi);
    // The second user's snapshot no longer matches the row, so nothing is overwritten.
    // kilit_kullanici and the digest stay the first user's.
    QCOMPARE(SiparisKilit::tamam(t.db(), dialogs, ikisininGordugu, QStringLiteral("ikinci"), QStringLiteral("B"),
                                 QStringLiteral("U2")),
             Sonuc::Degismis);
    QCOMPARE(dialogs.messages.last().second, int(Dikkat));
    QCOMPARE(baslik(t.db(), no, QStringLiteral("kilit_kullanici")).toString(), QStringLiteral("U1"));
    QCOMPARE(baslik(t.db(), no, QStringLiteral("kilit_sifre")).toString(),
             SiparisKilit::sifreOzeti(QStringLiteral("birinci")));

    // A lock read before it was opened and locked again with another password
    // is not opened with the old password.
    const SiparisKilit::Kilit eski = oku(t.db(), no);
    // `eski` still matches the row at this point, so the old password opens the lock.
    QCOMPARE(SiparisKilit::tamam(t.db(), dialogs, eski, QStringLiteral("birinci"), QString(), QStringLiteral("U1")),
             Sonuc::KilidiAcildi);
    // A new snapshot is needed here, because the row changed when it was unlocked.
    QCOMPARE(SiparisKilit::tamam(t.db(), dialogs, oku(t.db(), no), QStringLiteral("ucuncu"), QString(),
                                 QStringLiteral("U3")),
             Sonuc::Kilitlendi);
    // `eski` still carries the digest of "birinci", but the row now holds another lock, so the
    // result is Degismis rather than an unlock.
    QCOMPARE(SiparisKilit::tamam(t.db(), dialogs, eski, QStringLiteral("birinci"), QString(), QStringLiteral("U1")),
             Sonuc::Degismis);
    QCOMPARE(baslik(t.db(), no, QStringLiteral("kilitli")).toString(), QStringLiteral("E"));
    // Unlike SifreHatali, Degismis closes the dialog, since retrying with the same snapshot cannot
    // succeed.
    QVERIFY(SiparisKilit::diyalogKapanir(Sonuc::Degismis));
  }
};

// No widget is built here, so a GUI-less test main is enough.
QTEST_GUILESS_MAIN(SiparisKilitTest)
#include "SiparisKilitTest.moc"
