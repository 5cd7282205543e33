#pragma once

#include <QString>
#include <optional>

// The boxes of the password window a refused change sends the user back to.
enum class SifreKutusu { EskiSifre, YeniSifre, SifreTekrari };

// What the password window asks of the password change it shows: the window lives with
// the widgets, the change itself with the session that knows the user and the database.
class SifreDegisimi {
public:
  virtual ~SifreDegisimi() = default;

  // "Tamam": the box to focus when the change is refused, none once it is made.
  virtual std::optional<SifreKutusu> Tamam(const QString &eski, const QString &yeni, const QString &tekrar) = 0;
  // Whether the window may close now.
  virtual bool KapatmaIzni() = 0;
  // The change follows a login with the initial password and cannot be skipped.
  virtual bool Zorunlu() const = 0;
};
