#pragma once

#include <QString>
#include <stdexcept>

// Base of every failure the program raises itself. The message is the Turkish text
// the user sees in the error window.
class ProgramHatasi : public std::runtime_error {
public:
  explicit ProgramHatasi(const QString &mesaj);
  QString mesaj() const { return mesaj_; }
  // Class name shown in the error window.
  virtual QString sinifAdi() const { return QStringLiteral("ProgramHatasi"); }

private:
  QString mesaj_;
};

// A statement or connection failure; carries the engine's own message.
class VeritabaniHatasi : public ProgramHatasi {
public:
  using ProgramHatasi::ProgramHatasi;
  QString sinifAdi() const override { return QStringLiteral("VeritabaniHatasi"); }
};

// A settings value that cannot be read or deciphered.
class AyarHatasi : public ProgramHatasi {
public:
  using ProgramHatasi::ProgramHatasi;
  QString sinifAdi() const override { return QStringLiteral("AyarHatasi"); }
};
