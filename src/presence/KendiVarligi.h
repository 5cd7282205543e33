#pragma once

#include <QString>
#include <functional>
#include <optional>

class Connection;
struct TProgramUser;

// The workstation's own row in the online list. The list ("Online Müşteri") is read from
// the session table that the service host writes from the presence channel; an
// installation without a service host (a server of its own, the embedded demo) would
// never show anybody online. So while no service host answers, the workstation keeps
// its own row there, as the service host would: made at the first keep-alive after the
// login, its last keep-alive refreshed every minute, and taken away again when a service
// host answers (which then records the workstation itself) or the program ends.
//
// The row is known by what the hello line says (user, terminal), the installation's
// brand and the workstation's address. Failures are never shown: the row only tells
// others who is online, and the next tick tries again.
class KendiVarligi {
public:
  struct Kimlik {
    QString kullanici; // the hello line's user part: customer code, or a salesman's own code
    int terminal = 0;
    QString firma;
    QString adres;
  };

  // firma is the installation's brand short name (the list filters on it), versiyon the
  // program's; adres the workstation's own address, asked at each new row.
  KendiVarligi(Connection &db, const TProgramUser &kullanici, std::function<QString()> firma, QString versiyon,
               std::function<QString()> adres);

  // One keep-alive tick after the login: the row is refreshed (made when missing) while
  // no service host answers, and taken away once one does.
  void Tik(bool servisBagli);
  // Takes the row away: at shutdown and when the service host answers.
  void Kapat();

  // The row written, when there is one.
  const std::optional<Kimlik> &kimlik() const { return kimlik_; }

private:
  void yeniSatir();
  void tazele();
  // Runs one write unless the connection is busy with other work or lost; any failure
  // is swallowed. True when the write went through.
  template <typename F> bool sessizce(F &&yaz);

  Connection &db_;
  const TProgramUser &kullanici_;
  std::function<QString()> firma_;
  QString versiyon_;
  std::function<QString()> adres_;
  std::optional<Kimlik> kimlik_;
};

// The workstation's own address as the online list shows it: its first IPv4 address
// that is not the loopback one, or the loopback one when it has no other.
QString YerelAdres();
