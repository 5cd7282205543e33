#include "db/PostgresNotices.h"

#include "db/PostgresHandle.h"

#include <QSqlQuery>
#include <libpq-fe.h>

namespace {
constexpr char Channel[] = "b2b_prosedur";
} // namespace

bool listenForProcedureChanges(const QSqlDatabase &db) {
  QSqlQuery trigger(db);
  if (!trigger.exec(QStringLiteral("SELECT 1 FROM pg_catalog.pg_trigger WHERE tgname = 'tr_sema_prosedur_duyurusu' "
                                   "AND tgrelid = to_regclass('sema_prosedur')")) ||
      !trigger.next())
    return false;
  QSqlQuery listen(db);
  return listen.exec(QStringLiteral("LISTEN %1").arg(QLatin1String(Channel)));
}

bool procedureChangeAnnounced(const QSqlDatabase &db) {
  PGconn *connection = postgresHandle(db);
  if (!connection || PQconsumeInput(connection) == 0)
    return true;
  bool announced = false;
  // Nothing else on the connection listens, so every announcement taken here is one of
  // this channel's or one nobody waits for.
  while (PGnotify *notice = PQnotifies(connection)) {
    announced = announced || qstrcmp(notice->relname, Channel) == 0;
    PQfreemem(notice);
  }
  return announced;
}
