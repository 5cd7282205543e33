/*
 * Fills the criteria panel's lists from the database. IlkSutun turns the first column of any
 * result into texts, and the supplier, vehicle-make and model lists are built on it. The category
 * lists are returned as result sets for their code and name.
 */
#include "catalogue/KriterListeleri.h"

#include "db/Statement.h"
#include "session/TProgramUser.h"

namespace {

QStringList IlkSutun(const ResultSet &sonuc) {
  QStringList liste;
  // A result with no columns gives an empty list rather than reading a column that is not there.
  if (sonuc.columns().isEmpty())
    return liste;
  const QString sutun = sonuc.columns().first();
  for (int i = 0; i < sonuc.size(); ++i)
    liste.append(sonuc.row(i).text(sutun));
  return liste;
}

ResultSet Markalar(Connection &db) {
  return Statement(db, QStringLiteral(
                           "SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'')<>'' GROUP BY MARKA order by MARKA"))
      .open();
}

} // namespace

QStringList KriterListeleri::TumTedarikciler(Connection &db) { return IlkSutun(Markalar(db)); }

QStringList KriterListeleri::Tedarikciler(Connection &db, const TProgramUser &kullanici) {
  const ResultSet markalar = Markalar(db);
  // The leading null entry is the box's no-choice. When the catalogue has no brands, only it
  // remains, for salesmen and customers alike.
  QStringList liste{QString()};
  if (markalar.isEmpty())
    return liste;
  // A customer gets the fixed KVB entry whatever brands the query returned.
  if (kullanici.plasiyer())
    liste += IlkSutun(markalar);
  else
    liste.append(QStringLiteral("KVB"));
  return liste;
}

QStringList KriterListeleri::AracMarkalari(Connection &db) {
  return QStringList{QString()} + IlkSutun(Statement(db, QStringLiteral("EXEC ap_AracMarka")).open());
}

QStringList KriterListeleri::AracModelleri(Connection &db, const QString &marka) {
  // An empty make returns before any query is run.
  if (marka.isEmpty())
    return {};
  return IlkSutun(
      Statement(db, QStringLiteral("EXEC ap_AracModel :MARKA")).text(QStringLiteral("MARKA"), marka).open());
}

ResultSet KriterListeleri::AnaKategoriler(Connection &db) {
  return Statement(db, QStringLiteral("EXEC ap_AnaKategori")).open();
}

// The code is sent with a % appended, for example "A1" goes as "A1%".
ResultSet KriterListeleri::AltKategoriler(Connection &db, const QString &anaGrupKodu) {
  return Statement(db, QStringLiteral("EXEC ap_AltKategori :KOD"))
      .text(QStringLiteral("KOD"), anaGrupKodu + QLatin1Char('%'))
      .open();
}
