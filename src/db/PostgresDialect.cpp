#include "db/Dialect.h"

#include "db/TsqlRewrite.h"

QString PostgresDialect::rewrite(const QString &tsql) const {
  static const TsqlRewrite postgres{QStringLiteral("COALESCE"), QStringLiteral("RIGHT"), true};
  return postgres.apply(tsql);
}

// Dates travel as the same text as on the embedded engine; the placeholder's cast makes
// them dates again on the server, in the session's own time (no time zone is involved).
QVariant PostgresDialect::engineValue(const QVariant &value) const { return withTextDates(value); }

QString PostgresDialect::placeholder(QMetaType::Type type, const QString &declaredType) const {
  QString sqlType = declaredType;
  if (sqlType.isEmpty()) {
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
      sqlType = QStringLiteral("bigint");
      break;
    case QMetaType::Double:
    case QMetaType::Float:
      sqlType = QStringLiteral("double precision");
      break;
    case QMetaType::QDateTime:
      sqlType = QStringLiteral("timestamp(3)");
      break;
    case QMetaType::QDate:
      sqlType = QStringLiteral("date");
      break;
    case QMetaType::QByteArray:
      sqlType = QStringLiteral("bytea");
      break;
    default:
      sqlType = QStringLiteral("text");
      break;
    }
  }
  return QStringLiteral("CAST(? AS %1)").arg(sqlType);
}
