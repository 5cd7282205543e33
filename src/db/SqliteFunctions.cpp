#include "SqliteFunctions.h"

#include "Hatalar.h"
#include "Saat.h"
#include "SqlDateTime.h"

#include <QString>
#include <sqlite3.h>

#include <cmath>
#include <exception>

namespace {
QString argText(sqlite3_value *v) {
  return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

bool anyNull(int argc, sqlite3_value **argv) {
  for (int i = 0; i < argc; ++i)
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
      return true;
  return false;
}

void resultText(sqlite3_context *ctx, const QString &text) {
  const QByteArray utf8 = text.toUtf8();
  sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context *ctx, const QString &message) {
  const QByteArray utf8 = message.toUtf8();
  sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

// No exception may unwind through the engine's C frames.
template <typename F> void guarded(sqlite3_context *ctx, F &&body) {
  try {
    body();
  } catch (const std::exception &e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

void getdate(sqlite3_context *ctx, int, sqlite3_value **) {
  guarded(ctx, [&] { resultText(ctx, Saat::simdi().toString(QLatin1String(sqlDateTimeFormat))); });
}

// DATEADD(part, n, date) as T-SQL counts: n is cut to a whole number, months and years
// keep the day where the month allows it. The arithmetic runs in UTC so no
// daylight-saving gap can shift a wall-clock time.
void dateadd(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (anyNull(argc, argv)) {
      sqlite3_result_null(ctx);
      return;
    }
    const QString part = argText(argv[0]);
    const qint64 n = qint64(std::trunc(sqlite3_value_double(argv[1])));
    const QString dateText = argText(argv[2]);
    const QDateTime date = parseSqlDateTime(dateText, Qt::UTC);
    if (!date.isValid()) {
      resultError(ctx, QStringLiteral("DATEADD: '%1' is not a date").arg(dateText));
      return;
    }
    const std::optional<DatePart> unit = datePart(part);
    if (!unit) {
      resultError(ctx, QStringLiteral("DATEADD: unknown date part '%1'").arg(part));
      return;
    }
    const QDateTime result = addDatePart(date, *unit, n);
    resultText(ctx, result.toString(QLatin1String(sqlDateTimeFormat)));
  });
}

void right(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (anyNull(argc, argv)) {
      sqlite3_result_null(ctx);
      return;
    }
    const qint64 n = sqlite3_value_int64(argv[1]);
    if (n < 0) {
      resultError(ctx, QStringLiteral("Invalid length parameter passed to the right function."));
      return;
    }
    resultText(ctx, argText(argv[0]).right(n));
  });
}

// af_EngChange(text, '') folds a text for searching: the Turkish letters, and the
// characters the lookup's letter mapping turns them into (the Turkish code page's bytes
// read as Latin-1), become their plain English letters and everything is upper-cased, so
// a search typed with or without Turkish letters finds the same names. The second
// argument is part of the function's signature only.
void engChange(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
      sqlite3_result_null(ctx);
      return;
    }
    QString text = argText(argv[0]);
    for (QChar &c : text) {
      switch (c.unicode()) {
      case 0x015E: case 0x015F: case 0x00DE: case 0x00FE: // Ş ş Þ þ
        c = u'S';
        break;
      case 0x0130: case 0x0131: case 0x00DD: case 0x00FD: // İ ı Ý ý
        c = u'I';
        break;
      case 0x011E: case 0x011F: case 0x00D0: case 0x00F0: // Ğ ğ Ð ð
        c = u'G';
        break;
      case 0x00DC: case 0x00FC: // Ü ü
        c = u'U';
        break;
      case 0x00D6: case 0x00F6: // Ö ö
        c = u'O';
        break;
      case 0x00C7: case 0x00E7: // Ç ç
        c = u'C';
        break;
      default:
        break;
      }
    }
    resultText(ctx, text.toUpper());
  });
}

void define(sqlite3 *db, const char *name, int argc, void (*fn)(sqlite3_context *, int, sqlite3_value **),
            bool deterministic) {
  const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
  if (sqlite3_create_function_v2(db, name, argc, flags, nullptr, fn, nullptr, nullptr, nullptr) != SQLITE_OK)
    throw VeritabaniHatasi(QString::fromUtf8(sqlite3_errmsg(db)));
}
} // namespace

void registerSqliteFunctions(sqlite3 *db) {
  define(db, "GETDATE", 0, getdate, false);
  define(db, "DATEADD", 3, dateadd, true);
  define(db, "af_Right", 2, right, true);
  define(db, "af_EngChange", 2, engChange, true);
}
