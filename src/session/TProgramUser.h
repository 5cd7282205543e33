#pragma once

#include <QString>
#include <QStringList>

// The session context: who is logged in and for which customer the work is done.
// Salesmen are told apart by Plasiyermi == "E", office users by KullaniciTipi == 2.
struct TProgramUser {
  int KullaniciTipi = 0;
  QString KullaniciKodu;
  QString CariKodu;
  QString PlasiyerKodu;
  QString Plasiyermi;
  QString CariPlasiyerKodu;
  QString Durumu;
  int TerninalNo = 0;
  QString KosulKodu;
  // Condition fragments appended as they are to the customer lookup; each begins with "and".
  QStringList PlasiyerCariKisit;
  QString TicarisetUser;
  QString TicarisetPassword;
  QString Cariisim;
  QString CariAdres;
  QString CariIl;
  QString CariIlce;
  QString CariTel;
  // The token of the session the server opened at the login (empty on the embedded
  // engine, which opens none): a secret, kept out of every log and report.
  QString OturumAnahtari;

  bool plasiyer() const { return Plasiyermi == QLatin1String("E"); }
  bool merkezKullanicisi() const { return KullaniciTipi == 2; }
};

// Process-wide start-up flags.
struct OturumBayraklari {
  bool girisYapildi = false;
  bool sifreDegisimiZorunlu = false;
  bool programAktif = false;
};
