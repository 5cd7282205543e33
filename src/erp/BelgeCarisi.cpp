/*
 * Builds the customer block of a printed document from one tb_carisabit row looked up by code,
 * then lays it out as labelled fields for the title band. District and city are merged into one
 * text, and so are tax office and number.
 */
#include "erp/BelgeCarisi.h"

#include "db/Statement.h"

namespace {
// Joins with " / " only when both parts have text: "Kadıköy" and "İstanbul" give "Kadıköy /
// İstanbul", and when one part is empty the other is returned alone.
QString birlestir(const QString &sol, const QString &sag) {
  if (sol.isEmpty() || sag.isEmpty())
    return sol + sag;
  return sol + QStringLiteral(" / ") + sag;
}
} // namespace

BelgeCarisi BelgeCarisi::kartindan(Connection &db, const QString &cariKodu) {
  BelgeCarisi c;
  c.kod = cariKodu;
  const ResultSet kart = Statement(db, QStringList{QStringLiteral("SELECT cari_isim, adres1, ilce, il, vergi_dairesi, "
                                                                  "vergi_no FROM tb_carisabit"),
                                                   QStringLiteral("WHERE cari_kod = :cari")})
                             .text(QStringLiteral("cari"), cariKodu)
                             .open();
  if (kart.isEmpty())
    return c;
  const Row k = kart.first();
  c.isim = k.text(QStringLiteral("cari_isim"));
  c.adres = k.text(QStringLiteral("adres1"));
  c.ilceIl = birlestir(k.text(QStringLiteral("ilce")), k.text(QStringLiteral("il")));
  c.vergi = birlestir(k.text(QStringLiteral("vergi_dairesi")), k.text(QStringLiteral("vergi_no")));
  return c;
}

QList<RaporAlani> BelgeCarisi::alanlar() const {
  return {{QStringLiteral("Sayın :"), isim},
          {QStringLiteral("Adres :"), adres},
          {QString(), ilceIl},
          {QStringLiteral("Vergi Dairesi / No :"), vergi},
          {QStringLiteral("Cari Kod :"), kod}};
}
