/*
 * Adapts T-SQL for SQLite with one shared rewriter, and binds values through withTextDates.
 */
#include "db/Dialect.h"

#include "db/TsqlRewrite.h"

QString SqliteDialect::rewrite(const QString &tsql) const {
  static const TsqlRewrite sqlite{QStringLiteral("IFNULL"), QStringLiteral("af_Right"), false};
  return sqlite.apply(tsql);
}

QVariant SqliteDialect::engineValue(const QVariant &value) const { return withTextDates(value); }
