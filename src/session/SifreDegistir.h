#pragma once

#include "core/SifreDegisimi.h"

#include <QString>
#include <optional>

class Connection;
class Dialogs;
struct TProgramUser;

// Changing the logged-in user's own password. A salesman's digest is kept in the
// salesman table under his login code; a customer's (and the kinds 3 and 4) in the
// customer record, one column per terminal of the customer. The database checks the old
// digest and stores the new one (ap_SifreDegistir): the program never reads the digests.
class SifreDegistir : public SifreDegisimi {
public:
  // zorunlu: the change follows a login with the initial password and cannot be skipped.
  SifreDegistir(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, bool zorunlu);

  // "Tamam": checks the three entries, then the old password against the stored digest,
  // and stores the new digest. Returns the box to focus when the change is refused, none
  // once the password has been changed. A terminal without a password column or a
  // customer without a record throws ProgramHatasi before anything is written.
  std::optional<SifreKutusu> Tamam(const QString &eski, const QString &yeni, const QString &tekrar) override;

  // Whether the window may close now; in forced mode it tells the user why not.
  bool KapatmaIzni() override;
  bool Zorunlu() const override { return zorunlu_; }

private:
  // What the database answered to a change.
  enum class Sonuc { Degisti, EskiSifreYanlis, MusteriKaydiYok, SifreAlaniYok };

  bool plasiyerKaydinda() const;
  Sonuc sifreyiDegistir(const QString &eskiOzet, const QString &yeniOzet);

  Connection &db_;
  const TProgramUser &kullanici_;
  Dialogs &dialogs_;
  bool zorunlu_;
};
