#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The one text form of a date and time on the embedded engine: what GETDATE() and
// DATEADD return and what bound date-times become.
inline constexpr const char *sqlDateTimeFormat = "yyyy-MM-dd HH:mm:ss.zzz";

// Reads "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss[.fff]]" (a "T" may stand for the blank) in the
// given Qt::TimeSpec; an invalid QDateTime for anything else.
QDateTime parseSqlDateTime(const QString &text, Qt::TimeSpec timeSpec);

// The T-SQL date parts DATEADD knows, by any of their names ("day", "dd", "d", ...).
enum class DatePart { Year, Quarter, Month, Week, Day, Hour, Minute, Second, Millisecond };
std::optional<DatePart> datePart(const QString &name);
// n must stay within the int range (what T-SQL takes), so no product here overflows;
// an invalid QDateTime where the result leaves the calendar.
QDateTime addDatePart(const QDateTime &date, DatePart part, qint64 n);
