/*
 * Money arithmetic on scaled integers: an Ondalik holds a value in units of 1/Olcek, and a Kurus
 * holds whole kuruş. Doubles from the database pass through their 15-digit %g text, so a stored
 * 0.1 becomes exactly 0.1. Products and quotients go through a 128-bit intermediate and round half
 * away from zero, and a result too big for qint64 throws ProgramHatasi. satirTutari chains a
 * line's discounts at full precision and rounds to kuruş only where it reports an amount.
 */
#include "rules/Para.h"

#include "core/Hatalar.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr qint64 EnBuyuk = std::numeric_limits<qint64>::max();

[[noreturn]] void tasti() { throw ProgramHatasi(QStringLiteral("Tutar hesaplanamayacak kadar büyük.")); }

// Negating in unsigned arithmetic also gives the magnitude of the most negative qint64, which a
// signed negation cannot.
quint64 mutlak(qint64 x) { return x < 0 ? quint64(0) - quint64(x) : quint64(x); }

qint64 isaretli(quint64 m, bool eksi) {
  if (m > quint64(EnBuyuk))
    tasti();
  return eksi ? -qint64(m) : qint64(m);
}

// An unsigned 128-bit number, written out so that every compiler the program is built with
// gives the same products.
struct U128 {
  quint64 yuksek = 0;
  quint64 dusuk = 0;
};

U128 carp(quint64 a, quint64 b) {
  // This is a schoolbook product of 32-bit halves. No partial product exceeds 64 bits, and orta
  // gathers the middle column together with its carries into the high word.
  const quint64 a0 = a & 0xffffffffU, a1 = a >> 32, b0 = b & 0xffffffffU, b1 = b >> 32;
  const quint64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const quint64 orta = (p00 >> 32) + (p01 & 0xffffffffU) + (p10 & 0xffffffffU);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (orta >> 32), (orta << 32) | (p00 & 0xffffffffU)};
}

// n / d, rounded half away from zero.
quint64 bolYuvarla(U128 n, quint64 d) {
  // A high word of at least d would make the quotient need more than 64 bits.
  if (n.yuksek >= d)
    tasti();
  quint64 kalan = n.yuksek;
  quint64 bolum = 0;
  for (int bit = 63; bit >= 0; --bit) {
    // The bit shifted out of kalan is kept, so the 65-bit remainder still compares correctly
    // against d.
    const bool tasar = (kalan >> 63) != 0;
    kalan = (kalan << 1) | ((n.dusuk >> bit) & 1U);
    bolum <<= 1;
    if (tasar || kalan >= d) {
      kalan -= d;
      bolum |= 1U;
    }
  }
  // This compares 2×kalan with d without overflowing. For 7/2, bolum is 3 and kalan is 1, and
  // since 1 ≥ 1 the result rounds up to 4.
  if (kalan >= d - kalan) {
    if (bolum == std::numeric_limits<quint64>::max())
      tasti();
    ++bolum;
  }
  return bolum;
}

// a × b / d, rounded half away from zero.
qint64 carpBol(qint64 a, qint64 b, quint64 d) {
  return isaretli(bolYuvarla(carp(mutlak(a), mutlak(b)), d), (a < 0) != (b < 0));
}

// n / d for d > 0, rounded half away from zero.
qint64 bolYuvarla(qint64 n, quint64 d) { return isaretli(bolYuvarla(U128{0, mutlak(n)}, d), n < 0); }

quint64 onunKuvveti(int us) {
  quint64 k = 1;
  for (int i = 0; i < us; ++i)
    k *= 10;
  return k;
}

// Plain digits with an optional point and exponent, as the %g format writes them, to 8 places.
qint64 olcekliSayi(const char *metin) {
  const char *p = metin;
  // For example, "1.25e-3" gives the digits 125. Two digits after the point make us = 8−2 = 6, and
  // the exponent brings it to 3, giving 125000 units.
  const bool eksi = *p == '-';
  if (*p == '-' || *p == '+')
    ++p;
  quint64 rakamlar = 0;
  int us = Ondalik::Basamak;
  bool noktadan = false;
  for (; *p != '\0' && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') {
      noktadan = true;
      continue;
    }
    if (*p < '0' || *p > '9')
      throw ProgramHatasi(QStringLiteral("Sayı okunamadı: %1").arg(QLatin1String(metin)));
    rakamlar = rakamlar * 10 + quint64(*p - '0');
    if (noktadan)
      --us;
  }
  if (*p != '\0')
    us += std::atoi(p + 1);
  if (us >= 0) {
    for (int i = 0; i < us; ++i) {
      if (rakamlar > quint64(EnBuyuk) / 10)
        tasti();
      rakamlar *= 10;
    }
    return isaretli(rakamlar, eksi);
  }
  // Fewer than 16 digits: anything 19 places below the last kept one rounds to nothing.
  if (-us > 18)
    return 0;
  return isaretli(bolYuvarla(U128{0, rakamlar}, onunKuvveti(-us)), eksi);
}

} // namespace

Kurus Kurus::dbden(double tl) { return Ondalik::dbden(tl).kurusa(); }

Ondalik Ondalik::dbden(double deger) {
  if (!std::isfinite(deger))
    throw ProgramHatasi(QStringLiteral("Tutar bir sayı değil."));
  // Qt's own conversions, which never follow the process's C locale (a decimal comma).
  return ham(olcekliSayi(QByteArray::number(deger, 'g', 15).constData()));
}

double Ondalik::toDouble() const { return metin().toLatin1().toDouble(); }

