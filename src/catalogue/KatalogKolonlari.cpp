#include "catalogue/KatalogKolonlari.h"

const QVector<KatalogKolonu> &KatalogKolonlari() {
  using T = KolonTuru;
  // Decodes the UTF-8 literals so the Turkish captions keep their letters.
  const auto s = [](const char *metin) { return QString::fromUtf8(metin); };
  // A function-local static, built on first use and returned by reference, so positions from
  // KatalogKolonSirasi stay valid for the program's life. Several columns share one switch: both
  // order-quantity columns share kl_min_siparisadet, the three balances share kl_bakiye and the
  // three stock states share kl_stok_durumu. The KDV and SATIS_FIAT2 columns have no switch, so
  // KolonGorunurlukleri never lists them. The campaign-price column binds no field.
  static const QVector<KatalogKolonu> kolonlar{
      {s("grdAramaViewResim"), s("IMG"), s("RESİM"), 42, T::Resim, s("kl_resim")},
      {s("grdAramaViewstokkodu"), s("stok_kodu"), s("STOK KODU"), 110, T::Metin, s("kl_stok_kodu")},
      {s("grdAramaViewStokAdi"), s("stok_adi"), s("ÜRÜN ADI"), 280, T::Metin, s("kl_stok_adi")},
      {s("grdAramaViewUreticiKodu"), s("uretici_kodu"), s("ORJİNAL KODU"), 80, T::Metin, s("kl_ureticikodu")},
      {s("grdAramaViewMarka"), s("Marka"), s("TEDARİKÇİ"), 80, T::Metin, s("kl_marka")},
      {s("grdAramaViewArac"), s("arac_marka"), s("ARAÇ"), 80, T::Metin, s("kl_arac")},
      {s("grdAramaViewmuadil"), s("muadil"), s("MUADİL"), 30, T::Muadil, s("kl_muadil")},
      {s("grdAramaViewtamamlayici"), s("tamamlayici"), s("T"), 30, T::Tamamlayici, s("kl_tamamlayici"), 1,
       s("Tamamlayıcı Ürün")},
      {s("grdAramaViewKDV"), s("KDV_ORANI"), s("Kdv"), 30, T::Sayi, {}},
      {s("grdAramaViewBirim"), s("olcu_br1"), s("BİRİM"), 45, T::Metin, s("kl_birim")},
      {s("grdAramaViewMinSipAdet"), s("br1_payda"), s("MİN. SİP. ADET"), 60, T::Sayi, s("kl_min_siparisadet")},
      {s("grdAramaViewPaketAdet"), s("BR2_PAYDA"), s("Paket Adet"), 60, T::Sayi, s("kl_min_siparisadet")},
      {s("grdAramaViewStokDurumu"), s("stok_durum"), s("STOK DURUMU"), 60, T::StokDurumu, s("kl_stok_durumu")},
      {s("grdAramaViewStokDurumu1"), s("stok_durum1"), {}, 60, T::StokDurumu, s("kl_stok_durumu"), 2},
      {s("grdAramaViewStokDurumu2"), s("stok_durum2"), {}, 60, T::StokDurumu, s("kl_stok_durumu"), 3},
      {s("grdAramaViewBakiye"), s("stok_bakiye"), s("Merkez"), 50, T::Sayi, s("kl_bakiye")},
      {s("grdAramaViewBakiye1"), s("stok_bakiye1"), s("Şube"), 50, T::Sayi, s("kl_bakiye")},
      {s("grdAramaViewBakiye2"), s("stok_bakiye2"), s("ALTN"), 50, T::Sayi, s("kl_bakiye")},
      // No caption, as the column's stars speak for themselves; the header's hint names it.
      {s("grdAramaViewKampanya"), s("KAMPANYA"), {}, 40, T::Kampanya, s("kl_kampanya"), 1, s("Kampanya")},
      {s("grdAramaViewDovizFiat"), s("DOV_FIAT"), s("DÖVİZ FİYATI"), 40, T::Tutar, s("kl_dovizfiat")},
      {s("grdAramaViewDovizTipi"), s("DOVIZ_ACIKLAMA"), s("DÖVİZ TİPİ"), 50, T::Metin, s("kl_doviztipi")},
      {s("grdAramaViewListeFiyati"), s("liste_fiat"), s("LİSTE FİYATI"), 60, T::Tutar, s("kl_liste_fiyati")},
      {s("grdAramaViewKampanyaFiyati"), {}, s("KAMPANYA FIYATI"), 60, T::KampanyaFiyati, s("kl_kampanya_fiyati")},
      {s("grdAramaViewIsk1"), s("oran1"), {}, 30, T::Sayi, s("kl_isk1")},
      {s("grdAramaViewIsk2"), s("oran2"), {}, 30, T::Sayi, s("kl_isk2")},
      {s("grdAramaViewIsk3"), s("oran3"), {}, 30, T::Sayi, s("kl_isk3")},
      {s("grdAramaViewIsk4"), s("oran4"), {}, 30, T::Sayi, s("kl_isk4")},
      {s("grdAramaViewIsk5"), s("ORAN5"), {}, 30, T::Sayi, s("kl_isk5")},
      {s("grdAramaViewIsk6"), s("ORAN6"), {}, 32, T::Sayi, s("kl_isk6")},
      {s("grdAramaViewNetMaliyet"), s("netmaliyet"), s("NET MALİYET"), 60, T::TutarTL, s("kl_net_maliyet")},
      {s("grdAramaViewKDVDahilMaliyet"), s("KDVNETMALIYET"), s("KDV DAHİL NET MALİYET"), 85, T::TutarTL,
       s("kl_kdv_dahil_net_maliyet")},
      {s("grdAramaViewSizinFiat"), s("sizin_fiat"), s("SATIŞ FİYATINIZ"), 70, T::TutarTL, s("kl_sizin_fiyatiniz")},
      {s("grdAramaViewRafKodu"), s("raf_kodu"), s("Raf Kodu"), 80, T::Metin, s("kl_rafkodu")},
      {s("grdAramaViewColumnSatisFiat2"), s("SATIS_FIAT2"), s("Satış Fiyat 2"), 60, T::Tutar, {}},
  };
  return kolonlar;
}

// Searches linearly in view order; the first entry with the name wins. For example,
// grdAramaViewResim gives 0 and grdAramaViewStokDurumu1 gives 13.
int KatalogKolonSirasi(const QString &ad) {
  const auto &kolonlar = KatalogKolonlari();
  for (int i = 0; i < kolonlar.size(); ++i)
    if (kolonlar.at(i).ad == ad)
      return i;
  return -1;
}
