#pragma once

#include <QString>
#include <functional>

class Dialogs;
class TDataListeModul;
class TProperties;
struct TProgramUser;

// Result codes of KullaniciGirisTest: 1, 3 and 8 come from the program itself, the
// others from the login procedure's SONUC.
enum GirisSonucu : int {
  GirisBasarili = 0,
  BaglantiKurulamadi = 1,
  TanimlamaProblemi = 2,
  SunucuyaUlasilamadi = 3,
  SifreYanlis = 7,
  TerminalAyariYok = 8,
};

// The message of a result code (empty for codes that show none) and whether the login
// window stays open for another try afterwards.
QString GirisSonucMesaji(int sonuc);
bool GirisTekrarDenenebilir(int sonuc);

// The initial password every new account gets; logging in with it forces a change.
inline const QString IlkSifre = QStringLiteral("zqv");

// Connecting to the company database and checking the login.
class TGiris {
public:
  // A reopened company connection is bound to the user's session again, whoever reopened
  // it (the check below, or a statement that found it lost).
  TGiris(TDataListeModul &veri, const TProperties &ayarlar, TProgramUser &kullanici);
  ~TGiris();
  TGiris(const TGiris &) = delete;
  TGiris &operator=(const TGiris &) = delete;

  // girisSekli: 0 salesman workstation, 1 customer workstation. Fills the session from the
  // procedure's row even when the result is not 0.
  int KullaniciGirisTest(const QString &kod, const QString &sifre, int girisSekli);

  // Reopens the company connection when it no longer answers, trying again for the
  // connection's waiting time behind the wait window. When it cannot be reopened shows
  // "Ana Makina ile bağlantı koptu..." and calls programiBitir. False without a word while
  // another check is already reopening it (an event handled during its pauses).
  bool BaglantiKontrol(Dialogs &dialogs, const std::function<void()> &programiBitir);
  // The connection is gone for good: the message of the engine (the embedded file's own
  // problem, or "Ana Makina ile bağlantı koptu...") and the end of the program.
  void BaglantiKoptu(Dialogs &dialogs, const std::function<void()> &programiBitir, const QString &hata);

private:
  TDataListeModul &veri_;
  const TProperties &ayarlar_;
  TProgramUser &kullanici_;
  int baglayan_;
};
