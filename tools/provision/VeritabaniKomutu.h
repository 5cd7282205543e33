#pragma once

#include <QStringList>

// "b2b-provision veritabani": creates the embedded demo database in the user's data
// folder when it is missing, upgrades it in place otherwise, and fills the demo data.
// Returns the process exit code.
int veritabaniKomutu(const QStringList &argumanlar);
