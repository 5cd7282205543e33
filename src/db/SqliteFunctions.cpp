#include "SqliteFunctions.h"

#include "Hatalar.h"
#include "Saat.h"
#include "SqlDateTime.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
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

// The catalogue search compares texts folded to plain upper-case letters and digits: the
// Turkish letters (and the code-page characters the lookup's letter mapping gives them)
// become their English letters, other accented letters lose their accents, and blanks,
// dots, dashes and every other sign are dropped, so "4 513-208.771" and "4513208771",
// or "şaft" and "SAFT", are the same text.
QString aramaNormal(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
    case 0x015E: case 0x015F: case 0x00DE: case 0x00FE: // Ş ş Þ þ
      out += u'S';
      continue;
    case 0x0130: case 0x0131: case 0x00DD: case 0x00FD: // İ ı Ý ý
      out += u'I';
      continue;
    case 0x011E: case 0x011F: case 0x00D0: case 0x00F0: // Ğ ğ Ð ð
      out += u'G';
      continue;
    default:
      break;
    }
    if (c.decompositionTag() == QChar::Canonical)
      c = c.decomposition().at(0);
    if (c.isLetterOrNumber())
      out += c.toUpper();
  }
  return out;
}

// A list of codes separated by commas or semicolons, each folded, joined by blanks: the
// blank keeps the end of one code from reading as the start of the next.
QString aramaListe(const QString &text) {
  static const QRegularExpression ayrac(QStringLiteral("[,;]"));
  QStringList kodlar;
  for (const QString &kod : text.split(ayrac)) {
    const QString normal = aramaNormal(kod);
    if (!normal.isEmpty())
      kodlar.append(normal);
  }
  return kodlar.join(u' ');
}

void aramaNormalFn(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
      resultText(ctx, QString());
    else
      resultText(ctx, aramaNormal(argText(argv[0])));
  });
}

void aramaListeFn(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
      resultText(ctx, QString());
    else
      resultText(ctx, aramaListe(argText(argv[0])));
  });
}

// af_Etiket(onek, deger): the search index's tag of a criterion value: the one-letter
// prefix of the criterion and two letters or digits drawn from the folded value. Every tag
// is one three-character piece of the index, so a search for it reads one list; two
// values may share a tag, which is why the search checks the criteria on the parts it
// finds. Empty for an empty value.
QString etiket(const QString &onek, const QString &deger) {
  const QByteArray normal = aramaNormal(deger).toUtf8();
  if (normal.isEmpty())
    return QString();
  std::uint32_t ozet = 2166136261u; // FNV-1a: the same tags on every platform
  for (const char c : normal)
    ozet = (ozet ^ std::uint8_t(c)) * 16777619u;
  static const char harfler[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return onek + QLatin1Char(harfler[ozet % 36]) + QLatin1Char(harfler[(ozet / 36) % 36]);
}

void etiketFn(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (anyNull(argc, argv))
      resultText(ctx, QString());
    else
      resultText(ctx, etiket(argText(argv[0]), argText(argv[1])));
  });
}

