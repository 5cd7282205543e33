#pragma once

#include <QDateTime>
#include <QString>

// The error log beside the executable: its name with the extension ".log".
QString HataLogDosyasi(const QString &programYolu);

// One line of the error log: date and time, the active window's name, the message.
QString HataLogSatiri(const QDateTime &zaman, const QString &aktifPencere, const QString &mesaj);

// Appends the line to the log beside the executable, or, where that folder is not
// writable (an installation under the system's program folder), to the same file name in
// the user's data folder. Returns the file written; empty when neither could be written.
QString HataLogYaz(const QString &satir, const QString &logDosyasi, const QString &yedekLogDosyasi);
