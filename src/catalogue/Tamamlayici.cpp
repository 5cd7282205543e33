/*
 * Reads a part's complementary groups and a group's member stock codes through statements with
 * bound parameters, and turns a list of codes into the parenthesised, quoted criterion text that
 * the search takes.
 */
#include "catalogue/Tamamlayici.h"

#include "db/Statement.h"
#include "ui/HarfCevir.h"

ResultSet Tamamlayici::Gruplar(Connection &db, const QString &stokKodu) {
  return Statement(db, QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu"))
      .text(QStringLiteral("stok_kodu"), stokKodu)
      .open();
}

QStringList Tamamlayici::Uyeler(Connection &db, qint64 tamamlayiciId) {
  const ResultSet sonuc =
      Statement(db, QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id"))
          .integer(QStringLiteral("id"), tamamlayiciId)
          .open();
  QStringList kodlar;
  for (int i = 0; i < sonuc.size(); ++i)
    kodlar.append(sonuc.row(i).text(QStringLiteral("stok_kodu")));
  return kodlar;
}

// The letter mapping runs before the quotes are doubled, so a quote the mapping yields is doubled
// too. Example: if the mapping leaves them as they are, A and O'B give " ('A','O''B')". An empty
// list gives " ()".
QString Tamamlayici::KodListesi(const QStringList &stokKodlari) {
  QStringList tirnakli;
  for (const QString &kod : stokKodlari)
    tirnakli.append(QLatin1Char('\'') + TrHarfCevir(kod).replace(QLatin1Char('\''), QStringLiteral("''")) +
                    QLatin1Char('\''));
  return QStringLiteral(" (") + tirnakli.join(QLatin1Char(',')) + QLatin1Char(')');
}
