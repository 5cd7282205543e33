#pragma once

#include "config/YerlesikDegerler.h"

#include <QStringList>

// "b2b-provision degerler": turns the build's plain values into the values file that is
// compiled into the program.

// Reads the plain input (section [Degerler]) and enciphers each value with the same
// chain the program deciphers it with. Throws AyarHatasi on a missing or invalid value.
YerlesikDegerler YerlesikDegerleriUret(const QString &girdiDosyasi);

// Returns the process exit code.
int degerlerKomutu(const QStringList &argumanlar);
