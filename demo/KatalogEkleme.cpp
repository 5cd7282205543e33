#include "KatalogEkleme.h"

#include "Connection.h"
#include "Hatalar.h"

#include <QSqlError>

KatalogEkleme::KatalogEkleme(Connection &db, const QString &tablo, const QStringList &kolonlar)
    : sorgu_(db.database()) {
  const QStringList yerler(kolonlar.size(), QStringLiteral("?"));
  const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(tablo, kolonlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", ")));
  if (!sorgu_.prepare(sql))
    throw VeritabaniHatasi(sorgu_.lastError().text());
}

void KatalogEkleme::ekle(const QVariantList &degerler) {
  // The catalogue's texts are never NULL: an empty text is stored as one.
  for (int i = 0; i < degerler.size(); ++i) {
    const QVariant &deger = degerler.at(i);
    const bool bosMetin = deger.typeId() == QMetaType::QString && deger.toString().isNull();
    sorgu_.bindValue(i, bosMetin ? QVariant(QStringLiteral("")) : deger);
  }
  if (!sorgu_.exec())
    throw VeritabaniHatasi(sorgu_.lastError().text());
}

qint64 KatalogEkleme::sonAnahtar() const { return sorgu_.lastInsertId().toLongLong(); }
