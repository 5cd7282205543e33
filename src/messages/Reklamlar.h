#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class Connection;
class QTimer;
struct TProgramUser;

// One notice of tb_reklam as the notification window shows it.
struct Reklam {
  qint64 inckeyno = 0;
  QString yeri; // "A" after login, "P" during work
  QString tip;  // "M" text, "R" picture
  QString aciklama;
  QByteArray resim;
};

// The audience condition appended to a notice selection. The timers of an office user
// show only the notices meant for everybody.
QString ReklamKitlesi(const TProgramUser &kullanici, bool zamanlayici);

// Who a showing is recorded for: the customer, or the salesman working for him.
QString ReklamIzleyicisi(const TProgramUser &kullanici);

// The start-up notice; the unseen periodic notice; the seen periodic notice that is due
// again after messageTime minutes (the one seen longest ago).
std::optional<Reklam> AcilisReklami(Connection &db, const TProgramUser &kullanici);
std::optional<Reklam> GorulmemisReklam(Connection &db, const TProgramUser &kullanici);
std::optional<Reklam> TekrarlanacakReklam(Connection &db, const TProgramUser &kullanici, int messageTime);

// Records that the workstation's user has seen a periodic notice: a first showing is
// inserted (stamped by the table), a repeated one renews its stamp.
enum class GosterimKaydi { Ekle, Guncelle };
void GosterimKaydet(Connection &db, const TProgramUser &kullanici, qint64 reklamId, GosterimKaydi kayit);

// The notices' part of the main window: the start-up notice and the two timers' work.
// Shows one notice at a time: a tick that comes while a notice is open (the other timer
// fires during the modal window) does nothing.
class ReklamGosterici {
public:
  // Shows the notice modally and returns when the user closed it.
  using Gosterici = std::function<void(const Reklam &)>;

  ReklamGosterici(Connection &db, const TProgramUser &kullanici, Gosterici gosterici);
  // The user is kept by reference: a temporary would be gone before the first tick.
  ReklamGosterici(Connection &db, TProgramUser &&kullanici, Gosterici gosterici) = delete;

  // After login; an error goes on to the caller.
  void AcilisGoster();
  // tmrReklam and tmrReklam2: the timer is stopped while its tick runs, errors are
  // swallowed, and the timer always starts again.
  void tmrReklamTimer(QTimer &zamanlayici);
  void tmrReklam2Timer(QTimer &zamanlayici, int messageTime);

  bool bildirimAcik() const { return acik_; }

private:
  template <typename F> void tik(QTimer &zamanlayici, F bul, GosterimKaydi kayit);
  void goster(const Reklam &reklam);

  Connection &db_;
  const TProgramUser &kullanici_;
  Gosterici gosterici_;
  bool acik_ = false;
};
