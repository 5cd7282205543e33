/*
 * Reads an order's header and lines from tb_siparis and tb_siparisdetay and turns the rows into
 * SiparisBasligi and SiparisSatiri values. baslik runs one select joined to the customer card and
 * passes its first row to baslikOku. satirListesi returns the raw line result set so a grid can
 * show it, and satirlar maps each row through satirOku. tutarSatiri and genelIskontolar pull the
 * money rule's inputs out of a row. bekliyorsaAl takes hold of the header row with an update that
 * changes no value.
 */
#include "erp/SiparisSorgulari.h"

#include "db/Statement.h"

namespace SiparisSorgulari {

namespace {

// Reads columns by the names and aliases the select in baslik produces, so a renamed column or
// alias there must be renamed here too.
SiparisBasligi baslikOku(const Row &b) {
  SiparisBasligi s;
  s.siparisNo = b.integer(QStringLiteral("siparis_no"));
  s.cariKodu = b.text(QStringLiteral("cari_kodu"));
  s.cariIsim = b.text(QStringLiteral("cari_isim"));
  s.tarih = b.dateTime(QStringLiteral("tarih"));
  // Only an exact "E" counts as true; "e", an empty value or anything else gives false.
  s.plasiyermi = b.text(QStringLiteral("plasiyermi")) == QLatin1String("E");
  s.plasiyerKodu = b.text(QStringLiteral("plasiyer_kodu"));
  s.kartPlasiyerKodu = b.text(QStringLiteral("kart_plasiyer_kodu"));
  s.kayitCariKodu = b.text(QStringLiteral("kayit_carikodu"));
  // Only an exact "H" marks the order as waiting for accounting; any other value gives false.
  s.muhasebeOnayBekliyor = b.text(QStringLiteral("muhasebe_onay")) == QLatin1String("H");
  // ISKOSUL is the bit the select computes: 1 when the card's KOSUL_KODU is neither null nor
  // empty.
  s.kosullu = b.boolean(QStringLiteral("ISKOSUL"));
  s.siparisNot = b.text(QStringLiteral("siparis_not"));
  s.sevkTipi = b.text(QStringLiteral("SEVKTIPI"));
  s.sevkFirma = b.text(QStringLiteral("SEVKFIRMA"));
  s.odemeSekli = b.text(QStringLiteral("ODEMESEKLI"));
  s.ekSiparisNo = b.text(QStringLiteral("EKSIPNO"));
  s.aliciIsim = b.text(QStringLiteral("CARIISIM"));
  s.aliciAdres = b.text(QStringLiteral("ADRES"));
  s.aliciIlceIl = b.text(QStringLiteral("ILCEIL"));
  s.aliciVergi = b.text(QStringLiteral("VERGIDANO"));
  s.brutToplam = b.real(QStringLiteral("brut_toplam"));
  s.iskonto = b.real(QStringLiteral("iskonto"));
  s.satirIskonto = b.real(QStringLiteral("satir_isk"));
  s.araToplam = b.real(QStringLiteral("aratoplam"));
  s.kdv = b.real(QStringLiteral("kdv"));
  s.genelToplam = b.real(QStringLiteral("genel_toplam"));
  // i runs 0 to 2 while the column suffix runs 1 to 3, giving genel_isk1t, genel_isk2t and
  // genel_isk3t.
  for (int i = 0; i < 3; ++i)
    s.genelIskontoTutarlari[size_t(i)] = b.real(QStringLiteral("genel_isk%1t").arg(i + 1));
  s.genelIskontolar = genelIskontolar(b);
  return s;
}

} // namespace

// The select derives two totals. satir_isk is the whole discount less the three general amounts,
// and aratoplam is the gross total less the whole discount. For example, gross 1000, iskonto 150
// and general amounts 50, 30 and 20 give satir_isk 50 and aratoplam 850.
std::optional<SiparisBasligi> baslik(Connection &db, qint64 siparisNo) {
  const ResultSet sonuc =
      Statement(
          db,
          QStringList{
              QStringLiteral("select CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS "
                             "BIT) AS ISKOSUL,siparis_no,cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,"
                             "muhasebe_onay,tb_siparis.kosul_kodu,"),
              QStringLiteral("  tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis."
                             "iskonto,ODEMESEKLI,EKSIPNO,CARIISIM,ADRES,ILCEIL,VERGIDANO,"),
              QStringLiteral("  (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,(brut_toplam-"
                             "tb_siparis.iskonto) as aratoplam,"),
              QStringLiteral("  kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o"),
              QStringLiteral("  ,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where "
                             "siparis_no=:siparis_no"),
              QStringLiteral("  and tb_siparis.cari_kodu=tb_carisabit.cari_kod")})
          .integer(QStringLiteral("siparis_no"), siparisNo)
          .open();
  // Only the first row is used; any further rows the join yields are ignored.
  if (sonuc.isEmpty())
    return std::nullopt;
  return baslikOku(sonuc.first());
}

// The inner join to vw_liste on stok_kodu leaves out any line whose stock code is not in the view.
// nettoplam passes zeros for the three general discount places.
ResultSet satirListesi(Connection &db, qint64 siparisNo) {
  return Statement(
             db,
             QStringList{QStringLiteral(
                             "select  inckeyno,br1_payda,marka,siparis_no,tb_siparisdetay.stok_kodu,miktar,netfiyat,"
                             "brutfiyat,tb_siparisdetay.kdv_orani,isk1,isk2,isk3,isk4,isk5,isk6,stok_bakiye,genel_isk1,"
                             "genel_isk2,genel_isk3,sp_not,"),
                         // The line's amount after its own discounts, by the money rule; the
                         // general discounts come off in the totals.
                         QStringLiteral("   cari_kodu,stok_adi,dbo.af_SatirTutari(miktar,brutfiyat,isk1,isk2,isk3,isk4,"
                                        "isk5,isk6,0,0,0) as nettoplam,kosul_kodu,ACILSEVK from "
                                        "tb_siparisdetay,vw_liste where siparis_no=:siparis_no "),
                         QStringLiteral("   and tb_siparisdetay.stok_kodu=vw_liste.stok_kodu order by inckeyno")})
      .integer(QStringLiteral("siparis_no"), siparisNo)
      .open();
}

// The money fields go through tutarSatiri on the same row, so the line select must keep miktar,
// brutfiyat, isk1 to isk6 and kdv_orani.
SiparisSatiri satirOku(const Row &s) {
  return {.incKeyNo = s.integer(QStringLiteral("inckeyno")),
          .stokKodu = s.text(QStringLiteral("stok_kodu")),
          .stokAdi = s.text(QStringLiteral("stok_adi")),
          .koliAdedi = s.real(QStringLiteral("br1_payda")),
          .stokBakiye = s.real(QStringLiteral("stok_bakiye")),
          .tutar = tutarSatiri(s),
          .netToplam = s.real(QStringLiteral("nettoplam")),
          .satirNotu = s.text(QStringLiteral("sp_not")),
          .acilSevk = s.boolean(QStringLiteral("ACILSEVK"))};
}

QVector<SiparisSatiri> satirlariOku(const ResultSet &liste) { return hepsiniOku(liste, satirOku); }

QVector<SiparisSatiri> satirlar(Connection &db, qint64 siparisNo) { return satirlariOku(satirListesi(db, siparisNo)); }

// The discount array is left empty in the initializer and then filled from isk1 to isk6.
TutarSatiri tutarSatiri(const Row &satir) {
  TutarSatiri t{satir.real(QStringLiteral("miktar")),
                satir.real(QStringLiteral("brutfiyat")),
                {},
                satir.real(QStringLiteral("kdv_orani"))};
  for (int i = 0; i < 6; ++i)
    t.iskonto[size_t(i)] = satir.real(QStringLiteral("isk%1").arg(i + 1));
  return t;
}

// These are the rates (the "o" columns); baslikOku reads the amounts from the "t" columns
// separately.
GenelIskontolar genelIskontolar(const Row &baslik) {
  return {baslik.real(QStringLiteral("genel_isk1o")), baslik.real(QStringLiteral("genel_isk2o")),
          baslik.real(QStringLiteral("genel_isk3o"))};
}

// The WHERE clause matches only while onaylanmis is 'H'. The result is false when the order does
// not exist or has any other state, and true when the affected count is above zero.
bool bekliyorsaAl(Connection &db, qint64 siparisNo) {
  return Statement(db, QStringLiteral("UPDATE tb_siparis SET onaylanmis = onaylanmis WHERE siparis_no = :siparis_no "
                                      "AND onaylanmis = 'H'"))
             .integer(QStringLiteral("siparis_no"), siparisNo)
             .execute() > 0;
}

} // namespace SiparisSorgulari
