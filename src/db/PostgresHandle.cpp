/*
 * Reaches libpq's connection through the Qt driver's opaque handle, checking the handle's type
 * name before reading the pointer it holds.
 */
#include "db/PostgresHandle.h"

#include <QSqlDriver>
#include <QVariant>
#include <libpq-fe.h>

pg_conn *postgresHandle(const QSqlDatabase &db) {
  if (!db.driver())
    return nullptr;
  const QVariant handle = db.driver()->handle();
  // Either spelling of libpq's type is accepted. Any other type name means another driver.
  if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
    return nullptr;
  return *static_cast<PGconn *const *>(handle.constData());
}
