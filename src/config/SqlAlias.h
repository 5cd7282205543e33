#pragma once

#include <QString>

// Writes a SQL Server client alias into the registry key ConnectTo under
// HKLM\SOFTWARE\Microsoft\MSSQLServer\Client. Only Windows has that registry: elsewhere
// it writes nothing and reports false.
bool SqlAliasYaz(const QString &ad, const QString &deger);
