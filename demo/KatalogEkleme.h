#pragma once

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <memory>

class Connection;

// One INSERT for many rows: the catalogue's hundreds of thousands of rows would spend most
// of their time being prepared again by the statement helper, and on the server engine in
// one round trip each. Rows are gathered and written many at a time; a table whose new
// keys are needed writes each row at once and reads its key back.
class KatalogEkleme {
public:
  // anahtar: the key column to read back after each row; empty: rows are gathered.
  KatalogEkleme(Connection &db, QString tablo, QStringList kolonlar, QString anahtar = {});
  ~KatalogEkleme();
  KatalogEkleme(const KatalogEkleme &) = delete;
  KatalogEkleme &operator=(const KatalogEkleme &) = delete;

  // Values in the order of the columns, a null text as an empty one; throws
  // VeritabaniHatasi with the engine's message.
  void ekle(const QVariantList &degerler);
  // The key of the last row; only with a key column.
  qint64 sonAnahtar() const { return sonAnahtar_; }
  // Writes the rows still gathered. Must be called once the last row is given: rows
  // left over when the object goes are lost.
  void bitir();

private:
  QSqlQuery hazirla(int satir) const;
  void yaz(QSqlQuery &sorgu, int satir);

  Connection &db_;
  QString tablo_;
  QStringList kolonlar_;
  QString anahtar_;
  QVariantList bekleyen_;
  std::unique_ptr<QSqlQuery> tamParti_;
  qint64 sonAnahtar_ = 0;
};