// Runs a query on the connection that called the function; each row goes to `satir`.
template <typename F>
void sorgula(sqlite3_context *ctx, const char *sql, const QString &deger, F &&satir) {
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

// The search-word dictionary as folded wrong word -> folded right word.
QHash<QString, QString> sozluk(sqlite3_context *ctx) {
  static const QRegularExpression ayrac(QStringLiteral("[\\s,;]+"));
  QHash<QString, QString> duzeltme;
  sorgula(ctx, "SELECT d_kelime, y_kelime FROM tb_robot ORDER BY inckeyno", QString(), [&](sqlite3_stmt *stmt) {
    const QString dogru = aramaNormal(kolonMetni(stmt, 0));
    if (dogru.isEmpty())
      return;
    for (const QString &yanlis : kolonMetni(stmt, 1).split(ayrac, Qt::SkipEmptyParts)) {
      const QString normal = aramaNormal(yanlis);
      if (!normal.isEmpty() && !duzeltme.contains(normal))
        duzeltme.insert(normal, dogru);
    }
  });
  return duzeltme;
}

// The index finds texts of three characters and more (it keeps every three-character
// piece of a text).
constexpr int EnKisaIndeksMetni = 3;

// Whether a part's folded codes and name hold a search's folded words: each word must be
// found in one of them. Words all shorter than the index's pieces are taken run together.
bool kelimelerUyar(const QStringList &kelimeler, const QString &kodlar, const QString &ad) {
  auto icinde = [&](const QString &s) { return kodlar.contains(s) || ad.contains(s); };
  const bool uzunVar = std::any_of(kelimeler.begin(), kelimeler.end(),
                                   [](const QString &k) { return k.size() >= EnKisaIndeksMetni; });
  return uzunVar ? std::all_of(kelimeler.begin(), kelimeler.end(), icinde) : icinde(kelimeler.join(QString()));
}

// A search text's words: folded, and corrected by the search-word dictionary.
QStringList aramaKelimeleri(sqlite3_context *ctx, const QString &metin) {
  static const QRegularExpression bosluk(QStringLiteral("\\s+"));
  const QStringList parcalar = metin.split(bosluk, Qt::SkipEmptyParts);
  QStringList kelimeler;
  if (parcalar.isEmpty())
    return kelimeler;
  const QHash<QString, QString> duzeltme = sozluk(ctx);
  for (const QString &parca : parcalar) {
    const QString kelime = aramaNormal(parca);
    if (!kelime.isEmpty())
      kelimeler.append(duzeltme.value(kelime, kelime));
  }
  return kelimeler;
}

// The stock state a value of the search's stock-state filter stands for ("S1".."S6"); any
// other value is taken as a state code itself, a blank as no filter.
QString stokDurumu(const QString &deger) {
  static const QHash<QString, QString> kodlar = {
      {QStringLiteral("S1"), QStringLiteral("1VAR")}, {QStringLiteral("S2"), QStringLiteral("2KRT")},
      {QStringLiteral("S3"), QStringLiteral("3YOL")}, {QStringLiteral("S4"), QStringLiteral("4SU")},
      {QStringLiteral("S5"), QStringLiteral("5YOK")}, {QStringLiteral("S6"), QStringLiteral("3ARA")}};
  const QString kisa = deger.trimmed();
  return kodlar.value(kisa, kisa);
}

// af_AramaSorgusu(metin, marka, anagrup, altgrup1, aracmarka, aracmodel, stokdurum, kmp,
// yeni): how the catalogue search asks its index, as JSON.
//  - "metin": the text's words, folded and corrected by the dictionary, run together
//    (blanks ignored).
//  - "ifade": the index's question: the parts whose codes or name hold every word of three
//    characters or more (or the words run together, when all are shorter), carrying the
//    tags of the given criteria. Empty when the index cannot narrow the search: a text
//    shorter than three characters is looked for at the beginning of the codes instead.
//  - "kisa": words too short for the index must still be checked on the parts it gives.
//  - "durum": the stock state code of the stock-state filter.
void aramaSorgusuFn(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] {
    auto arg = [&](int i) {
      return sqlite3_value_type(argv[i]) == SQLITE_NULL ? QString() : argText(argv[i]);
    };
    const QStringList kelimeler = aramaKelimeleri(ctx, arg(0));
    const QString metin = kelimeler.join(QString());
    const QString durum = stokDurumu(arg(6));

    QStringList ifade;
    bool kisa = false;
    for (const QString &kelime : kelimeler) {
      if (kelime.size() >= EnKisaIndeksMetni)
        ifade.append(QStringLiteral("{kod ad}:\"%1\"").arg(kelime));
      else
        kisa = true;
    }
    if (ifade.isEmpty()) {
      kisa = false;
      if (metin.size() >= EnKisaIndeksMetni)
        ifade.append(QStringLiteral("{kod ad}:\"%1\"").arg(metin));
    }
    if (metin.isEmpty() || !ifade.isEmpty()) {
      // A main group's pattern is its code and a final "%"; the code's own tag stands for
      // every code that begins with it.
      QString anaGrup = arg(2);
      if (anaGrup.endsWith(u'%'))
        anaGrup.chop(1);
      const bool desen = anaGrup.contains(u'%') || anaGrup.contains(u'_');
      const QString aracMarka = arg(4), aracModel = arg(5);
      const QStringList etiketler = {
          etiket(QStringLiteral("M"), arg(1)),
          desen || anaGrup.isEmpty() ? QString() : u'G' + aramaNormal(anaGrup),
          etiket(QStringLiteral("S"), arg(3)),
          etiket(QStringLiteral("D"), durum),
          aracModel.isEmpty() ? etiket(QStringLiteral("A"), aracMarka)
          : aracMarka.isEmpty() ? QString()
                                : etiket(QStringLiteral("B"), aracMarka + u'|' + aracModel),
          sqlite3_value_int(argv[7]) ? QStringLiteral("KMP") : QString(),
          sqlite3_value_int(argv[8]) ? QStringLiteral("YEN") : QString(),
      };
      for (const QString &e : etiketler)
        if (e.size() >= EnKisaIndeksMetni)
          ifade.append(QStringLiteral("etiket:\"%1\"").arg(e));
    }

    QJsonObject sonuc;
    sonuc.insert(QStringLiteral("metin"), metin);
    sonuc.insert(QStringLiteral("ifade"), ifade.join(QStringLiteral(" AND ")));
    sonuc.insert(QStringLiteral("kisa"), kisa);
    sonuc.insert(QStringLiteral("durum"), durum);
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
      buSefer = aramaKelimeleri(ctx, argText(argv[0]));
      sqlite3_set_auxdata(ctx, 0, new QStringList(buSefer), [](void *p) { delete static_cast<QStringList *>(p); });
      kelimeler = &buSefer;
    }
    sqlite3_result_int(ctx, kelimelerUyar(*kelimeler, argText(argv[1]), argText(argv[2])) ? 1 : 0);
  });
}

