#pragma once

#include <QByteArray>
#include <QString>

// What the update-control file on the update host says. The file is INI text:
//   [Guncelleme]
//   Versiyon=1.0.0.12
//   Dosya=https://host/private/Torvak/Kurulum-1.0.0.12.exe
//   Aciklama="Yeni rapor\nHata düzeltmeleri"
// Aciklama may hold line breaks as \n; a value with commas must be quoted.
struct GuncellemeBilgisi {
  bool ok = false;
  QString versiyon;
  QString dosya;    // download address of the installer
  QString aciklama; // what is new
  QString hata;     // why the file could not be used, when ok is false
};

// Address of the update-control file: host + "/private/" + brand + "/ZOvedero.inf".
QString GuncellemeAdresi(const QString &sunucu, const QString &marka);

// Reads the update-control file's text; ok only when Versiyon and Dosya are given.
GuncellemeBilgisi GuncellemeCoz(const QByteArray &icerik);

// Fetches and reads the update-control file, waiting at most five seconds and never
// from a cache, and appends the outcome to UPDATE.LOG in logKlasoru. Runs a local event
// loop: the window stays painted but takes no input meanwhile.
GuncellemeBilgisi GuncellemeGetir(const QString &adres, const QString &logKlasoru);

// Compares version texts number by number ("1.0.0.12" > "1.0.0.9"); a missing number
// counts as 0. Negative, zero or positive as a is older, equal or newer than b.
int VersiyonKarsilastir(const QString &a, const QString &b);
