/*
 * Tests the encoding helpers: the Windows-1254 text conversion and its check, the reversible
 * Kodla/KodCoz text encoding, and key derivation with AnahtarUret. It also tests two block
 * ciphers: AyarKodla/AyarCoz are the AES rows, with 16-byte blocks, and SabitKodla/SabitCoz are
 * the Triple-DES rows, with 8-byte blocks. Fixed vectors pin the exact output, round trips cover
 * lengths around the block sizes, and malformed input must throw AyarHatasi with one fixed
 * message.
 */
#include "config/Sifreleme.h"
#include "config/TestDegerleri.h"
#include "core/Hatalar.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Key text and its MD5 used to produce the vectors below with the openssl command line:
//   printf '127.0.0.1\0\0\0\0\0\0\x09' |
//     openssl enc -aes-128-ecb -nopad -K b1f1896becd340bf12b7d0c1b18c2f3e | base64
// (and -des-ede-ecb for the Triple-DES rows; texts as Windows-1254 bytes).
const QString kVektorAnahtari = QStringLiteral("5F0A9C3E71D2B846");

// Builds each byte value from 0 to 255 once and maps it through AnsiMetin, giving a string that
// covers the whole code page, control bytes included.
QString TumBaytlar() {
  QByteArray baytlar;
  for (int i = 0; i < 256; ++i)
    baytlar.append(char(i));
  return AnsiMetin(baytlar);
}

} // namespace

class SifrelemeTest : public QObject {
  Q_OBJECT

private slots:
  // Characters outside the Turkish Windows code page all become one byte, so passwords
  // made of them would share a digest; those are the ones a new password may not use.
  void ansiIleYazilir() {
    // Two different Cyrillic words must produce the same bytes, which is the collision that makes
    // such passwords unusable.
    QCOMPARE(AnsiBaytlar(QStringLiteral("пароль")), AnsiBaytlar(QStringLiteral("секрет")));
    // An empty string counts as writable.
    for (const QString &metin : {QStringLiteral("Çağrı-ŞİFRE_1!"), QStringLiteral("€ıİöÖ"), QString()})
      QVERIFY2(AnsiIleYazilir(metin), qPrintable(metin));
    for (const QString &metin :
         {QStringLiteral("пароль"), QStringLiteral("密码"), QStringLiteral("a😀"), QStringLiteral("ā")})
      QVERIFY2(!AnsiIleYazilir(metin), qPrintable(metin));
  }

  void kodlaGeriCozulur_data() {
    QTest::addColumn<QString>("metin");
    const QString tum = TumBaytlar();
    // Empty text, one, two and three characters, all 256 bytes and Turkish letters must each
    // survive Kodla followed by KodCoz.
    QTest::newRow("bos") << QString();
    QTest::newRow("tek bayt") << tum.mid(200, 1);
    QTest::newRow("iki bayt") << tum.mid(254, 2);
    QTest::newRow("uc bayt") << tum.mid(0, 3);
    QTest::newRow("256 bayt") << tum;
    QTest::newRow("Türkçe harfler") << QStringLiteral("ĞÜŞİÖÇğüşıöç€ Çağrı");
  }
  void kodlaGeriCozulur() {
    QFETCH(QString, metin);
    QCOMPARE(KodCoz(Kodla(metin)), metin);
  }

  // Vectors from an independent encoding with the program's alphabet.
  void kodlaProgramAlfabesiyle() {
    // The output has no padding: one byte gives two characters and two bytes give three.
    QCOMPARE(Kodla(QString()), QString());
    QCOMPARE(Kodla(QStringLiteral("a")), QStringLiteral("vd"));
    QCOMPARE(Kodla(QStringLiteral("80")), QStringLiteral("9mA"));
    QCOMPARE(Kodla(QStringLiteral("Çağrı")), QStringLiteral("MzbkT+q"));
  }

  void kodCozAlfabeDisindaDurur() {
    // Decoding must stop at the first character outside the alphabet, such as '='. Text after it
    // is dropped, and a leading '=' leaves nothing.
    QCOMPARE(KodCoz(QStringLiteral("MzbkT+q=")), QStringLiteral("Çağrı"));
    QCOMPARE(KodCoz(QStringLiteral("9mA=vd")), QStringLiteral("80"));
    QCOMPARE(KodCoz(QStringLiteral("=9mA")), QString());
  }

  void anahtarUret() {
    const QString anahtar = AnahtarUret(TestProgramAnahtari, TestTablosu());
    // openssl enc -des-ede-ecb -nopad -K <table> of B2 5C 3C F0 + ELF hash 01D300D1.
    QCOMPARE(anahtar, QStringLiteral("E5F2BB055FC37C78"));
    // The key must be 16 upper-case hex digits. Changing the program key or one bit of the table
    // must change the result.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{16}$")).match(anahtar).hasMatch());
    QCOMPARE(AnahtarUret(QStringLiteral("ğüşıöç€xyzAB"), TestTablosu()), QStringLiteral("1EF97FB24C8EF3BD"));
    QVERIFY(AnahtarUret(QStringLiteral("TestAnahtar2"), TestTablosu()) != anahtar);
    QByteArray baskaTablo = TestTablosu();
    // XOR with 0x40 flips a single bit of the table's first byte.
    baskaTablo[0] = char(baskaTablo[0] ^ 0x40);
    QVERIFY(AnahtarUret(TestProgramAnahtari, baskaTablo) != anahtar);
  }