QString Ondalik::metin(int basamak) const {
  // Rounds first and then drops the unused places: 1.23456789 with basamak 2 rounds to 1.23000000,
  // giving tam 1 and kesir 23.
  const qint64 v = yuvarla(basamak).v_;
  const quint64 m = mutlak(v);
  const quint64 tam = m / quint64(Olcek);
  const quint64 kesir = (m % quint64(Olcek)) / onunKuvveti(Basamak - basamak);
  QString s = (v < 0 ? QStringLiteral("-") : QString()) + QString::number(tam);
  if (basamak > 0)
    s += QLatin1Char('.') + QStringLiteral("%1").arg(kesir, basamak, 10, QLatin1Char('0'));
  return s;
}

Ondalik Ondalik::carp(Ondalik b) const { return ham(carpBol(v_, b.v_, quint64(Olcek))); }

// A 10 % discount multiplies the scaled value by (100−10)/100, rounding once.
Ondalik Ondalik::iskontolu(Ondalik oran) const {
  // (100 − oran) × 0.01 has 10 places: the product is divided back by 10^10.
  return ham(carpBol(v_, 100 * Olcek - oran.v_, quint64(100 * Olcek)));
}

Ondalik Ondalik::yuvarla(int basamak) const {
  // basamak is clamped to 0..Basamak. The value is divided by the step with rounding, then
  // multiplied back.
  const quint64 adim = onunKuvveti(Basamak - qBound(0, basamak, Basamak));
  return ham(carpBol(bolYuvarla(v_, adim), qint64(adim), 1));
}

Kurus Ondalik::kurusa() const { return Kurus::ham(bolYuvarla(v_, quint64(Olcek / 100))); }

namespace {
// The line's amount through its six line discounts, before rounding to the kuruş.
Ondalik satirZinciri(const TutarSatiri &s, Ondalik tutar) {
  for (double oran : s.iskonto)
    tutar = tutar.iskontolu(Ondalik::dbden(oran));
  return tutar;
}
} // namespace

SatirTutari satirTutari(const TutarSatiri &s, const GenelIskontolar &genel) {
  // brut and satirNet are rounded copies, while the chain goes on unrounded into the general
  // discounts. VAT is taken on the rounded net.
  const Ondalik brut = Ondalik::dbden(s.miktar).carp(Ondalik::dbden(s.fiyat));
  Ondalik tutar = satirZinciri(s, brut);
  SatirTutari t;
  t.brut = brut.kurusa();
  t.satirNet = tutar.kurusa();
  for (double oran : genel)
    tutar = tutar.iskontolu(Ondalik::dbden(oran));
  t.net = tutar.kurusa();
  t.kdv = kdvTutari(t.net, Ondalik::dbden(s.kdvOrani));
  return t;
}

Ondalik birimNet(const TutarSatiri &satir) { return satirZinciri(satir, Ondalik::dbden(satir.fiyat)); }

Kurus kdvTutari(Kurus net, Ondalik oran) {
  // kuruş × rate at 8 places × 0.01, back to kuruş.
  return Kurus::ham(carpBol(net.kurus(), oran.olcekli(), quint64(100 * Ondalik::Olcek)));
}

std::array<Kurus, 3> genelIskontoParcalari(Kurus satirNet, Kurus genelIskonto, const GenelIskontolar &genel) {
  std::array<Kurus, 3> parcalar{};
  // Each nonzero rate takes its share of what the earlier rates left, and the last nonzero part
  // absorbs the difference to genelIskonto. With 100000 kuruş at 10 and 5, the parts are 10000 and
  // then 4500; a genelIskonto of 14502 makes the second part 4502.
  Kurus kalan = satirNet;
  Kurus toplam;
  int sonOranli = -1;
  for (int i = 0; i < 3; ++i) {
    const Ondalik oran = Ondalik::dbden(genel[size_t(i)]);
    if (oran == Ondalik())
      continue;
    parcalar[size_t(i)] = Kurus::ham(carpBol(kalan.kurus(), oran.olcekli(), quint64(100 * Ondalik::Olcek)));
    kalan -= parcalar[size_t(i)];
    toplam += parcalar[size_t(i)];
    sonOranli = i;
  }
  if (sonOranli >= 0)
    parcalar[size_t(sonOranli)] += genelIskonto - toplam;
  return parcalar;
}

BelgeToplami belgeToplami(const QVector<TutarSatiri> &satirlar, const GenelIskontolar &genel) {
  BelgeToplami t;
  for (const TutarSatiri &s : satirlar) {
    const SatirTutari st = satirTutari(s, genel);
    t.brut += st.brut;
    t.satirIskonto += st.satirIskonto();
    t.genelIskonto += st.genelIskonto();
    t.net += st.net;
    t.kdv += st.kdv;
    // The key is the scaled rate, so VAT is grouped per rate by exact integers rather than by
    // doubles.
    t.kdvOranlari[Ondalik::dbden(s.kdvOrani).olcekli()] += st.kdv;
  }
  t.genelIskontolar = genelIskontoParcalari(t.satirNet(), t.genelIskonto, genel);
  return t;
}

Ondalik acilFiyat(double fiyat) { return Ondalik::dbden(fiyat).carp(Ondalik::ham(105 * Ondalik::Olcek / 100)); }

// Finds the fewest places, starting from 2, at which price × quantity reproduces the stored
// amount. For 0.333333 × 3 against 1.00, two places give 0.99 and fail, while three give 0.999,
// which rounds to 1.00, so the result is 3.
int birimFiyatBasamagi(Ondalik birimFiyat, double miktar, Kurus tutar) {
  const Ondalik q = Ondalik::dbden(miktar);
  for (int basamak = 2; basamak < Ondalik::Basamak; ++basamak)
    if (birimFiyat.yuvarla(basamak).carp(q).kurusa() == tutar)
      return basamak;
  return Ondalik::Basamak;
}
