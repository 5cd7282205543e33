#include "config/Sifreleme.h"

#include "core/Hatalar.h"

#include <QDate>
#include <QStringDecoder>
#include <QStringEncoder>

#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace {

// The program's own alphabet: the standard Base64 symbols in a fixed shuffled order, so
// the encoded texts are not plain Base64 at a glance. Changing it breaks every stored
// Kodla text (remembered passwords, the built-in program key).
constexpr char kStandartAlfabe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kProgramAlfabesi[] = "AcxmNXZbno8rui9tdjpGWsEQvROwT1L5FSgl4hBPDUYyI6/+kM3Kq7zJC0eV2Hfa";
static_assert(sizeof kStandartAlfabe == 65 && sizeof kProgramAlfabesi == 65);

// The fixed half of the key-derivation block (the date enters as its day count since
// 1970-01-01). Both are part of the key format: the provisioning tool and every
// installed program must agree on them.
constexpr quint16 kKontrolKelimesi = 0xB25C;
const QDate kAnahtarTarihi(2012, 9, 17);
const QDate kGunSayimiBaslangici(1970, 1, 1);

struct CipherCtxSil {
  void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// The key text's bytes reduced to a 128-bit cipher key.
QByteArray MetinAnahtari(const QString &anahtar) {
  const QByteArray metin = AnsiBaytlar(anahtar);
  QByteArray ozet(EVP_MAX_MD_SIZE, '\0');
  unsigned int uzunluk = 0;
  if (EVP_Digest(metin.constData(), size_t(metin.size()), reinterpret_cast<unsigned char *>(ozet.data()), &uzunluk,
                 EVP_md5(), nullptr) != 1)
    throw AyarHatasi(QStringLiteral("Şifre anahtarı üretilemedi"));
  ozet.truncate(int(uzunluk));
  return ozet;
}

// Whole blocks in, the same number of bytes out; padding is handled by the callers.
QByteArray BloklariIsle(const EVP_CIPHER *yontem, const QByteArray &anahtar, const QByteArray &girdi, bool sifrele) {
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxSil> ctx(EVP_CIPHER_CTX_new());
  QByteArray cikti(girdi.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int yazilan = 0;
  int son = 0;
  const auto *anahtarBaytlari = reinterpret_cast<const unsigned char *>(anahtar.constData());
  auto *ciktiBaytlari = reinterpret_cast<unsigned char *>(cikti.data());
  const bool tamam =
      ctx && anahtar.size() == EVP_CIPHER_get_key_length(yontem) &&
      EVP_CipherInit_ex(ctx.get(), yontem, nullptr, anahtarBaytlari, nullptr, sifrele ? 1 : 0) == 1 &&
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1 &&
      EVP_CipherUpdate(ctx.get(), ciktiBaytlari, &yazilan, reinterpret_cast<const unsigned char *>(girdi.constData()),
                       int(girdi.size())) == 1 &&
      EVP_CipherFinal_ex(ctx.get(), ciktiBaytlari + yazilan, &son) == 1;
  if (!tamam)
    throw AyarHatasi(QStringLiteral("Şifreleme işlemi yapılamadı"));
  cikti.truncate(yazilan + son);
  return cikti;
}

QString BlokCoz(const EVP_CIPHER *yontem, const QString &sifreli, const QString &anahtar) {
  const auto cozulen = QByteArray::fromBase64Encoding(sifreli.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  const int blok = EVP_CIPHER_get_block_size(yontem);
  if (!cozulen || cozulen.decoded.size() % blok != 0)
    throw AyarHatasi(QStringLiteral("Invalid file format"));
  if (cozulen.decoded.isEmpty())
    return {};
  QByteArray duz = BloklariIsle(yontem, MetinAnahtari(anahtar), cozulen.decoded, false);
  // The last block says in its last byte how many of its leading bytes are text.
  const int sonBlokDolu = quint8(duz.back());
  if (sonBlokDolu >= blok)
    throw AyarHatasi(QStringLiteral("Invalid file format"));
  duz.truncate(duz.size() - blok + sonBlokDolu);
  return AnsiMetin(duz);
}

QString BlokKodla(const EVP_CIPHER *yontem, const QString &duz, const QString &anahtar) {
  QByteArray girdi = AnsiBaytlar(duz);
  const int blok = EVP_CIPHER_get_block_size(yontem);
  const int sonBlokDolu = int(girdi.size() % blok);
  // The last block always exists, so a text of whole blocks gets one carrying count 0.
  girdi.append(blok - sonBlokDolu - 1, '\0');
  girdi.append(char(sonBlokDolu));
  return QString::fromLatin1(BloklariIsle(yontem, MetinAnahtari(anahtar), girdi, true).toBase64());
}

// The 32-bit hash of the Unix ELF symbol table.
quint32 ElfOzeti(const QByteArray &baytlar) {
  quint32 h = 0;
  for (const char c : baytlar) {
    h = (h << 4) + quint8(c);
    const quint32 ust = h & 0xF0000000u;
    if (ust != 0)
      h ^= ust >> 24;
    h &= ~ust;
  }
  return h;
}

void BuyukSonlu(QByteArray &hedef, quint64 deger, int bayt) {
  for (int i = bayt - 1; i >= 0; --i)
    hedef.append(char((deger >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray AnsiBaytlar(const QString &metin) {
  QStringEncoder kodlayici("windows-1254");
  return kodlayici.encode(metin);
}

QString AnsiMetin(const QByteArray &baytlar) {
  QStringDecoder cozucu("windows-1254");
  return cozucu.decode(baytlar);
}

bool AnsiIleYazilir(const QString &metin) { return AnsiMetin(AnsiBaytlar(metin)) == metin; }

QString Kodla(const QString &metin) {
  const QByteArray standart = AnsiBaytlar(metin).toBase64(QByteArray::OmitTrailingEquals);
  QString sonuc;
  sonuc.reserve(standart.size());
  for (const char c : standart)
    sonuc.append(QLatin1Char(kProgramAlfabesi[std::strchr(kStandartAlfabe, c) - kStandartAlfabe]));
  return sonuc;
}

QString KodCoz(const QString &metin) {
  QByteArray standart;
  standart.reserve(metin.size());
  for (const QChar c : metin) {
    const char *yer =
        c.unicode() < 0x80 && c.unicode() != 0 ? std::strchr(kProgramAlfabesi, char(c.unicode())) : nullptr;
    if (yer == nullptr)
      break;
    standart.append(kStandartAlfabe[yer - kProgramAlfabesi]);
  }
  return AnsiMetin(QByteArray::fromBase64(standart));
}

QString AnahtarUret(const QString &cozulmusAnahtar, const QByteArray &karistirmaTablosu) {
  // Block layout, most significant byte first: check word, day count, ELF hash.
  QByteArray blok;
  BuyukSonlu(blok, kKontrolKelimesi, 2);
  BuyukSonlu(blok, quint16(kGunSayimiBaslangici.daysTo(kAnahtarTarihi)), 2);
  BuyukSonlu(blok, ElfOzeti(AnsiBaytlar(cozulmusAnahtar)), 4);
  return QString::fromLatin1(BloklariIsle(EVP_des_ede_ecb(), karistirmaTablosu, blok, true).toHex().toUpper());
}

QString AyarCoz(const QString &sifreli, const QString &anahtar) { return BlokCoz(EVP_aes_128_ecb(), sifreli, anahtar); }

QString SabitCoz(const QString &sifreli, const QString &anahtar) {
  return BlokCoz(EVP_des_ede_ecb(), sifreli, anahtar);
}

QString AyarKodla(const QString &duz, const QString &anahtar) { return BlokKodla(EVP_aes_128_ecb(), duz, anahtar); }

QString SabitKodla(const QString &duz, const QString &anahtar) { return BlokKodla(EVP_des_ede_ecb(), duz, anahtar); }
