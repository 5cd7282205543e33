/*
 * Builds the Rapor of one printed quotation. rapor reads the header and its customer first, so a
 * missing quotation throws before anything else is read. It then fills the letterhead, customer,
 * number and date, adds one row and one picture per line from yaziciSatirlari, and ends with the
 * five totals chosen by toplamlar.
 */
#include "quotes/TeklifYazdirma.h"

#include "core/Bicim.h"
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "quotes/TeklifIslemleri.h"
#include "rules/Para.h"

#include <QBuffer>

#include <utility>

namespace {
// Both joins are outer, so a line whose part is outside the catalogue view or has no document
// still prints, with empty name, brand or picture; no ID is selected, so TeklifSatirlariOku leaves
// id, kayitId and netFiyat empty.
QVector<TeklifSatiri> yaziciSatirlari(Connection &db, int teklifId) {
  // A part with several picture documents prints once, with its first picture.
  return TeklifSatirlariOku(
      Statement(db, QStringList{QStringLiteral("SELECT BILGI,TB_TEKLIFDETAY.STOK_KODU,STOK_ADI,MARKA,MIKTAR,FIYAT,"
                                               "ISKONTO,dbo.af_SatirTutari(MIKTAR,FIYAT,ISKONTO,0,0,0,0,0,0,0,0) AS "
                                               "NETTUTAR    FROM "
                                               "TB_TEKLIFDETAY LEFT OUTER JOIN VW_LISTE"),
                                QStringLiteral("ON (TB_TEKLIFDETAY.STOK_KODU = VW_LISTE.STOK_KODU) LEFT OUTER JOIN "
                                               "TBLEVRAK"),
                                QStringLiteral("ON (TBLEVRAK.INCKEYNO = (SELECT MIN(E.INCKEYNO) FROM TBLEVRAK E WHERE "
                                               "E.KOD = TB_TEKLIFDETAY.STOK_KODU))"),
                                QStringLiteral("WHERE TEKLIFID=:TEKLIFID ORDER BY TB_TEKLIFDETAY.ID")})
          .integer(QStringLiteral("TEKLIFID"), teklifId)
          .open());
}

// The unit price with the decimals it needs for price × quantity to give the gross amount.
QString birimFiyati(const TeklifSatiri &s) {
  // The gross is taken from the line without its discount and with a 0 tax rate, so the discount
  // column has no say in the price's decimals.
  return Bicim::fiyat(s.fiyat, birimFiyatBasamagi(Ondalik::dbden(s.fiyat), s.miktar,
                                                  satirTutari({s.miktar, s.fiyat, {}, 0}).brut));
}

// The letterhead's logo is read from a file beside the settings; the report takes the
// bytes of a picture, as it does for the pictures stored in the database.
QByteArray pngBaytlari(const QImage &resim) {
  QByteArray baytlar;
  // A null logo gives an empty array and nothing is encoded.
  if (resim.isNull())
    return baytlar;
  QBuffer tampon(&baytlar);
  tampon.open(QIODevice::WriteOnly);
  resim.save(&tampon, "PNG");
  return baytlar;
}

// The header with the customer it is made out to.
TeklifBasligi baslikSatiri(Connection &db, int teklifId) {
  // No status filter, so open and saved quotations both print; the outer join keeps a quotation
  // whose customer row is gone, with empty name and address.
  const ResultSet baslik =
      Statement(db, QStringList{QStringLiteral("SELECT T.ID,T.TARIH,T.DURUMU,T.BRUTTUTAR,T.ISKONTO,T.ARATOPLAM,T.KDV,"
                                               "T.GENELTOPLAM,C.CARI_ISIM,C.ADRES1,C.ILCE,C.IL"),
                                QStringLiteral("FROM TB_TEKLIF T LEFT OUTER JOIN TB_CARISABIT C ON C.CARI_KOD = "
                                               "T.CARI_KODU"),
                                QStringLiteral("WHERE T.ID = :ID")})
          .integer(QStringLiteral("ID"), teklifId)
          .open();
  if (baslik.isEmpty())
    throw ProgramHatasi(QStringLiteral("%1 numaralı teklif bulunamadı.").arg(teklifId));
  return TeklifBasligiOku(baslik.first());
}

// A saved quotation prints the totals it was saved with, whatever became of its parts'
// prices since.
TeklifToplamlari toplamlar(Connection &db, const TeklifBasligi &baslik) {
  // Only status K uses the stored totals; 'A' or any other status sums the lines as they are now.
  if (baslik.durumu != QLatin1String("K"))
    return TTeklifIslemleri::SatirToplamlari(db, baslik.id);
  return baslik.kayitliToplamlar;
}
} // namespace

Rapor TeklifYazdirma::rapor(Connection &db, int teklifId, const TeklifAntetli &antet) {
  const TeklifBasligi b = baslikSatiri(db, teklifId);
  Rapor r;
  r.logo = pngBaytlari(antet.logo);
  r.antet = antet.iletisim;
  r.baslik = QStringLiteral("FİYAT TEKLİFİ");
  r.solAlanlar = {
      {QStringLiteral("SAYIN:"), b.cariIsim},
      {QString(), b.adres + QStringLiteral("   ") + b.ilce + QStringLiteral(" / ") + b.il},
  };
  r.sagAlanlar = {
      {QStringLiteral("TEKLİF NO"), QString::number(teklifId)},
      {QStringLiteral("TEKLİF TARİHİ"), b.tarih.toString(QStringLiteral("dd.MM.yyyy"))},
  };
  r.kolonlar = {{QStringLiteral("ÜRÜN RESMİ"), 3},         {QStringLiteral("STOK KODU"), 3},
                {QStringLiteral("STOK İSMİ"), 6},          {QStringLiteral("MİKTAR"), 2, true},
                {QStringLiteral("BİRİM FİYATI"), 3, true}, {QStringLiteral("İSKONTO"), 2, true},
                {QStringLiteral("TOPLAM"), 3, true}};
  // Column 0 is the picture column; its cell text stays empty and the picture comes from resimler.
  r.resimKolonu = 0;
  for (const TeklifSatiri &s : yaziciSatirlari(db, teklifId)) {
    // resimler and satirlar grow together, so entry i of each belongs to the same line; a line
    // without a picture adds an empty array and keeps them aligned.
    r.resimler.append(s.resim);
    r.satirlar.append({QString(), s.stokKodu, s.stokAdi, Bicim::miktar(s.miktar), birimFiyati(s),
                       Bicim::tutar(s.iskonto), Bicim::tutar(s.netTutar) + QStringLiteral(" TL")});
  }
  const TeklifToplamlari t = toplamlar(db, b);
  // The labels are UTF-8 literals, turned into QString with fromUtf8 so the Turkish letters come
  // through.
  for (const auto &[etiket, deger] :
       {std::pair{"TOPLAM", t.brut}, std::pair{"İSKONTO TUTARI", t.iskonto}, std::pair{"ARA TOPLAM", t.araToplam},
        std::pair{"KDV", t.kdv}, std::pair{"GENEL TOPLAM", t.genelToplam}})
    r.toplamlar.append({QString::fromUtf8(etiket), Bicim::tutar(deger)});
  return r;
}
