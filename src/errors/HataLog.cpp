/*
 * Names the error log after the executable, formats one log line, and appends it to the main log
 * or else to a backup file.
 */
#include "errors/HataLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

QString HataLogDosyasi(const QString &programYolu) {
  const QFileInfo bilgi(programYolu);
  // completeBaseName drops only the last suffix, so "/opt/app/prog.exe" gives "/opt/app/prog.log".
  return bilgi.absolutePath() + QLatin1Char('/') + bilgi.completeBaseName() + QStringLiteral(".log");
}

QString HataLogSatiri(const QDateTime &zaman, const QString &aktifPencere, const QString &mesaj) {
  return QLocale().toString(zaman, QLocale::ShortFormat) + QStringLiteral(" : ") + aktifPencere +
         QStringLiteral(" : ") + mesaj;
}

namespace {
bool ekle(const QString &dosyaYolu, const QString &satir) {
  if (dosyaYolu.isEmpty())
    return false;
  // If the folder cannot be created, the open below fails and false is returned.
  QDir().mkpath(QFileInfo(dosyaYolu).absolutePath());
  QFile dosya(dosyaYolu);
  if (!dosya.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
    return false;
  const QByteArray baytlar = (satir + QLatin1Char('\n')).toUtf8();
  // A short write or a failed flush counts as failure, so HataLogYaz goes on to try the backup
  // file.
  return dosya.write(baytlar) == baytlar.size() && dosya.flush();
}
} // namespace

QString HataLogYaz(const QString &satir, const QString &logDosyasi, const QString &yedekLogDosyasi) {
  // The main log is tried first, and the backup is written only when appending to the main log
  // fails.
  if (ekle(logDosyasi, satir))
    return logDosyasi;
  if (ekle(yedekLogDosyasi, satir))
    return yedekLogDosyasi;
  return QString();
}
