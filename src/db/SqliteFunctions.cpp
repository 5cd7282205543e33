#include "db/SqliteFunctions.h"

#include "core/Hatalar.h"
#include "core/Saat.h"
#include "core/SqlDateTime.h"
#include "rules/AramaPlani.h"
#include "rules/KodListesi.h"
#include "rules/Para.h"
#include "rules/TurkceKatlama.h"
#include "rules/Yaslandirma.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <sqlite3.h>

#include <cmath>
#include <exception>
#include <limits>
#include <memory>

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
    // The number is an int in T-SQL; anything larger (or not a number at all) would
    // overflow the arithmetic below instead of being refused.
    const double number = std::trunc(sqlite3_value_double(argv[1]));
    if (!std::isfinite(number) || number < double(std::numeric_limits<qint32>::min()) ||
        number > double(std::numeric_limits<qint32>::max())) {
      resultError(ctx, QStringLiteral("DATEADD: %1 is out of range for a number of date parts").arg(number));
      return;
    }
    const qint64 n = qint64(number);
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
    if (!result.isValid() || result.date().year() < 1 || result.date().year() > 9999) {
      resultError(ctx,
                  QStringLiteral("DATEADD: adding %1 %2 to %3 leaves the years 1 to 9999").arg(n).arg(part, dateText));
      return;
    }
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

QString argTextOrEmpty(sqlite3_value *v) { return sqlite3_value_type(v) == SQLITE_NULL ? QString() : argText(v); }

// af_EngChange(text, ''): the second argument is part of the function's signature only.
void engChangeFn(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
      sqlite3_result_null(ctx);
    else
      resultText(ctx, engChange(argText(argv[0])));
  });
}

// A missing text folds to an empty text, never to NULL: the search joins a part's folded
// columns into one text, which a single NULL would empty.
void aramaNormalFn(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] { resultText(ctx, aramaNormal(argTextOrEmpty(argv[0]))); });
}

void aramaListeFn(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] { resultText(ctx, aramaListe(argTextOrEmpty(argv[0]))); });
}

// af_Etiket(onek, deger): a missing prefix or value has no tag.
void etiketFn(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (anyNull(argc, argv))
      resultText(ctx, QString());
    else
      resultText(ctx, etiket(argText(argv[0]), argText(argv[1])));
  });
}

// Runs a query on the connection that called the function; each row goes to `satir`.
template <typename F> void sorgula(sqlite3_context *ctx, const char *sql, const QString &deger, F &&satir) {
  sqlite3 *db = sqlite3_context_db_handle(ctx);
  sqlite3_stmt *ham = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &ham, nullptr) != SQLITE_OK)
    throw VeritabaniHatasi(QString::fromUtf8(sqlite3_errmsg(db)));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(ham, sqlite3_finalize);
  const QByteArray utf8 = deger.toUtf8();
  if (sqlite3_bind_parameter_count(ham) > 0)
    sqlite3_bind_text(ham, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
  int rc;
  while ((rc = sqlite3_step(ham)) == SQLITE_ROW)
    satir(ham);
  if (rc != SQLITE_DONE)
    throw VeritabaniHatasi(QString::fromUtf8(sqlite3_errmsg(db)));
}

QString kolonMetni(sqlite3_stmt *stmt, int kolon) {
  return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, kolon)),
                           sqlite3_column_bytes(stmt, kolon));
}

// The search-word dictionary of the tb_robot table, read only when the search text has
// words to correct.
AramaSozlugu sozluk(sqlite3_context *ctx, const QString &metin) {
  if (aramaKelimeleri(metin, {}).isEmpty())
    return {};
  QList<SozlukSatiri> satirlar;
  sorgula(ctx, "SELECT d_kelime, y_kelime FROM tb_robot ORDER BY inckeyno", QString(),
          [&](sqlite3_stmt *stmt) { satirlar.append({kolonMetni(stmt, 0), kolonMetni(stmt, 1)}); });
  return aramaSozlugu(satirlar);
}

