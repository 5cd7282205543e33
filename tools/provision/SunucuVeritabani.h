#pragma once

#include "demo/DemoUretici.h"

#include <QString>
#include <functional>

class Connection;

// "b2b-provision veritabani --motor postgres": the database of many workstations on a
// PostgreSQL server. Two roles of its own: the owner, who owns every object and runs the
// migrations (no login: the administrator acts as it), and the workstation role, the
// login every workstation carries, which may run the program's statements and
// procedures and nothing else.
struct SunucuIstegi {
  QString sunucu;
  int port = 5432;
  QString veritabani;
  // Connects to the server; its password, where the server asks for one, comes from
  // PGPASSWORD in the environment, never from the command line or a file.
  QString yonetici;
  QString sahip;
  QString istasyonRolu;
  QString istasyonSifresi;
  DemoUretici::Boyut boyut;
  // Another database than the company's (the OEM catalogue): its compiled-in schema and
  // its demo data. Empty: the company database's.
  QString sema;
  std::function<void(Connection &)> doldur;
};

// A name the server folds to itself and that can be written into a statement as it is.
bool SunucuAdiGecerli(const QString &ad);

// Creates what is missing (roles, database) and brings the rest up to date in place:
// migrations, the workstation's rights, the demo data of empty tables. Progress lines go
// to bildir. Throws ProgramHatasi (AyarHatasi for a bad name, VeritabaniHatasi with the
// engine's message for the rest).
void SunucuVeritabaniHazirla(const SunucuIstegi &istek, const std::function<void(const QString &)> &bildir);
