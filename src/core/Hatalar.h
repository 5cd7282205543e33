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

// A statement or connection failure; carries the engine's own message and, where the
// engine gives one, its error code (SQLSTATE on PostgreSQL), by which a caller tells a
// conflict worth retrying from a real failure.
class VeritabaniHatasi : public ProgramHatasi {
public:
  explicit VeritabaniHatasi(const QString &mesaj, QString kod = QString())
      : ProgramHatasi(mesaj), kod_(std::move(kod)) {}
  QString sinifAdi() const override { return QStringLiteral("VeritabaniHatasi"); }
  QString kod() const { return kod_; }

private:
  QString kod_;
};

// The database stayed locked by another workstation's work for longer than the
// connection waits. The user sees one Turkish text whatever the engine said; the
// engine's code stays for the log.
class VeritabaniMesgulHatasi : public VeritabaniHatasi {
public:
  explicit VeritabaniMesgulHatasi(QString kod = QString());
  QString sinifAdi() const override { return QStringLiteral("VeritabaniMesgulHatasi"); }
};

// The server ended the session this connection was bound to (logged out elsewhere, ran
// out unused) or never knew its token. The user logs in again; the engine's code stays
// for the log.
class OturumSonaErdiHatasi : public VeritabaniHatasi {
public:
  explicit OturumSonaErdiHatasi(QString kod = QString());
  QString sinifAdi() const override { return QStringLiteral("OturumSonaErdiHatasi"); }
};

// The server refused a row or a command to this session: a right the workstations do not
// have, a row outside the session's customers. The user sees one Turkish text instead of
// the server's English one; the engine's code stays for the log.
class YetkiHatasi : public VeritabaniHatasi {
public:
  explicit YetkiHatasi(QString kod = QString());
  QString sinifAdi() const override { return QStringLiteral("YetkiHatasi"); }
};

// The connection to the database was lost: the server ended the session, went away or
// restarted, the network dropped, or the embedded file failed to read or write. Decided
// from the connection's state and the engine's error class, never from the text alone.
// The work of the failed statement is gone (an open transaction was rolled back by the
// engine); the connection opens again before the next statement runs. vazgecildi: the
// reconnect itself was tried for the whole waiting time and failed, so trying again at
// once is pointless.
class BaglantiKoptuHatasi : public VeritabaniHatasi {
public:
  explicit BaglantiKoptuHatasi(const QString &mesaj, QString kod = QString(), bool vazgecildi = false)
      : VeritabaniHatasi(mesaj, std::move(kod)), vazgecildi_(vazgecildi) {}
  QString sinifAdi() const override { return QStringLiteral("BaglantiKoptuHatasi"); }
  bool vazgecildi() const { return vazgecildi_; }

private:
  bool vazgecildi_;
};

// A settings value that cannot be read or deciphered.
class AyarHatasi : public ProgramHatasi {
public:
  using ProgramHatasi::ProgramHatasi;
  QString sinifAdi() const override { return QStringLiteral("AyarHatasi"); }
};
