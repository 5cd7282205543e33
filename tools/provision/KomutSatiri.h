#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// Shared by the subcommands: their options come after the subcommand's own name.

// Parses the options; on a parse error or a missing required option writes the reason
// to the error output and returns false.
bool SecenekleriAyristir(QCommandLineParser &ayristirici, const QStringList &argumanlar, const QStringList &zorunlu);

void HataYaz(const QString &mesaj);
void BilgiYaz(const QString &mesaj);
