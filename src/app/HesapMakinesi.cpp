/*
 * A desk calculator's state machine: tus maps a character to one operation. Each operation edits
 * the display text, the accumulated value, the pending operator and the repeat memory for "=".
 * Numbers live as display text with a comma decimal; deger parses that text and goster writes a
 * result back. Once hata_ is set, only digits, the comma, backspace and clear leave the error.
 */
#include "app/HesapMakinesi.h"

#include <cmath>

namespace {
// Beyond this many digits a double no longer holds every typed digit exactly.
constexpr int EnCokRakam = 15;

const QString SifiraBolme = QStringLiteral("Sıfıra bölünemez");
const QString GecersizSonuc = QStringLiteral("Sonuç tanımsız");

int rakamSayisi(const QString &metin) {
  int sayi = 0;
  for (QChar c : metin)
    sayi += c.isDigit() ? 1 : 0;
  return sayi;
}
} // namespace

bool HesapMakinesi::tus(QChar tus) {
  const char16_t c = tus.unicode();
  if (c >= u'0' && c <= u'9')
    rakam(c - u'0');
  else if (c == u',' || c == u'.')
    virgul();
  else if (c == u'+')
    islem(Islem::Topla);
  else if (c == u'-' || c == u'−')
    islem(Islem::Cikar);
  else if (c == u'*' || c == u'×')
    islem(Islem::Carp);
  else if (c == u'/' || c == u'÷')
    islem(Islem::Bol);
  else if (c == u'=' || c == u'\r' || c == u'\n')
    esittir();
  else if (c == u'%')
    yuzde();
  else if (c == u'±')
    isaretDegistir();
  else if (c == u'←' || c == u'\b')
    geriSil();
  else if (c == u'C' || c == u'c' || c == u'\x7f')
    temizle();
  else
    return false;
  return true;
}

void HesapMakinesi::rakam(int rakam) {
  if (hata_)
    temizle();
  if (yeniSayi_) {
    ekran_ = QStringLiteral("0");
    yeniSayi_ = false;
  }
  islenenVar_ = true;
  const QChar yeni(u'0' + rakam);
  // A lone 0 is replaced rather than extended, and "-0" from ± keeps its sign, so 5 gives "-5".
  // Past 15 digits, counting neither the sign nor the comma, further digits are dropped.
  if (ekran_ == QStringLiteral("0"))
    ekran_ = yeni;
  else if (ekran_ == QStringLiteral("-0"))
    ekran_ = QStringLiteral("-") + yeni;
  else if (rakamSayisi(ekran_) < EnCokRakam)
    ekran_ += yeni;
}

void HesapMakinesi::virgul() {
  if (hata_)
    temizle();
  if (yeniSayi_) {
    ekran_ = QStringLiteral("0");
    yeniSayi_ = false;
  }
  islenenVar_ = true;
  // A second comma is ignored; after an operator or result, the comma starts "0,".
  if (!ekran_.contains(u','))
    ekran_ += u',';
}

void HesapMakinesi::islem(Islem islem) {
  if (hata_)
    return;
  // The first operator just stores the display. A later one with a new operand first evaluates
  // left to right, so 2 + 3 × shows 5 with × pending. Two operators in a row only replace the
  // pending one.
  if (bekleyen_ == Islem::Yok) {
    birikim_ = deger();
  } else if (islenenVar_) {
    birikim_ = hesapla(birikim_, bekleyen_, deger());
    if (hata_)
      return;
    goster(birikim_);
  }
  bekleyen_ = islem;
  // Forgetting the repeat memory keeps a later "=" from repeating an older operation.
  sonIslem_ = Islem::Yok;
  yeniSayi_ = true;
  islenenVar_ = false;
}

void HesapMakinesi::esittir() {
  if (hata_)
    return;
  double sonuc;
  // 2 + 3 = gives 5 and stores + 3; pressing = again computes 5 + 3 = 8. With nothing pending or
  // remembered, = only reformats the display, so "5," becomes "5".
  if (bekleyen_ != Islem::Yok) {
    sonIslem_ = bekleyen_;
    sonIslenen_ = deger();
    sonuc = hesapla(birikim_, bekleyen_, sonIslenen_);
  } else if (sonIslem_ != Islem::Yok) {
    sonuc = hesapla(deger(), sonIslem_, sonIslenen_);
  } else {
    sonuc = deger();
  }
  bekleyen_ = Islem::Yok;
  yeniSayi_ = true;
  islenenVar_ = false;
  // On error, the error text that hesapla put on the display stays there.
  if (!hata_)
    goster(sonuc);
}

void HesapMakinesi::yuzde() {
  if (hata_)
    return;
  const double sayi = deger();
  const bool toplama = bekleyen_ == Islem::Topla || bekleyen_ == Islem::Cikar;
  // 200 + 10 % shows 200 × 10 / 100 = 20, and = then gives 220; 50 % alone shows 0,5. islenenVar_
  // is set so the percentage counts as the operand.
  goster(toplama ? birikim_ * sayi / 100 : sayi / 100);
  yeniSayi_ = true;
  islenenVar_ = true;
}

void HesapMakinesi::isaretDegistir() {
  if (hata_)
    return;
  ekran_ = ekran_.startsWith(u'-') ? ekran_.mid(1) : QStringLiteral("-") + ekran_;
  islenenVar_ = true;
}

void HesapMakinesi::geriSil() {
  if (hata_) {
    temizle();
    return;
  }
  // A result or stored operand is not edited digit by digit.
  if (yeniSayi_)
    return;
  ekran_.chop(1);
  if (ekran_.isEmpty() || ekran_ == QStringLiteral("-"))
    ekran_ = QStringLiteral("0");
}

// Assigning a fresh object resets every field to its default.
void HesapMakinesi::temizle() { *this = HesapMakinesi(); }

double HesapMakinesi::deger() const {
  QString metin = ekran_;
  metin.replace(u',', u'.');
  return metin.toDouble();
}

double HesapMakinesi::hesapla(double sol, Islem islem, double sag) {
  double sonuc = sag;
  switch (islem) {
  case Islem::Topla:
    sonuc = sol + sag;
    break;
  case Islem::Cikar:
    sonuc = sol - sag;
    break;
  case Islem::Carp:
    sonuc = sol * sag;
    break;
  case Islem::Bol:
    // Division by zero and any non-finite result (1e308 × 10) set hata_, put the error text on
    // display and return 0. Callers test hata_ after calling.
    if (sag == 0) {
      hata_ = true;
      ekran_ = SifiraBolme;
      return 0;
    }
    sonuc = sol / sag;
    break;
  case Islem::Yok:
    break;
  }
  if (!std::isfinite(sonuc)) {
    hata_ = true;
    ekran_ = GecersizSonuc;
    return 0;
  }
  return sonuc;
}

void HesapMakinesi::goster(double sayi) {
  // A zero result never shows as "-0".
  ekran_ = sayi == 0 ? QStringLiteral("0") : QString::number(sayi, 'g', EnCokRakam);
  ekran_.replace(u'.', u',');
}
