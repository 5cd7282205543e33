/*
 * Converts the embedded engine's date-time text to QDateTime and does DATEADD's arithmetic.
 * datePart turns a part name into a DatePart through a table built on first use, and addDatePart
 * moves a date by it: years, quarters and months as calendar steps, the rest as days, seconds or
 * milliseconds.
 */
#include "core/SqlDateTime.h"

#include <QHash>
#include <QRegularExpression>
#include <climits>

QDateTime parseSqlDateTime(const QString &text, Qt::TimeSpec timeSpec) {
  static const QRegularExpression form(
      QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[T ](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,9}))?)?)?\s*$)"));
  const QRegularExpressionMatch m = form.match(text);
  if (!m.hasMatch())
    return {};
  const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  // The fraction is padded then cut to milliseconds: "5" becomes "500" (500 ms), "123456" becomes
  // "123", and no fraction gives 0.
  const QString fraction = (m.captured(7) + QStringLiteral("000")).left(3);
  // Missing time captures read as 0, so a bare date is midnight.
  const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), fraction.toInt());
  // Month 13 or hour 25 matches the pattern but yields an invalid QDateTime here.
  if (!date.isValid() || !time.isValid())
    return {};
  return QDateTime(date, time, timeSpec);
}

std::optional<DatePart> datePart(const QString &name) {
  static const QHash<QString, DatePart> parts = [] {
    QHash<QString, DatePart> map;
    auto add = [&](const char *names, DatePart part) {
      for (const QString &n : QString::fromLatin1(names).split(u' '))
        map.insert(n, part);
    };
    add("year yy yyyy", DatePart::Year);
    add("quarter qq q", DatePart::Quarter);
    add("month mm m", DatePart::Month);
    add("week wk ww", DatePart::Week);
    // Day of year and weekday add whole days, as in T-SQL.
    add("day dd d dayofyear dy y weekday dw w", DatePart::Day);
    add("hour hh", DatePart::Hour);
    add("minute mi n", DatePart::Minute);
    add("second ss s", DatePart::Second);
    add("millisecond ms", DatePart::Millisecond);
    return map;
  }();
  // Lowercased first, so "DD" finds the same part as "dd".
  const auto it = parts.constFind(name.toLower());
  return it == parts.cend() ? std::nullopt : std::optional<DatePart>(*it);
}

QDateTime addDatePart(const QDateTime &date, DatePart part, qint64 n) {
  switch (part) {
  // Years and months beyond the int range are past every valid date anyway.
  case DatePart::Year:
    return n < INT_MIN || n > INT_MAX ? QDateTime() : date.addYears(int(n));
  case DatePart::Quarter:
    // A quarter is three months: n = 4 adds 12 months.
    return n * 3 < INT_MIN || n * 3 > INT_MAX ? QDateTime() : date.addMonths(int(n * 3));
  case DatePart::Month:
    return n < INT_MIN || n > INT_MAX ? QDateTime() : date.addMonths(int(n));
  case DatePart::Week:
    return date.addDays(n * 7);
  case DatePart::Day:
    return date.addDays(n);
  case DatePart::Hour:
    return date.addSecs(n * 3600);
  case DatePart::Minute:
    return date.addSecs(n * 60);
  case DatePart::Second:
    return date.addSecs(n);
  case DatePart::Millisecond:
    return date.addMSecs(n);
  }
  // A value outside the enum's cases gives an invalid QDateTime.
  return {};
}
