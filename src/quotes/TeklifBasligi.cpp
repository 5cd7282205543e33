/*
 * Builds a quotation header from one result row; the note and customer columns are read only when
 * the row has them and are left empty otherwise.
 */
#include "quotes/TeklifBasligi.h"

#include "core/ResultSet.h"

namespace {
// Checking has first lets a row without the optional column yield an empty string.
QString varsa(const Row &satir, const QString &kolon) { return satir.has(kolon) ? satir.text(kolon) : QString(); }
} // namespace

TeklifBasligi TeklifBasligiOku(const Row &satir) {
  TeklifBasligi b;
  b.id = int(satir.integer(QStringLiteral("ID")));
  // Only the date part of TARIH is kept.
  b.tarih = satir.dateTime(QStringLiteral("TARIH")).date();
  b.durumu = satir.text(QStringLiteral("DURUMU"));
  // The brace order must match the TeklifToplamlari fields: brut, iskonto, araToplam, kdv,
  // genelToplam.
  b.kayitliToplamlar = {satir.real(QStringLiteral("BRUTTUTAR")), satir.real(QStringLiteral("ISKONTO")),
                        satir.real(QStringLiteral("ARATOPLAM")), satir.real(QStringLiteral("KDV")),
                        satir.real(QStringLiteral("GENELTOPLAM"))};
  b.notlar = varsa(satir, QStringLiteral("NOT"));
  b.cariIsim = varsa(satir, QStringLiteral("CARI_ISIM"));
  b.adres = varsa(satir, QStringLiteral("ADRES1"));
  b.ilce = varsa(satir, QStringLiteral("ILCE"));
  b.il = varsa(satir, QStringLiteral("IL"));
  return b;
}