  void cozmeVektorleri_data() {
    QTest::addColumn<bool>("aes");
    QTest::addColumn<QString>("sifreli");
    QTest::addColumn<QString>("duz");
    QTest::newRow("AES kısa") << true << "vKNht2S4NC0qTLBGiM2UVw==" << "127.0.0.1";
    QTest::newRow("AES tam blok ve sayısı 0 olan blok")
        << true << "+k7mhGTRVA9tyJnAOsgUAc1hWN1S4vFunBoAcTkHL60=" << "ABCDEFGHIJKLMNOP";
    QTest::newRow("AES Türkçe") << true << "MBk7serLpTyzL8CzB/OAow==" << "Şişli Ğ";
    QTest::newRow("3DES kısa") << false << "1THM4lHq3bE=" << "demo";
    QTest::newRow("3DES iki blok") << false << "ZkG67qutztDZxr1QD7x4MQ==" << "b2b_demo.sqlite";
    QTest::newRow("3DES tam blok") << false << "76H5E6VQ4sZiEqXAvIg1Bg==" << "12345678";
  }
  void cozmeVektorleri() {
    QFETCH(bool, aes);
    QFETCH(QString, sifreli);
    QFETCH(QString, duz);
    // Each row checks both directions, so the same key and plaintext must always give the same
    // ciphertext.
    QCOMPARE(aes ? AyarCoz(sifreli, kVektorAnahtari) : SabitCoz(sifreli, kVektorAnahtari), duz);
    QCOMPARE(aes ? AyarKodla(duz, kVektorAnahtari) : SabitKodla(duz, kVektorAnahtari), sifreli);
  }

  void kodlaCozTurAtar_data() {
    QTest::addColumn<bool>("aes");
    QTest::addColumn<int>("uzunluk");
    for (const bool aes : {true, false}) {
      const int blok = aes ? 16 : 8;
      // For each cipher, uses lengths 0, 1, one below the block size, the block size itself and
      // one above it.
      for (const int uzunluk : {0, 1, blok - 1, blok, blok + 1})
        QTest::addRow("%s %d", aes ? "AES" : "3DES", uzunluk) << aes << uzunluk;
    }
  }
  void kodlaCozTurAtar() {
    QFETCH(bool, aes);
    QFETCH(int, uzunluk);
    const QString duz = QStringLiteral("ğ1Ş2ı3ç4Ö5ü6x7y8z9w0abcdefg").left(uzunluk);
    const QString anahtar = TestAnahtarMetni();
    const QString sifreli = aes ? AyarKodla(duz, anahtar) : SabitKodla(duz, anahtar);
    const int blok = aes ? 16 : 8;
    // Padding always adds at least one byte. Under AES, 16 characters give (16/16+1)*16 = 32
    // ciphertext bytes and 15 give 16, which assumes one byte per character of this text.
    QCOMPARE(QByteArray::fromBase64(sifreli.toLatin1()).size(), (uzunluk / blok + 1) * blok);
    QCOMPARE(aes ? AyarCoz(sifreli, anahtar) : SabitCoz(sifreli, anahtar), duz);
  }

  void bosDegerBosCozulur() {
    // An empty ciphertext must decrypt to empty text without throwing, unlike the incomplete
    // blocks below.
    QCOMPARE(AyarCoz(QString(), kVektorAnahtari), QString());
    QCOMPARE(SabitCoz(QString(), kVektorAnahtari), QString());
  }

  void gecersizBicim_data() {
    QTest::addColumn<bool>("aes");
    QTest::addColumn<QString>("sifreli");
    QTest::addColumn<QString>("anahtar");
    QTest::newRow("AES eksik blok") << true << "vKNht2S4NC0qTLBGiM2U" << kVektorAnahtari;
    QTest::newRow("3DES eksik blok") << false << "1THM4lHq" << kVektorAnahtari;
    QTest::newRow("Base64 değil") << true << "vKNht2S4NC0q*LBGiM2UVw==" << kVektorAnahtari;
    // Whole blocks deciphered with another key: the last byte is no valid count.
    QTest::newRow("yanlış anahtar") << true << "vKNht2S4NC0qTLBGiM2UVw==" << "BASKA";
  }
  void gecersizBicim() {
    QFETCH(bool, aes);
    QFETCH(QString, sifreli);
    QFETCH(QString, anahtar);
    // A try/catch is used instead of QVERIFY_THROWS_EXCEPTION so the message text can be compared
    // too. An incomplete block, a non-Base64 character and a wrong key must all give the same
    // message.
    try {
      aes ? AyarCoz(sifreli, anahtar) : SabitCoz(sifreli, anahtar);
      QFAIL("AyarHatasi bekleniyordu");
    } catch (const AyarHatasi &hata) {
      QCOMPARE(hata.mesaj(), QStringLiteral("Invalid file format"));
    }
  }
};

// APPLESS runs with no application object at all.
QTEST_APPLESS_MAIN(SifrelemeTest)
#include "SifrelemeTest.moc"
