#pragma once

#include "errors/GizliBilgi.h"
#include "errors/HataLog.h"
#include "errors/HataRaporu.h"

#include <QString>
#include <exception>
#include <functional>

class QObject;

class Dialogs;

// True when the message shows a lost database or network connection (one of the known
// signatures, letter case as written). The program's own database errors say so by their
// class (BaglantiKoptuHatasi); the signatures catch what reaches the handler as text only.
bool HataKontrol(const QString &mesaj);

// What the application object knows of an error that escaped: its class, the class of
// the object whose event raised it, and its message; whether it is a lost connection and
// whether the reconnect after it was already tried to the end.
struct HataOlayi {
  QString sinif;
  QString gonderen;
  QString mesaj;
  bool baglantiKoptu = false;
  bool vazgecildi = false;
};

// The event of an error that escaped the handling of an event for `alici`: the program's
// own errors give their class name and Turkish message, any other the class's readable name
// and its text.
HataOlayi HataOlayiOlustur(const std::exception &hata, const QObject *alici);

// The one handler every error that no operation handles reaches.
class HataYakalayici {
public:
  struct Baglam {
    Dialogs &dialogs;
    QString logDosyasi;
    // Where the line goes when the folder of the executable is not writable.
    QString yedekLogDosyasi;
    // Checks the connection again, reopening it when it is lost (and ends the program when
    // it is gone for good); false also when a check already under way answers for it.
    std::function<bool()> baglantiKontrol;
    // Once the connection is back: repeats what the user was reading (the interrupted
    // catalogue search) or reads the page on screen again. Never repeats a write.
    std::function<void()> aramayiTekrarla;
    // Closes the wait window if it is showing.
    std::function<void()> beklemeyiKapat;
    // Shows the error window modally with these fields; true when the user left the
    // program with "Çıkış".
    std::function<bool(const HataBilgisi &)> pencereGoster;
    std::function<void()> programiBitir;
    // The main window's caption at the moment of the error.
    std::function<QString()> baslik;
    QString versiyon;
    // The secrets known at the moment (the ERP password only after login), kept out of
    // the window, the report and the log.
    std::function<QStringList()> sirlar;
    // The server no longer knows the user's session: the login window again, after
    // which the work goes on (or the program ends when he does not log in).
    std::function<void()> yenidenGiris;
    // The connection could not be opened again for the whole waiting time: says so and
    // ends the program (without it the connection is checked once more).
    std::function<void(const QString &mesaj)> baglantiBitti;
  };

  explicit HataYakalayici(Baglam baglam) : b_(std::move(baglam)) {}

  // A lost connection is checked again (and the search repeated); an ended session says
  // so and goes back to the login; every other error shows in the error window and the log.
  void HataYakala(const QString &aktifPencere, const HataOlayi &olay);

private:
  void oturumSonaErdi(const QString &mesaj);

  Baglam b_;
};
