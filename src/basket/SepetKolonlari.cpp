/*
 * Holds the fixed column layouts of the basket grid and the three watch-list grids. Each layout is
 * built once in a function-local static and returned by reference, so it stays valid for the whole
 * run. A column pairs a grid column name with the result field it shows, a caption, a cell format
 * and a width. Stock status columns also take a painter or a text function. SepetIskontoKolonlari
 * lists the basket's six discount columns by grid name, in the layout's order.
 */
#include "basket/SepetKolonlari.h"
#include "catalogue/StokDurumu.h"

#include <QStringList>

// The basket grid's columns, with the field names the ap_Sepet result carries.
const QVector<ListeKolonu> &SepetKolonlari() {
  using B = HucreBicimi;
  // The six discount columns have an empty caption here. The pocket discount cep_isk is a separate
  // seventh column, after ORAN6.
  static const QVector<ListeKolonu> kolonlar{
      {QStringLiteral("grdv_spt_onay"), QStringLiteral("sp_onay"), QStringLiteral("Onay"), B::Onay, 40},
      {QStringLiteral("grdv_Spt_StokKodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), B::Metin, 110},
      {QStringLiteral("Grdv_Spt_StokAdi"), QStringLiteral("STOK_ADI"), QStringLiteral("Ürün Adı"), B::Metin, 200},
      {QStringLiteral("grdv_spt_not"), QStringLiteral("sp_not"), QStringLiteral("Not"), B::Metin, 120},
      {QStringLiteral("grdv_spt_kullanici"), QStringLiteral("sepet_kayit"), QStringLiteral("Sepete atan"), B::Metin,
       90},
      {QStringLiteral("grdv_spt_ureticikodu"), QStringLiteral("uretici_kodu"), QStringLiteral("ORJİNAL KODU"), B::Metin,
       110},
      {QStringLiteral("grdv_spt_tarih"), QStringLiteral("kayit_zamani"), QStringLiteral("Tarih Saat"), B::Tarih, 80},
      {QStringLiteral("Grdv_Spt_Marka"), QStringLiteral("marka"), QStringLiteral("Tedarikçi"), B::Metin, 90},
      {QStringLiteral("Grdv_Spt_Miktar"), QStringLiteral("miktar"), QStringLiteral("Miktar"), B::Sayi, 55},
      {QStringLiteral("grdv_Spt_stokdurum"), QStringLiteral("stok_durum"), QStringLiteral("Stok Durumu"), B::Simge, 55,
       StokDurumHucresi},
      {QStringLiteral("grdv_Spt_birim"), QStringLiteral("olcu_br1"), QStringLiteral("Birim"), B::Metin, 45},
      {QStringLiteral("Grdv_Spt_ListeFiyati"), QStringLiteral("Liste_fiat"), QStringLiteral("Liste Fiyatı"), B::Tutar,
       80},
      {QStringLiteral("grdv_Spt_isk1"), QStringLiteral("ORAN1"), QString(), B::Tutar, 50},
      {QStringLiteral("grdv_spt_isk2"), QStringLiteral("ORAN2"), QString(), B::Tutar, 50},
      {QStringLiteral("grdv_spt_isk3"), QStringLiteral("ORAN3"), QString(), B::Tutar, 50},
      {QStringLiteral("grdv_spt_isk4"), QStringLiteral("ORAN4"), QString(), B::Tutar, 50},
      {QStringLiteral("grdv_spt_isk5"), QStringLiteral("ORAN5"), QString(), B::Tutar, 50},
      {QStringLiteral("grdv_spt_KmpIsk"), QStringLiteral("ORAN6"), QString(), B::Tutar, 50},
      {QStringLiteral("grdv_spt_CepIsk"), QStringLiteral("cep_isk"), QStringLiteral("CEP %"), B::Tutar, 50},
      {QStringLiteral("Grdv_Spt_NetFiyat"), QStringLiteral("NETMALIYET"), QStringLiteral("Net Fiyat"), B::NetFiyat, 80},
      {QStringLiteral("grdv_Spt_KDVNetFiyat"), QStringLiteral("KDVNETMALIYET"), QStringLiteral("KDV'li Net Fiyat"),
       B::NetFiyat, 90},
      {QStringLiteral("Grdv_Spt_NetToplam"), QStringLiteral("NETTOPLAM"), QStringLiteral("Net Toplam"), B::Tutar, 90},
      {QStringLiteral("Grdv_Spt_KDVNetToplam"), QStringLiteral("KDVLINETTOPLAM"), QStringLiteral("KDV'li Net Toplam"),
       B::Tutar, 100},
  };
  return kolonlar;
}

// The names match ORAN1 to ORAN6 in SepetKolonlari, letter case included (grdv_Spt_isk1 beside
// grdv_spt_isk2). The sixth is grdv_spt_KmpIsk, so a name written by pattern as isk6 would miss
// it.
const QStringList &SepetIskontoKolonlari() {
  static const QStringList adlar{QStringLiteral("grdv_Spt_isk1"), QStringLiteral("grdv_spt_isk2"),
                                 QStringLiteral("grdv_spt_isk3"), QStringLiteral("grdv_spt_isk4"),
                                 QStringLiteral("grdv_spt_isk5"), QStringLiteral("grdv_spt_KmpIsk")};
  return adlar;
}

// The incoming watch-list items: stock status is shown as text through StokDurumAdi with no
// painter, quantity uses the Tutar format, and an Onay tick column comes last.
const QVector<ListeKolonu> &TakipGelenKolonlari() {
  using B = HucreBicimi;
  static const QVector<ListeKolonu> kolonlar{
      {QStringLiteral("stok_kodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), B::Metin, 110},
      {QStringLiteral("stok_Adi"), QStringLiteral("stok_Adi"), QStringLiteral("Stok Adı"), B::Metin, 220},
      {QStringLiteral("miktar"), QStringLiteral("miktar"), QStringLiteral("Miktar"), B::Tutar, 70},
      {QStringLiteral("stok_durum"), QStringLiteral("stok_durum"), QStringLiteral("Stok Durumu"), B::Metin, 80, nullptr,
       StokDurumAdi},
      {QStringLiteral("onay"), QStringLiteral("onay"), QStringLiteral("Onay"), B::Onay, 45},
  };
  return kolonlar;
}

// A customer's watch list: the same first fields, but with a painted stock status and no Onay
// column.
const QVector<ListeKolonu> &MusteriTakipKolonlari() {
  using B = HucreBicimi;
  static const QVector<ListeKolonu> kolonlar{
      {QStringLiteral("stok_kodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), B::Metin, 110},
      {QStringLiteral("stok_Adi"), QStringLiteral("stok_Adi"), QStringLiteral("Stok Adı"), B::Metin, 240},
      {QStringLiteral("miktar"), QStringLiteral("miktar"), QStringLiteral("Miktar"), B::Tutar, 70},
      {QStringLiteral("stok_durum"), QStringLiteral("stok_durum"), QStringLiteral("Stok Durumu"), B::Simge, 70,
       StokDurumHucresi},
  };
  return kolonlar;
}

// The watch list across all customers: customer code and name come first, plus record time, brand,
// stock balance and list price. Here quantity and balance use the whole-number Tam format, not
// Tutar.
const QVector<ListeKolonu> &TumTakipKolonlari() {
  using B = HucreBicimi;
  // Column names equal field names throughout, and stok_adi is lower case here while the other two
  // lists use stok_Adi.
  static const QVector<ListeKolonu> kolonlar{
      {QStringLiteral("cari_kod"), QStringLiteral("cari_kod"), QStringLiteral("Cari Kod"), B::Metin, 80},
      {QStringLiteral("cari_isim"), QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), B::Metin, 200},
      {QStringLiteral("stok_kodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), B::Metin, 110},
      {QStringLiteral("stok_adi"), QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), B::Metin, 200},
      {QStringLiteral("KAYIT_ZAMANI"), QStringLiteral("KAYIT_ZAMANI"), QStringLiteral("Kayıt Zamanı"), B::TarihSaat,
       110},
      {QStringLiteral("marka"), QStringLiteral("marka"), QStringLiteral("Marka"), B::Metin, 90},
      {QStringLiteral("STOK_BAKIYE"), QStringLiteral("STOK_BAKIYE"), QStringLiteral("Stok Bakiye"), B::Tam, 70},
      {QStringLiteral("LISTE_FIAT"), QStringLiteral("LISTE_FIAT"), QStringLiteral("Liste Fiyatı"), B::Tutar, 80},
      {QStringLiteral("miktar"), QStringLiteral("miktar"), QStringLiteral("Miktar"), B::Tam, 60},
  };
  return kolonlar;
}
