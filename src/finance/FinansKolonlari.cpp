/*
 * Builds the column lists of the finance grids: each function returns a fresh vector of
 * ListeKolonu, one per database field, with a Turkish header, a cell format and a width. The field
 * names must match the columns the matching FinansListeleri procedure returns, and other windows
 * look columns up by these names.
 */
#include "finance/FinansKolonlari.h"

namespace {
using B = HucreBicimi;
// Passes the field name as both of the first two members and decodes the header as UTF-8, since
// headers hold Turkish letters that the Latin-1 field names never do.
ListeKolonu k(const char *alan, const char *baslik, HucreBicimi bicim, int genislik) {
  return ListeKolonu{QLatin1String(alan), QLatin1String(alan), QString::fromUtf8(baslik), bicim, genislik};
}
} // namespace

QVector<ListeKolonu> FinansKolonlari::cekSenet() {
  return {k("EVRAK_TIPI", "Evrak Tipi", B::Metin, 80), k("EVRAKNO", "Evrak No", B::Metin, 110),
          k("VADETARIH", "Vade Tarihi", B::Tarih, 80), k("ASIL_BORCLU", "Asıl Borçlu", B::Metin, 180),
          k("TUTAR", "Tutar", B::Tutar, 100),          k("EVRAK_BILGI", "Bankası / Düzenlendiği Yer", B::Metin, 180),
          k("SERINO", "Seri No", B::Metin, 90)};
}

QVector<ListeKolonu> FinansKolonlari::bankaMakbuz() {
  return {k("ISLEMTARIHI", "İşlem Tarihi", B::TarihSaat, 120), k("BANKAADI", "Banka Adı", B::Metin, 140),
          k("TAKSITSAYISI", "Taksit Sayısı", B::Tam, 70),      k("KARTUZERINDEKIISIM", "Kart Sahibi", B::Metin, 160),
          k("ONAYKODU", "Provizyon No", B::Metin, 90),         k("ISLEMNO", "İşlem No", B::Metin, 120),
          k("KOMISYONLUTUTAR", "Tutar", B::Tutar, 100)};
}

QVector<ListeKolonu> FinansKolonlari::babs() {
  return {k("CARI_KODU", "Cari Kodu", B::Metin, 90),
          k("CARI_ISIM", "Cari İsim", B::Metin, 200),
          k("vergi_dairesi", "Veri Dairesi", B::Metin, 120),
          k("vergi_no", "Vergi No", B::Metin, 100),
          k("AY", "Ay", B::Metin, 70),
          k("BELGE_ADEDI", "Belge Adedi", B::Tam, 70),
          k("TIP", "Tip", B::Metin, 40),
          k("NETTOPLAM", "Toplam", B::Tutar, 110)};
}

QVector<ListeKolonu> FinansKolonlari::bankaBilgileri() {
  return {k("banka_adi", "Banka Adı", B::Metin, 150), k("subesi", "Şubesi", B::Metin, 140),
          k("hesap_no", "Hesap No", B::Metin, 110), k("iban_no", "IBAN No", B::Metin, 240),
          k("aciklama", "Açıklama", B::Metin, 200)};
}

// TfrmBolgeYaslandirma looks up BAKIYE and S1 to S6 by name and reuses their headers as its total
// captions and chart bars, so renaming or dropping one of these fields breaks that window.
QVector<ListeKolonu> FinansKolonlari::bolgeYaslandirma() {
  return {k("KOD_ACIKLAMA", "Bölge", B::Metin, 110),
          k("PLASIYER_KODU", "Plasiyer Kodu", B::Metin, 80),
          k("IL", "İl", B::Metin, 90),
          k("ILCE", "İlçe", B::Metin, 90),
          k("CARI_KOD", "Cari Kod", B::Metin, 90),
          k("CARI_ISIM", "Cari İsim", B::Metin, 200),
          k("VADE", "Vade", B::Tam, 50),
          k("BAKIYE", "Bakiye", B::Tutar, 100),
          k("S1", "[-60..0]", B::Tutar, 90),
          k("S2", "[1..15]", B::Tutar, 90),
          k("S3", "[16..30]", B::Tutar, 90),
          k("S4", "[31..45]", B::Tutar, 90),
          k("S5", "[46..90]", B::Tutar, 90),
          k("S6", "[91..360]", B::Tutar, 90)};
}