// af_AramaSorgusu(metin, marka, anagrup, altgrup1, aracmarka, aracmodel, stokdurum, kmp,
// yeni): the catalogue search's plan as JSON, for the search statement to read.
void aramaSorgusuFn(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] {
    PlanKriterleri kriterler;
    kriterler.metin = argTextOrEmpty(argv[0]);
    kriterler.marka = argTextOrEmpty(argv[1]);
    kriterler.anaGrup = argTextOrEmpty(argv[2]);
    kriterler.altGrup1 = argTextOrEmpty(argv[3]);
    kriterler.aracMarka = argTextOrEmpty(argv[4]);
    kriterler.aracModel = argTextOrEmpty(argv[5]);
    kriterler.stokDurum = argTextOrEmpty(argv[6]);
    kriterler.kampanya = sqlite3_value_int(argv[7]) != 0;
    kriterler.yeni = sqlite3_value_int(argv[8]) != 0;
    const AramaPlani plan = aramaPlani(kriterler, sozluk(ctx, kriterler.metin));

    QJsonObject sonuc;
    sonuc.insert(QStringLiteral("metin"), plan.metin);
    sonuc.insert(QStringLiteral("ifade"), plan.ifade);
    sonuc.insert(QStringLiteral("kisa"), plan.kisa);
    sonuc.insert(QStringLiteral("durum"), plan.durum);
    resultText(ctx, QString::fromUtf8(QJsonDocument(sonuc).toJson(QJsonDocument::Compact)));
  });
}

// af_AramaUyar(metin, kodlar, ad): whether a part's folded codes and name hold the words
// of a search's text as af_AramaSorgusu takes them. The text is the same for every part a
// search checks, so its words are worked out once per search.
void aramaUyarFn(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] {
    const auto *kelimeler = static_cast<const QStringList *>(sqlite3_get_auxdata(ctx, 0));
    QStringList buSefer;
    if (!kelimeler) {
      const QString metin = argText(argv[0]);
      buSefer = aramaKelimeleri(metin, sozluk(ctx, metin));
      sqlite3_set_auxdata(ctx, 0, new QStringList(buSefer), [](void *p) { delete static_cast<QStringList *>(p); });
      kelimeler = &buSefer;
    }
    sqlite3_result_int(ctx, kelimelerUyar(*kelimeler, argText(argv[1]), argText(argv[2])) ? 1 : 0);
  });
}

// af_KodListesi(text): the stock codes of a quoted list, as a JSON array.
void kodListesiFn(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] {
    const QJsonArray kodlar = QJsonArray::fromStringList(kodListesi(argTextOrEmpty(argv[0])));
    resultText(ctx, QString::fromUtf8(QJsonDocument(kodlar).toJson(QJsonDocument::Compact)));
  });
}

// af_IskontoKisiti(stok_kodu): the largest pocket discount in percent a basket line of
// the part may carry; 0 for an unknown part.
void iskontoKisitiFn(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] {
    qint64 kisit = 0;
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL)
      sorgula(ctx, "SELECT cep_iskonto_kisit FROM tb_stoksabit WHERE stok_kodu = ?1", argText(argv[0]),
              [&](sqlite3_stmt *stmt) { kisit = sqlite3_column_int64(stmt, 0); });
    sqlite3_result_int64(ctx, kisit);
  });
}

// af_YaslandirmaToplami(cari_kod, bakiye, alt_gun, ust_gun): the customer's movements in
// the walk's order, aged on the program's today.
void yaslandirmaToplamiFn(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (anyNull(argc, argv)) {
      sqlite3_result_null(ctx);
      return;
    }
    QList<YaslandirmaHareketi> hareketler;
    sorgula(ctx,
            "SELECT IFNULL(VADE_TARIHI, TARIH), BORC FROM TBLCAHAR WHERE CARI_KOD = ?1 "
            "ORDER BY TARIH, INC_KEY_NUMBER",
            argText(argv[0]), [&](sqlite3_stmt *stmt) {
              hareketler.append(
                  {parseSqlDateTime(kolonMetni(stmt, 0), Qt::UTC).date(), sqlite3_column_double(stmt, 1)});
            });
    sqlite3_result_double(ctx,
                          yaslandirmaToplami(hareketler, sqlite3_value_double(argv[1]), sqlite3_value_int64(argv[2]),
                                             sqlite3_value_int64(argv[3]), Saat::bugun()));
  });
}

