/*
 * Command-line helpers shared by the provisioning subcommands: option parsing that checks for
 * required options and stray arguments, plus output of error lines and information lines.
 */
#include "provision/KomutSatiri.h"

#include <cstdio>

bool SecenekleriAyristir(QCommandLineParser &ayristirici, const QStringList &argumanlar, const QStringList &zorunlu) {
  // The parser expects the program name in front, as in the process's own arguments.
  if (!ayristirici.parse(QStringList{QStringLiteral("b2b-provision")} + argumanlar)) {
    HataYaz(ayristirici.errorText());
    return false;
  }
  // Required options are checked in the order given, and only the first missing one is reported.
  for (const QString &secenek : zorunlu) {
    if (!ayristirici.isSet(secenek)) {
      HataYaz(QStringLiteral("--%1 seçeneği gerekli").arg(secenek));
      return false;
    }
  }
  // Positional arguments are refused, and the first of them is named in the message.
  if (!ayristirici.positionalArguments().isEmpty()) {
    HataYaz(QStringLiteral("Beklenmeyen argüman: %1").arg(ayristirici.positionalArguments().first()));
    return false;
  }
  return true;
}

void HataYaz(const QString &mesaj) { std::fprintf(stderr, "b2b-provision: %s\n", qPrintable(mesaj)); }

void BilgiYaz(const QString &mesaj) { std::printf("%s\n", qPrintable(mesaj)); }