// af_KodListesi(text): the stock codes of a list written as "('A1','B2')", as a JSON
// array. Only what stands between single quotes counts (a doubled quote is a quote in
// the code); everything else is ignored, so the list is read as data and nothing in it
// can act as SQL.
void kodListesiFn(sqlite3_context *ctx, int, sqlite3_value **argv) {
  guarded(ctx, [&] {
    const QString text = sqlite3_value_type(argv[0]) == SQLITE_NULL ? QString() : argText(argv[0]);
    QJsonArray kodlar;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text.at(i) != u'\'')
        continue;
      QString kod;
      bool kapandi = false;
      for (++i; i < text.size(); ++i) {
        if (text.at(i) != u'\'') {
          kod += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == u'\'') {
          kod += u'\'';
          ++i;
        } else {
          kapandi = true;
          break;
        }
      }
      if (kapandi)
        kodlar.append(kod);
    }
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

// af_YaslandirmaToplami(cari_kod, bakiye, alt_gun, ust_gun): the part of a customer's
// balance that has been past due for more than alt_gun and at most ust_gun days. Payments
// settle the oldest debts first, so the balance is made of the newest debits: walking back
// from the newest movement (by date, then record number), each debit is open in full
// until the one that covers what is left of the balance, which is open for that rest, as
// the debt-aging report counts it. A movement without a due date is due on its date.
void yaslandirmaToplamiFn(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  guarded(ctx, [&] {
    if (anyNull(argc, argv)) {
      sqlite3_result_null(ctx);
      return;
    }
    const double bakiye = sqlite3_value_double(argv[1]);
    const qint64 altGun = sqlite3_value_int64(argv[2]), ustGun = sqlite3_value_int64(argv[3]);
    struct Borc {
      QDate vade;
      double tutar;
    };
    QVector<Borc> hareketler;
    sorgula(ctx,
            "SELECT IFNULL(VADE_TARIHI, TARIH), BORC FROM TBLCAHAR WHERE CARI_KOD = ?1 "
            "ORDER BY TARIH, INC_KEY_NUMBER",
            argText(argv[0]), [&](sqlite3_stmt *stmt) {
              const QDate vade = parseSqlDateTime(kolonMetni(stmt, 0), Qt::UTC).date();
              hareketler.append({vade, sqlite3_column_double(stmt, 1)});
            });
    if (bakiye <= 0 || hareketler.isEmpty()) {
      sqlite3_result_double(ctx, 0);
      return;
    }
    // Amounts are compared to the cent, a half cent going to the even cent.
    auto kurus = [](double tutar) { return std::nearbyint(tutar * 100) / 100; };
    double kalan = bakiye;
    qsizetype ilkAcik = hareketler.size() - 1;
    for (; ilkAcik > 0; --ilkAcik) {
      const double borc = kurus(hareketler.at(ilkAcik).tutar);
      if (borc >= kurus(kalan))
        break;
      if (hareketler.at(ilkAcik).tutar > 0)
        kalan -= borc;
    }
    const QDate bugun = Saat::bugun();
    double toplam = 0;
    auto say = [&](const Borc &b, double acik) {
      const qint64 gecikme = b.vade.daysTo(bugun);
      if (gecikme > altGun && gecikme <= ustGun)
        toplam += acik;
    };
    say(hareketler.at(ilkAcik), kalan);
    for (qsizetype i = ilkAcik + 1; i < hareketler.size(); ++i)
      if (hareketler.at(i).tutar > 0)
        say(hareketler.at(i), hareketler.at(i).tutar);
    sqlite3_result_double(ctx, toplam);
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
void defineForSchema(sqlite3 *db, const char *name, int argc,
                     void (*fn)(sqlite3_context *, int, sqlite3_value **)) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  if (sqlite3_create_function_v2(db, name, argc, flags, nullptr, fn, nullptr, nullptr, nullptr) != SQLITE_OK)
    throw VeritabaniHatasi(QString::fromUtf8(sqlite3_errmsg(db)));
}
} // namespace

void registerSqliteFunctions(sqlite3 *db) {
  define(db, "GETDATE", 0, getdate, false);
  define(db, "DATEADD", 3, dateadd, true);
  define(db, "af_Right", 2, right, true);
  define(db, "af_EngChange", 2, engChange, true);
  defineForSchema(db, "af_AramaNormal", 1, aramaNormalFn);
  defineForSchema(db, "af_AramaListe", 1, aramaListeFn);
  defineForSchema(db, "af_Etiket", 2, etiketFn);
  define(db, "af_AramaSorgusu", 9, aramaSorgusuFn, false);
  define(db, "af_AramaUyar", 3, aramaUyarFn, true);
  define(db, "af_KodListesi", 1, kodListesiFn, true);
  define(db, "af_IskontoKisiti", 1, iskontoKisitiFn, false);
  define(db, "af_YaslandirmaToplami", 4, yaslandirmaToplamiFn, false);
}