// af_SatirTutari(miktar, fiyat, isk1 .. isk6, genel1 .. genel3): a line's amount after the
// discounts given, rounded to the kuruş by the money rule; with every discount 0 its gross
// amount. NULL when any argument is.
void satirTutariFn(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (anyNull(argc, argv)) {
      sqlite3_result_null(ctx);
      return;
    }
    TutarSatiri satir{sqlite3_value_double(argv[0]), sqlite3_value_double(argv[1]), {}, 0};
    GenelIskontolar genel{};
    for (int i = 0; i < 6; ++i)
      satir.iskonto[size_t(i)] = sqlite3_value_double(argv[2 + i]);
    for (int i = 0; i < 3; ++i)
      genel[size_t(i)] = sqlite3_value_double(argv[8 + i]);
    sqlite3_result_double(ctx, satirTutari(satir, genel).net.tl());
  });
}

// af_KdvTutari(net, kdv_orani): the VAT of a line's amount at its rate, by the money rule.
void kdvTutariFn(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (anyNull(argc, argv)) {
      sqlite3_result_null(ctx);
      return;
    }
    sqlite3_result_double(
        ctx,
        kdvTutari(Kurus::dbden(sqlite3_value_double(argv[0])), Ondalik::dbden(sqlite3_value_double(argv[1]))).tl());
  });
}

void define(sqlite3 *db, const char *name, int argc, void (*fn)(sqlite3_context *, int, sqlite3_value **),
            bool deterministic) {
  const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
  if (sqlite3_create_function_v2(db, name, argc, flags, nullptr, fn, nullptr, nullptr, nullptr) != SQLITE_OK)
    throw VeritabaniHatasi(QString::fromUtf8(sqlite3_errmsg(db)));
}
// The schema itself calls the search's folding functions (generated columns, triggers);
// an engine that distrusts its schema accepts only functions marked harmless there.
void defineForSchema(sqlite3 *db, const char *name, int argc, void (*fn)(sqlite3_context *, int, sqlite3_value **)) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  if (sqlite3_create_function_v2(db, name, argc, flags, nullptr, fn, nullptr, nullptr, nullptr) != SQLITE_OK)
    throw VeritabaniHatasi(QString::fromUtf8(sqlite3_errmsg(db)));
}
} // namespace

void registerSqliteFunctions(sqlite3 *db) {
  define(db, "GETDATE", 0, getdate, false);
  define(db, "DATEADD", 3, dateadd, true);
  define(db, "af_Right", 2, right, true);
  define(db, "af_EngChange", 2, engChangeFn, true);
  defineForSchema(db, "af_AramaNormal", 1, aramaNormalFn);
  defineForSchema(db, "af_AramaListe", 1, aramaListeFn);
  defineForSchema(db, "af_Etiket", 2, etiketFn);
  define(db, "af_AramaSorgusu", 9, aramaSorgusuFn, false);
  define(db, "af_AramaUyar", 3, aramaUyarFn, true);
  define(db, "af_KodListesi", 1, kodListesiFn, true);
  define(db, "af_IskontoKisiti", 1, iskontoKisitiFn, false);
  define(db, "af_YaslandirmaToplami", 4, yaslandirmaToplamiFn, false);
  // The basket's views price their lines with these.
  defineForSchema(db, "af_SatirTutari", 11, satirTutariFn);
  defineForSchema(db, "af_KdvTutari", 2, kdvTutariFn);
}
