#pragma once

#include <QChar>
#include <QString>

// The arithmetic of the pocket calculator, without widgets: keys in, display text out.
// Works like a desk calculator: operations run left to right as they are typed, "="
// pressed again repeats the last operation, "%" takes a percentage of the first operand
// for + and − and a hundredth of the number otherwise.
class HesapMakinesi {
public:
  // One key: digits, "," or ".", + - − * × / ÷, = or Enter, %, ± (sign), C (clear),
  // ← or Backspace, Delete (clear). Returns false for a character that is no key.
  bool tus(QChar tus);

  // What the display shows: the number being typed, a result, or an error text.
  QString ekran() const { return ekran_; }

private:
  enum class Islem { Yok, Topla, Cikar, Carp, Bol };

  void rakam(int rakam);
  void virgul();
  void islem(Islem islem);
  void esittir();
  void yuzde();
  void isaretDegistir();
  void geriSil();
  void temizle();

  double deger() const;
  double hesapla(double sol, Islem islem, double sag);
  void goster(double sayi);

  QString ekran_ = QStringLiteral("0");
  double birikim_ = 0;
  Islem bekleyen_ = Islem::Yok;
  Islem sonIslem_ = Islem::Yok;
  double sonIslenen_ = 0;
  // The next digit starts a new number instead of extending the display.
  bool yeniSayi_ = true;
  // The display holds the second operand of the pending operation.
  bool islenenVar_ = false;
  bool hata_ = false;
};
