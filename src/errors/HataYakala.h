#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class Dialogs;

// True when the message shows a lost database or network connection (one of the known
// signatures, letter case as written).
bool HataKontrol(const QString &mesaj);

// The error log beside the executable: its name with the extension ".log".
QString HataLogDosyasi(const QString &programYolu);

// One line of the error log: date and time, the active window's name, the message.
QString HataLogSatiri(const QDateTime &zaman, const QString &aktifPencere, const QString &mesaj);

// The one handler every error that no operation handles reaches.
class HataYakalayici {
public:
  struct Baglam {
    Dialogs &dialogs;
    QString logDosyasi;
    // Checks the connection again (and ends the program when it is gone for good).
    std::function<bool()> baglantiKontrol;
    // Repeats the interrupted catalogue search when the search page is on screen.
    std::function<void()> aramayiTekrarla;
    // Closes the wait window if it is showing.
    std::function<void()> beklemeyiKapat;
  };

  explicit HataYakalayici(Baglam baglam) : b_(std::move(baglam)) {}

  void HataYakala(const QString &aktifPencere, const QString &mesaj);

private:
  Baglam b_;
};
