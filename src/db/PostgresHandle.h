#pragma once

#include <QSqlDatabase>

struct pg_conn;

// libpq's connection behind an open PostgreSQL database of the Qt driver; null for any
// other driver. The driver names the handle's type by libpq's struct ("pg_conn*").
pg_conn *postgresHandle(const QSqlDatabase &db);
