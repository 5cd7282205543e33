/*
 * Writes one SQL Server client alias into the machine-wide registry through native QSettings on
 * Windows, and on every other platform writes nothing and returns false.
 */
#include "config/SqlAlias.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QSettings>

bool SqlAliasYaz(const QString &ad, const QString &deger) {
  QSettings kayit(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\MSSQLServer\\Client\\ConnectTo"),
                  QSettings::NativeFormat);
  kayit.setValue(ad, deger);
  // sync flushes the write at once, so a refused registry write shows up in status() before the
  // result is reported.
  kayit.sync();
  return kayit.status() == QSettings::NoError;
}
#else
bool SqlAliasYaz(const QString &, const QString &) { return false; }
#endif
