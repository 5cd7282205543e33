/*
 * Keeps the search-word dictionary in tb_robot, where each row pairs a correct word with a wrong
 * spelling, both stored after RobotKatla. Lookups by key or by word return at most the first
 * matching row, through ilk. Kaydet turns an unsaved entry for a word already present into an
 * update of that row, and after an insert reads the key back by the folded word. Sil asks for
 * confirmation before deleting.
 */
#include "maintenance/RobotKelimeleri.h"

#include "core/Dialogs.h"
#include "db/Connection.h"
#include "db/Statement.h"

#include <QLocale>

namespace {

RobotKaydi kayit(const Row &r) {
  return {r.integer(QStringLiteral("inckeyno")), r.text(QStringLiteral("d_kelime")),
          r.text(QStringLiteral("y_kelime"))};
}

// Only the first row counts; an empty result gives nothing.
std::optional<RobotKaydi> ilk(const ResultSet &sonuc) {
  return sonuc.isEmpty() ? std::nullopt : std::optional<RobotKaydi>(kayit(sonuc.first()));
}

} // namespace

QString RobotKatla(const QString &kelime) {
  // The boxes upper-case as Turkish does (i→İ, ı→I); the folding then makes plain letters.
  QString sonuc = QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(kelime);
  const std::pair<QChar, QChar> ciftler[] = {{u'İ', u'I'}, {u'Ğ', u'G'}, {u'Ş', u'S'}, {u'ı', u'I'},
                                             {u'Ç', u'C'}, {u'Ö', u'O'}, {u'Ü', u'U'}};
  for (const auto &[eski, yeni] : ciftler)
    sonuc.replace(eski, yeni);
  return sonuc;
}

ResultSet TRobotKelimeleri::Liste() const {
  return Statement(db_, QStringLiteral("select * from tb_robot order by d_kelime")).open();
}

std::optional<RobotKaydi> TRobotKelimeleri::Getir(qint64 inckeyno) const {
  return ilk(Statement(db_, QStringLiteral("select * from tb_robot where inckeyno=:inckeyno"))
                 .integer(QStringLiteral("inckeyno"), inckeyno)
                 .open());
}

std::optional<RobotKaydi> TRobotKelimeleri::KelimeyleBul(const QString &dogru) const {
  // Words are stored folded: a word typed with Turkish letters finds its entry too.
  return ilk(Statement(db_, QStringLiteral("select * from tb_robot where d_kelime=:d_kelime"))
                 .text(QStringLiteral("d_kelime"), RobotKatla(dogru))
                 .open());
}

std::optional<qint64> TRobotKelimeleri::Kaydet(const RobotKaydi &k) {
  // Trimming comes before folding, so " şişe " and "şişe" fold to the same stored word.
  const QString dogru = RobotKatla(k.dogru.trimmed());
  const QString yanlis = RobotKatla(k.yanlis.trimmed());
  if (dogru.isEmpty() || yanlis.isEmpty())
    return std::nullopt;
  // A new entry for a word that is already there changes that entry: one word, one entry.
  qint64 anahtar = k.inckeyno;
  // Only an entry without a key looks for an existing word; an entry with a key is updated by that
  // key.
  if (anahtar == 0)
    if (const std::optional<RobotKaydi> var = KelimeyleBul(dogru))
      anahtar = var->inckeyno;
  if (anahtar != 0) {
    Statement(db_, QStringLiteral("UPDATE tb_robot SET d_kelime = :d, y_kelime = :y WHERE inckeyno = :inckeyno"))
        .text(QStringLiteral("d"), dogru)
        .text(QStringLiteral("y"), yanlis)
        .integer(QStringLiteral("inckeyno"), anahtar)
        .execute();
    return anahtar;
  }
  Statement(db_, QStringLiteral("INSERT INTO tb_robot (d_kelime, y_kelime) VALUES (:d, :y)"))
      .text(QStringLiteral("d"), dogru)
      .text(QStringLiteral("y"), yanlis)
      .execute();
  // The insert gives back no key, so the row is read again by its folded word.
  const std::optional<RobotKaydi> yeni = KelimeyleBul(dogru);
  return yeni ? std::optional<qint64>(yeni->inckeyno) : std::nullopt;
}

bool TRobotKelimeleri::Sil(qint64 inckeyno) {
  // A declined confirmation returns false and deletes nothing.
  if (!dialogs_.OnayAl(QStringLiteral("Kayıt Silinecek eminmisiniz")))
    return false;
  Statement(db_, QStringLiteral("DELETE FROM tb_robot WHERE inckeyno = :inckeyno"))
      .integer(QStringLiteral("inckeyno"), inckeyno)
      .execute();
  return true;
}
