/*
 * Tests the error handler: which message texts count as a lost connection, how an escaped
 * exception becomes an event with class, sender and message, and what HataYakalayici does with
 * each kind of event. Most tests build a HataYakalayici from a positional settings list (scripted
 * dialogs, a log path, a fallback log path, then callbacks that only count their calls) and feed
 * it events. They then check the counters, the dialog messages and the log file. Lost connections
 * and ended sessions must leave no log file. Other errors open a window and append one line each,
 * with secrets masked.
 */
#include "errors/HataYakala.h"
#include "core/Hatalar.h"
#include "core/Saat.h"
#include "db/Statement.h"
#include "errors/GizliBilgi.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

class HataYakalaTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The rows pin the matching rules: a signature may sit at the start, in the middle or at the end
  // of the text. The match is case-sensitive, so the lower-case "socket" row is false, and
  // unrelated text is false.
  void baglantiKopmasiImzalari_data() {
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<bool>("kopma");
    QTest::newRow("ilk imza ve devamı") << "[DBNETLIB][ConnectionWrite (send()).]Genel ağ hatası" << true;
    QTest::newRow("ortada") << "Hata: Bağlantı başarısız oldu (10060)" << true;
    QTest::newRow("10053") << "Socket Error # 10053" << true;
    QTest::newRow("10054 sonda") << "Read error: Socket Error # 10054" << true;
    QTest::newRow("küçük harfle başlayan dördüncü") << "socket Error # 10054" << false;
    QTest::newRow("başka hata") << "Field 'X' not found" << false;
    QTest::newRow("sunucu kapandı") << "server closed the connection unexpectedly\n\tThis probably means..." << true;
  }
  void baglantiKopmasiImzalari() {
    QFETCH(QString, mesaj);
    QFETCH(bool, kopma);
    // HataKontrol gets only the message text, so these rows test the signature match alone,
    // without any exception class.
    QCOMPARE(HataKontrol(mesaj), kopma);
  }

  // What the error window's class and sender fields get from an escaped error.
  void hataOlayi() {
    // The button is the sender, and its Qt class name is what the gonderen field reports.
    QPushButton dugme;
    const HataOlayi kendi = HataOlayiOlustur(VeritabaniHatasi(QStringLiteral("tablo yok")), &dugme);
    QCOMPARE(kendi.sinif, QStringLiteral("VeritabaniHatasi"));
    QCOMPARE(kendi.gonderen, QStringLiteral("QPushButton"));
    QCOMPARE(kendi.mesaj, QStringLiteral("tablo yok"));
    // A standard library exception reports its std:: name, and a null sender leaves gonderen empty
    // rather than failing.
    const HataOlayi baska = HataOlayiOlustur(std::out_of_range("vector::at"), nullptr);
    QCOMPARE(baska.sinif, QStringLiteral("std::out_of_range"));
    QCOMPARE(baska.gonderen, QString());
    QCOMPARE(baska.mesaj, QStringLiteral("vector::at"));
  }

  // On the server engine: the real error of a statement whose connection the server ended
  // is a lost connection by its class, and the statement after it reopens the connection
  // by itself (before, the second statement failed with an empty message that no
  // signature matched).
  void sunucuBaglantisiKopunca() {
    if (!TestVeritabani::sunucuda())
      QSKIP("runs on the server engine only");
    TestVeritabani v;
    // The session reads its own server process id so that another connection can end it.
    const qint64 pid = Statement(v.db(), QStringLiteral("SELECT pg_backend_pid() AS pid"))
                           .open()
                           .first()
                           .integer(QStringLiteral("pid"));
    // The owner connection does the ending, because the test connection is about to die. The
    // second argument makes the server wait up to 5000 ms for the process to exit before the
    // statement returns.
    Statement(v.sahip(), QStringLiteral("SELECT pg_terminate_backend(CAST(:pid AS integer), 5000)"))
        .integer(QStringLiteral("pid"), pid)
        .open();
    // The statement on the ended session must throw; reaching QFAIL means the session survived.
    try {
      Statement(v.db(), QStringLiteral("SELECT 1 AS bir")).open();
      QFAIL("the ended session still answered");
    } catch (const VeritabaniHatasi &e) {
      // The caught reference has the base type, yet the event must report the thrown object's
      // class, BaglantiKoptuHatasi, and flag it as a lost connection.
      const HataOlayi olay = HataOlayiOlustur(e, nullptr);
      QVERIFY(olay.baglantiKoptu);
      QCOMPARE(olay.sinif, QStringLiteral("BaglantiKoptuHatasi"));
    }
    // No explicit reconnect happens between the failure and this statement, so a result of 1 shows
    // the connection reopened by itself.
    QCOMPARE(Statement(v.db(), QStringLiteral("SELECT 1 AS bir")).open().first().integer(QStringLiteral("bir")), 1);
  }

  // A lost connection is known by its class, also without any text: no window, no log
  // line; the check and the repeat of the read run. Once the reconnect has already been
  // tried for the whole waiting time, the program says so and ends without trying again.
  void kopmaSinifindanTaninir() {
    QTemporaryDir klasor;
    const QString log = klasor.filePath(QStringLiteral("hata.log"));
    ScriptedDialogs dialogs;
    int kontrol = 0, arama = 0, pencere = 0;
    QStringList bitenler;
    // In positional order: dialogs, log, fallback log, the connection check, the read repeat, then
    // the window callback, which returns false so the program would go on. The last entry collects
    // the messages the program ends with.
    HataYakalayici yakalayici({dialogs,
                               log,
                               log,
                               [&] {
                                 ++kontrol;
                                 return true;
                               },
                               [&] { ++arama; },
                               {},
                               [&](const HataBilgisi &) {
                                 ++pencere;
                                 return false;
                               },
                               {},
                               {},
                               {},
                               {},
                               {},
                               [&](const QString &mesaj) { bitenler << mesaj; }});
    // The exception carries an empty message, so only its class can mark it as a lost connection.
    // One check and one repeat must follow.
    yakalayici.HataYakala(QString(), HataOlayiOlustur(BaglantiKoptuHatasi(QString()), nullptr));
    QCOMPARE(kontrol, 1);
    QCOMPARE(arama, 1);
    // The third argument marks the reconnect as already tried for the whole waiting time. The
    // handler must then end with the message instead of checking again.
    yakalayici.HataYakala(QString(),
                          HataOlayiOlustur(BaglantiKoptuHatasi(QStringLiteral("30 sn"), QString(), true), nullptr));
    QCOMPARE(bitenler, QStringList{QStringLiteral("30 sn")});
    QCOMPARE(kontrol, 1);
    QCOMPARE(arama, 1);
    QCOMPARE(pencere, 0);
    // Neither lost-connection case may create the log file.
    QVERIFY(!QFile::exists(log));
  }

  // Two errors: each shows its window with the fields the handler fills, and leaves its
  // line in the log in the order shown; "Çıkış" still leaves its line and then ends the
  // program. Secrets in a message reach neither the window nor the log.
  void hatalarGosterilipSiraylaLoglanir() {
    const QDateTime zaman(QDate(2026, 12, 13), QTime(9, 30, 15));
    // A fixed clock makes the timestamp in the window and the log predictable.
    Saat::sabitle(zaman);
    // The guard releases the clock on every exit, including an early return from a failed
    // QCOMPARE, so later tests see the real time.
    const auto serbest = qScopeGuard([] { Saat::sabitle(std::nullopt); });
    QTemporaryDir klasor;
    // HataLogDosyasi appends ".log" to the given base path, as the next comparison checks.
    const QString log = HataLogDosyasi(klasor.filePath(QStringLiteral("b2b-siparis")));
    QCOMPARE(log, klasor.filePath(QStringLiteral("b2b-siparis.log")));
    ScriptedDialogs dialogs;
    QList<HataBilgisi> pencereler;
    int kontrol = 0, bitis = 0;
    // The window callback returns true only for the second error, which stands for the user
    // choosing "Çıkış". The title, version and secret-list providers fill the window's fields and
    // the masking list.
    HataYakalayici yakalayici({dialogs,
                               log,
                               klasor.filePath(QStringLiteral("yedek/b2b-siparis.log")),
                               [&] {
                                 ++kontrol;
                                 return true;
                               },
                               {},
                               {},
                               [&](const HataBilgisi &bilgi) {
                                 pencereler.append(bilgi);
                                 // The second window is left with "Çıkış".
                                 return pencereler.size() == 2;
                               },
                               [&] { ++bitis; },
                               [] { return QStringLiteral("OTO TORVAK B2B"); },
                               QStringLiteral("1.0.0.1"),
                               [] { return QStringList{QStringLiteral("gizli-Sifre1")}; }});

    // The brace list fills class, sender and message in that order. The password value in the
    // message must come out as ****.
    yakalayici.HataYakala(QStringLiteral("frmListeMain"),
                          {QStringLiteral("VeritabaniHatasi"), QStringLiteral("QPushButton"),
                           QStringLiteral("birinci: Host=db;Password=x1;Database=b2b")});
    // The first window returned false, so the end callback has not run.
    QCOMPARE(bitis, 0);
    // "gizli-Sifre1" is in the configured secret list, so it is masked even without a key=value
    // form around it.
    yakalayici.HataYakala(QString(), {QStringLiteral("AyarHatasi"), QString(), QStringLiteral("ikinci gizli-Sifre1")});
    QCOMPARE(bitis, 1);
    // Ordinary errors never run the connection check.
    QCOMPARE(kontrol, 0);
    QVERIFY(dialogs.messages.isEmpty());

    QCOMPARE(pencereler.size(), 2);
    const HataBilgisi &ilk = pencereler.at(0);
    QCOMPARE(ilk.baslik, QStringLiteral("OTO TORVAK B2B"));
    QCOMPARE(ilk.sinif, QStringLiteral("VeritabaniHatasi"));
    QCOMPARE(ilk.gonderen, QStringLiteral("QPushButton"));
    QCOMPARE(ilk.versiyon, QStringLiteral("1.0.0.1"));
    // The description is a fixed header followed by the masked message.
    QCOMPARE(ilk.aciklama, QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nbirinci: "
                                          "Host=db;Password=****;Database=b2b"));

    QFile dosya(log);
    QVERIFY(dosya.open(QIODevice::ReadOnly | QIODevice::Text));
    // Empty parts are skipped so that the trailing newline does not count as a third line.
    const QStringList satirlar = QString::fromUtf8(dosya.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(satirlar.size(), 2);
    // Line format: short locale time, " : ", form name, " : ", masked message, then the class and
    // the sender in brackets.
    QCOMPARE(satirlar.at(0), QLocale().toString(zaman, QLocale::ShortFormat) +
                                 QStringLiteral(" : frmListeMain : birinci: Host=db;Password=****;Database=b2b"
                                                " [Sınıf Adı: VeritabaniHatasi, Hatayı Gönderen: QPushButton]"));
    QCOMPARE(ilk.zaman, QLocale().toString(zaman, QLocale::ShortFormat));
    // An empty form name leaves two separators side by side. An empty sender drops its part from
    // the bracket, leaving only the class.
    QVERIFY(satirlar.at(1).endsWith(QStringLiteral(" :  : ikinci **** [Sınıf Adı: AyarHatasi]")));
    QCOMPARE(ilk.mesaj, QStringLiteral("birinci: Host=db;Password=****;Database=b2b"));
    // The primary log was writable, so the fallback file must not exist.
    QVERIFY(!QFile::exists(klasor.filePath(QStringLiteral("yedek/b2b-siparis.log"))));
  }

  // The folder of the executable cannot be written: the line goes to the user's data
  // folder; when neither can be written the user sees the line itself.
  void logYedekKlasore() {
    QTemporaryDir klasor;
    // A file where the folder should be fails for every user, root included.
    QFile engel(klasor.filePath(QStringLiteral("program")));
    QVERIFY(engel.open(QIODevice::WriteOnly));
    engel.close();
    const QString yazilamaz = klasor.filePath(QStringLiteral("program/b2b-siparis.log"));
    const QString yedek = klasor.filePath(QStringLiteral("veri/b2b-siparis.log"));
    ScriptedDialogs dialogs;
    HataYakalayici yakalayici({dialogs, yazilamaz, yedek, [] { return true; }, {}, {}, {}, {}, {}, {}, {}});
    // With class and sender both empty, the line ends right after the message, with no bracket.
    yakalayici.HataYakala(QStringLiteral("frmSepet"), {QString(), QString(), QStringLiteral("ilk")});
    QFile dosya(yedek);
    QVERIFY(dosya.open(QIODevice::ReadOnly | QIODevice::Text));
    QVERIFY(QString::fromUtf8(dosya.readAll()).endsWith(QStringLiteral(" : frmSepet : ilk\n")));
    // A working fallback is silent: no dialog tells the user about the move.
    QVERIFY(dialogs.messages.isEmpty());

    // The fallback path also lies under the blocked "program" entry, so both writes fail.
    HataYakalayici hicbiri({dialogs,
                            yazilamaz,
                            klasor.filePath(QStringLiteral("program/yedek.log")),
                            [] { return true; },
                            {},
                            {},
                            {},
                            {},
                            {},
                            {},
                            {}});
    hicbiri.HataYakala(QString(), {QString(), QString(), QStringLiteral("kaybolmasın")});
    // When no file takes the line, the handler shows the line itself to the user as a single
    // message, so the report is not lost.
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages.at(0).first.endsWith(QStringLiteral(" :  : kaybolmasın")));
  }

  // A libpq-style password in quotes is masked whole, spaces and semicolon included. An ODBC
  // braced value is masked up to its closing brace, and a doubled "}}" counts as a literal brace,
  // not the end. Known secrets match in any letter case, and the longer one goes first so no "123"
  // tail is left.
  void gizliBilgilerTemizlenir_data() {
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<QString>("temiz");
    QTest::newRow("sunucu bağlantı metni")
        << "could not connect: host=10.0.0.5 port=5432 user=b2b password='a b;c' dbname=b2b"
        << "could not connect: host=10.0.0.5 port=5432 user=b2b password=**** dbname=b2b";
    QTest::newRow("ODBC, süslü parantezli") << "DRIVER={FreeTDS};UID=sa;PWD={p;w};DATABASE=x"
                                            << "DRIVER={FreeTDS};UID=sa;PWD=****;DATABASE=x";
    QTest::newRow("ODBC, süslü parantezli ve içinde kapanan parantez")
        << "UID=sa;PWD={ab}}cd;ef}}};APP={B2B}" << "UID=sa;PWD=****;APP={B2B}";
    QTest::newRow("bilinen sırlar, uzunu önce") << "anahtar POSKEY123 ve POSKEY" << "anahtar **** ve ****";
    QTest::newRow("bilinen sır, harfleri başka büyüklükte") << "key poskey123 / PosKey" << "key **** / ****";
    QTest::newRow("sır yok, kısa değer sır sayılmaz") << "Field 'X1' not found" << "Field 'X1' not found";
  }
  void gizliBilgilerTemizlenir() {
    QFETCH(QString, mesaj);
    QFETCH(QString, temiz);
    // The list also holds an empty string and the short "X1", and neither may mask anything.
    QCOMPARE(GizliBilgiSuzgeci({QStringLiteral("POSKEY"), QString(), QStringLiteral("X1"), QStringLiteral("POSKEY123")})
                 .temizle(mesaj),
             temiz);
  }

  // The server no longer knows the session: no fault of the program, no error window and
  // no log line; the user hears why and logs in again.
  void oturumSonaErinceYenidenGirilir() {
    QTemporaryDir klasor;
    const QString log = klasor.filePath(QStringLiteral("hata.log"));
    ScriptedDialogs dialogs;
    int pencere = 0, giris = 0;
    // The last entry is the login callback; every entry between the window callback and it is left
    // empty.
    HataYakalayici yakalayici({dialogs,
                               log,
                               log,
                               [] { return true; },
                               {},
                               {},
                               [&](const HataBilgisi &) {
                                 ++pencere;
                                 return false;
                               },
                               {},
                               {},
                               {},
                               {},
                               [&] { ++giris; }});
    // A session-ended error, with the code it carries.
    const OturumSonaErdiHatasi hata(QStringLiteral("B2B01"));
    yakalayici.HataYakala(QString(), HataOlayiOlustur(hata, nullptr));
    QCOMPARE(giris, 1);
    QCOMPARE(pencere, 0);
    // The only message is the notice, at the Dikkat level, shown before the user is sent back to
    // the login.
    QCOMPARE(dialogs.messages, (QList<QPair<QString, int>>{
                                   {QStringLiteral("Oturumunuz sona erdi, lütfen yeniden giriş yapınız."), Dikkat}}));
    QVERIFY(!QFile::exists(log));
  }

  // The connection comes back to a server that no longer knows the session (it ran out
  // while the server was away): the handler sends the user to the login instead of letting
  // the session's error escape the handler.
  void geriGelenBaglantidaOturumBitmis() {
    QTemporaryDir klasor;
    const QString log = klasor.filePath(QStringLiteral("hata.log"));
    ScriptedDialogs dialogs;
    int arama = 0, giris = 0;
    // The connection check throws the session-ended error instead of returning. The handler must
    // catch it and turn it into a login rather than let it escape.
    HataYakalayici yakalayici({dialogs,
                               log,
                               log,
                               []() -> bool { throw OturumSonaErdiHatasi(QStringLiteral("B2B01")); },
                               [&] { ++arama; },
                               {},
                               {},
                               {},
                               {},
                               {},
                               {},
                               [&] { ++giris; }});
    yakalayici.HataYakala(QString(), HataOlayiOlustur(BaglantiKoptuHatasi(QString()), nullptr));
    QCOMPARE(giris, 1);
    // The check never returned, so the read is not repeated.
    QCOMPARE(arama, 0);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.first().first, QStringLiteral("Oturumunuz sona erdi, lütfen yeniden giriş yapınız."));
    QVERIFY(!QFile::exists(log));
  }

  // An event with no class but a message that matches a signature is treated like a lost
  // connection known by its class: check and repeat, no window, no log.
  void baglantiKopmasiPencereAcmazLoglamaz() {
    QTemporaryDir klasor;
    const QString log = klasor.filePath(QStringLiteral("hata.log"));
    ScriptedDialogs dialogs;
    int kontrol = 0, arama = 0, pencere = 0;
    HataYakalayici yakalayici({dialogs,
                               log,
                               log,
                               [&] {
                                 ++kontrol;
                                 return true;
                               },
                               [&] { ++arama; },
                               {},
                               [&](const HataBilgisi &) {
                                 ++pencere;
                                 return false;
                               },
                               {},
                               {},
                               {},
                               {}});
    yakalayici.HataYakala(QString(), {QString(), QString(), QStringLiteral("[DBNETLIB][ConnectionRead (recv()).]")});
    QCOMPARE(kontrol, 1);
    QCOMPARE(arama, 1);
    QCOMPARE(pencere, 0);
    QVERIFY(!QFile::exists(log));
  }
};

// QTEST_MAIN supplies main(), which runs every private slot above in order.
QTEST_MAIN(HataYakalaTest)
#include "HataYakalaTest.moc"
