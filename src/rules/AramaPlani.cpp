/*
 * Plans a catalogue search against the text index. aramaSozlugu builds the word corrections that
 * aramaKelimeleri applies, and aramaPlani quotes each corrected word long enough for the index as
 * a code-or-name term. It then adds the criteria's tags from kriterEtiketleri and joins everything
 * with AND. etiket turns a criterion value into its prefix plus two characters, and kelimelerUyar
 * checks the words on the parts the index returns.
 */
#include "rules/AramaPlani.h"

#include "rules/TurkceKatlama.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdint>

AramaSozlugu aramaSozlugu(const QList<SozlukSatiri> &satirlar) {
  static const QRegularExpression ayrac(QStringLiteral("[\\s,;]+"));
  AramaSozlugu sozluk;
  for (const SozlukSatiri &satir : satirlar) {
    const QString dogru = aramaNormal(satir.dogru);
    if (dogru.isEmpty())
      continue;
    for (const QString &yanlis : satir.yanlislar.split(ayrac, Qt::SkipEmptyParts)) {
      const QString normal = aramaNormal(yanlis);
      // The contains check makes the first row that lists a wrong word win, so later rows cannot
      // overwrite it.
      if (!normal.isEmpty() && !sozluk.contains(normal))
        sozluk.insert(normal, dogru);
    }
  }
  return sozluk;
}

QStringList aramaKelimeleri(const QString &metin, const AramaSozlugu &sozluk) {
  static const QRegularExpression bosluk(QStringLiteral("\\s+"));
  QStringList kelimeler;
  for (const QString &parca : metin.split(bosluk, Qt::SkipEmptyParts)) {
    const QString kelime = aramaNormal(parca);
    if (!kelime.isEmpty())
      kelimeler.append(sozluk.value(kelime, kelime));
  }
  return kelimeler;
}

bool kelimelerUyar(const QStringList &kelimeler, const QString &kodlar, const QString &ad) {
  auto icinde = [&](const QString &s) { return kodlar.contains(s) || ad.contains(s); };
  // When at least one word is long enough, every word must appear on its own in the codes or the
  // name. Otherwise the short words are run together: "ab" and "cd" are checked as "abcd".
  const bool uzunVar =
      std::any_of(kelimeler.begin(), kelimeler.end(), [](const QString &k) { return k.size() >= EnKisaIndeksMetni; });
  return uzunVar ? std::all_of(kelimeler.begin(), kelimeler.end(), icinde) : icinde(kelimeler.join(QString()));
}

QString stokDurumu(const QString &deger) {
  static const QHash<QString, QString> kodlar = {{QStringLiteral("S1"), QStringLiteral("1VAR")},
                                                 {QStringLiteral("S2"), QStringLiteral("2KRT")},
                                                 {QStringLiteral("S3"), QStringLiteral("3YOL")},
                                                 {QStringLiteral("S4"), QStringLiteral("4SU")},
                                                 {QStringLiteral("S5"), QStringLiteral("5YOK")},
                                                 {QStringLiteral("S6"), QStringLiteral("3ARA")}};
  const QString kisa = deger.trimmed();
  // The value is trimmed before the lookup, so " S6 " maps to "3ARA". An unknown code comes back
  // trimmed, and a blank stays blank.
  return kodlar.value(kisa, kisa);
}

QString etiket(const QString &onek, const QString &deger) {
  const QByteArray normal = aramaNormal(deger).toUtf8();
  if (normal.isEmpty())
    return QString();
  // FNV-1a over the folded value's UTF-8 bytes: no hash seeded per process or platform.
  std::uint32_t ozet = 2166136261u;
  for (const char c : normal)
    ozet = (ozet ^ std::uint8_t(c)) * 16777619u;
  static const char harfler[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // These are two base-36 digits of the hash, lowest first, so each tag is its prefix plus two
  // characters.
  return onek + QLatin1Char(harfler[ozet % 36]) + QLatin1Char(harfler[(ozet / 36) % 36]);
}

namespace {
// The tags of the given criteria, each one piece of the index.
QStringList kriterEtiketleri(const PlanKriterleri &k, const QString &durum) {
  // A main group's pattern is its code and a final "%"; the code's own tag stands for
  // every code that begins with it. Any other pattern cannot be a tag.
  QString anaGrup = k.anaGrup;
  // For example, "01%" becomes "01" and gives the tag "G01", while "0%1" keeps its "%" and counts
  // as a pattern with no tag.
  if (anaGrup.endsWith(u'%'))
    anaGrup.chop(1);
  const bool desen = anaGrup.contains(u'%') || anaGrup.contains(u'_');
  return {
      etiket(QStringLiteral("M"), k.marka),
      desen || anaGrup.isEmpty() ? QString() : u'G' + aramaNormal(anaGrup),
      etiket(QStringLiteral("S"), k.altGrup1),
      etiket(QStringLiteral("D"), durum),
      // The index tags a vehicle by its make, or by make and model; a model alone has no tag.
      k.aracModel.isEmpty()   ? etiket(QStringLiteral("A"), k.aracMarka)
      : k.aracMarka.isEmpty() ? QString()
                              : etiket(QStringLiteral("B"), k.aracMarka + u'|' + k.aracModel),
      k.kampanya ? QStringLiteral("KMP") : QString(),
      k.yeni ? QStringLiteral("YEN") : QString(),
  };
}
} // namespace

AramaPlani aramaPlani(const PlanKriterleri &kriterler, const AramaSozlugu &sozluk) {
  const QStringList kelimeler = aramaKelimeleri(kriterler.metin, sozluk);
  AramaPlani plan;
  plan.metin = kelimeler.join(QString());
  plan.durum = stokDurumu(kriterler.stokDurum);

  QStringList ifade;
  for (const QString &kelime : kelimeler) {
    if (kelime.size() >= EnKisaIndeksMetni)
      ifade.append(QStringLiteral("{kod ad}:\"%1\"").arg(kelime));
    else
      plan.kisa = true;
  }
  // When no word reached three characters, the words run together take their place. Words folded
  // to "ab" and "cd" ask for "abcd", and kisa is cleared because the joined text covers them. A
  // lone "ab" gives no text question.
  if (ifade.isEmpty()) {
    plan.kisa = false;
    if (plan.metin.size() >= EnKisaIndeksMetni)
      ifade.append(QStringLiteral("{kod ad}:\"%1\"").arg(plan.metin));
  }
  // Criteria tags are added only when the text put something in the question or there is no text
  // at all, so a short text leaves the whole question empty. Tags under three characters, such as
  // an empty one or "G1" from main group "1%", are dropped.
  if (plan.metin.isEmpty() || !ifade.isEmpty()) {
    for (const QString &e : kriterEtiketleri(kriterler, plan.durum))
      if (e.size() >= EnKisaIndeksMetni)
        ifade.append(QStringLiteral("etiket:\"%1\"").arg(e));
  }
  plan.ifade = ifade.join(QStringLiteral(" AND "));
  return plan;
}
