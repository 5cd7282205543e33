/*
 * Converts a bound value into the form the engines without T-SQL store: booleans become 1 or 0,
 * dates become text, and other values pass unchanged.
 */
#include "db/Dialect.h"

#include "core/SqlDateTime.h"

QVariant Dialect::withTextDates(const QVariant &value) {
  // A null value returns here first. Otherwise a null date-time would reach the switch and become
  // empty text.
  if (value.isNull())
    return value;
  switch (value.typeId()) {
  case QMetaType::Bool:
    return value.toBool() ? 1 : 0;
  case QMetaType::QDateTime:
    return value.toDateTime().toString(QLatin1String(sqlDateTimeFormat));
  case QMetaType::QDate:
    return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
  default:
    return value;
  }
}
