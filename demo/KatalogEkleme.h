#pragma once

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

class Connection;

// One INSERT prepared once and run for many rows: the catalogue's hundreds of thousands of
// rows would spend most of their time being prepared again by the statement helper.
class KatalogEkleme {
public:
  KatalogEkleme(Connection &db, const QString &tablo, const QStringList &kolonlar);
  // Values in the order of the columns, a null text as an empty one; throws
  // VeritabaniHatasi with the engine's message.
  void ekle(const QVariantList &degerler);
  // The key the engine gave the last row.
  qint64 sonAnahtar() const;

private:
  QSqlQuery sorgu_;
};
