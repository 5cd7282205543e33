/*
 * Reads, writes and applies a user's column switches. Satir picks where they live: a salesman's
 * tb_plasiyer row keyed by his user code, otherwise the customer's tb_carisabit row keyed by
 * customer code. Both loaders select kl_baslik, kl_carpan and the switches there, and Oku turns
 * the first row into a TKolonAyarlari. KolonAyarlariKaydet writes every switch back in one UPDATE.
 * KolonGorunurlukleri turns the switches and the stock-point count into a visible flag per control
 * name.
 */
#include "catalogue/KolonAyarlari.h"

#include "catalogue/KatalogKolonlari.h"
#include "db/Statement.h"
#include "session/TProgramUser.h"

namespace {

// Where the user's settings are kept and under which key.
struct AyarSatiri {
  QString tablo;
  QString anahtarSutunu;
  QString kod;
};

// The salesman test comes first, so a salesman always uses his own row, keyed by KullaniciKodu
// rather than a customer code.
AyarSatiri Satir(const TProgramUser &kullanici) {
  if (kullanici.plasiyer())
    return {QStringLiteral("tb_plasiyer"), QStringLiteral("plasiyer_giris_kodu"), kullanici.KullaniciKodu};
  return {QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), kullanici.CariKodu};
}

// Only the first row counts. With no row, kayitVar stays false and every switch reads 0, hidden,
// through anahtar()'s default.
TKolonAyarlari Oku(const ResultSet &sonuc) {
  TKolonAyarlari ayarlar;
  if (sonuc.isEmpty())
    return ayarlar;
  const Row satir = sonuc.first();
  ayarlar.kayitVar = true;
  ayarlar.kl_baslik = satir.text(QStringLiteral("kl_baslik"));
  ayarlar.kl_carpan = satir.real(QStringLiteral("kl_carpan"));
  for (const KolonAnahtari &anahtar : KolonAnahtarlari())
    ayarlar.anahtarlar.insert(anahtar.kolon, int(satir.integer(anahtar.kolon)));
  return ayarlar;
}

} // namespace

// Built once. The same list drives the loaders' columns and the UPDATE, so each kolon must be a
// column of both tb_plasiyer and tb_carisabit.
const QVector<KolonAnahtari> &KolonAnahtarlari() {
  const auto a = [](const char *kolon, const char *baslik) {
    return KolonAnahtari{QString::fromUtf8(kolon), QString::fromUtf8(baslik)};
  };
  static const QVector<KolonAnahtari> anahtarlar{
      a("kl_resim", "Resim"),
      a("kl_stok_kodu", "Stok Kodu"),
      a("kl_stok_adi", "Ürün Adı"),
      a("kl_marka", "Marka"),
      a("kl_arac", "Araç"),
      a("kl_ureticikodu", "Üretici Kodu"),
      a("kl_muadil", "Muadil"),
      a("kl_tamamlayici", "Tamamlayıcı "),
      a("kl_birim", "Birim"),
      a("kl_min_siparisadet", "Min Sip. Adet"),
      a("kl_stok_durumu", "Stok Durumu"),
      a("kl_bakiye", "Bakiye"),
      a("kl_kampanya", "Kampanya"),
      a("kl_liste_fiyati", "Liste Fiyatı"),
      a("kl_kampanya_fiyati", "Kampanya Fiyatı"),
      a("kl_dovizfiat", "Döviz Fiyatı"),
      a("kl_doviztipi", "Döviz Tipi"),
      a("kl_isk1", ""),
      a("kl_isk2", ""),
      a("kl_isk3", ""),
      a("kl_isk4", ""),
      a("kl_isk5", ""),
      a("kl_isk6", ""),
      a("kl_net_maliyet", "Net Maliyet"),
      a("kl_kdv_dahil_net_maliyet", "KDV Dahil Net Maliyet"),
      a("kl_sizin_fiyatiniz", "Sizin Fiyatınız"),
      a("kl_rafkodu", "Raf Kodu"),
  };
  return anahtarlar;
}

TKolonAyarlari GridDegerleriOku(Connection &db, const TProgramUser &kullanici) {
  const AyarSatiri yer = Satir(kullanici);
  // The table and key column are Satir's fixed names put into the text; only the code is bound as
  // a parameter.
  return Oku(
      Statement(db, QStringList{QStringLiteral(
                                    "SELECT kl_baslik,kl_carpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,"
                                    "kl_birim,kl_min_siparisadet,kl_stok_durumu,kl_bakiye,kl_liste_fiyati,"
                                    "kl_ureticikodu,kl_isk1,kl_isk2,kl_isk3,kl_isk4,kl_isk5,kl_isk6,kl_net_maliyet,"
                                    "kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,kl_muadil,kl_tamamlayici,"
                                    "kl_kampanya_fiyati,kl_rafkodu,kl_kampanya,kl_dovizfiat,kl_doviztipi "),
                                QStringLiteral("from %1 where %2=:KOD").arg(yer.tablo, yer.anahtarSutunu)})
          .text(QStringLiteral("KOD"), yer.kod)
          .open());
}

TKolonAyarlari KolonAyarlariYukle(Connection &db, const TProgramUser &kullanici) {
  const AyarSatiri yer = Satir(kullanici);
  // The switches only, not the whole row: on the server the row's password digests are
  // closed to the workstations, and reading them would fail the statement.
  QStringList kolonlar{QStringLiteral("kl_baslik"), QStringLiteral("kl_carpan")};
  for (const KolonAnahtari &anahtar : KolonAnahtarlari())
    kolonlar.append(anahtar.kolon);
  // Selects kl_baslik, kl_carpan and then each switch in KolonAnahtarlari order, for example
  // "select kl_baslik,kl_carpan,kl_resim,…,kl_rafkodu from tb_carisabit where cari_kod=:kodu".
  return Oku(Statement(db, QStringLiteral("select %1 from %2 where %3=:kodu")
                               .arg(kolonlar.join(u','), yer.tablo, yer.anahtarSutunu))
                 .text(QStringLiteral("kodu"), yer.kod)
                 .open());
}

void KolonAyarlariKaydet(Connection &db, const TProgramUser &kullanici, const TKolonAyarlari &ayarlar) {
  const AyarSatiri yer = Satir(kullanici);
  QStringList satirlar{QStringLiteral("UPDATE ") + yer.tablo, QStringLiteral("SET kl_baslik=:kl_baslik,"),
                       QStringLiteral("    kl_carpan=:kl_carpan,")};
  const auto &anahtarlar = KolonAnahtarlari();
  // Each switch is set from a parameter of its own name, and only the last gets no comma so the
  // SET list ends before WHERE. With 27 switches the 27th line is "    kl_rafkodu=:kl_rafkodu".
  for (int i = 0; i < anahtarlar.size(); ++i)
    satirlar.append(QStringLiteral("    %1=:%1%2").arg(anahtarlar.at(i).kolon, i + 1 < anahtarlar.size() ? "," : ""));
  satirlar.append(QStringLiteral(" WHERE %1=:kod").arg(yer.anahtarSutunu));

  Statement guncelle(db, satirlar);
  guncelle.text(QStringLiteral("kl_baslik"), ayarlar.kl_baslik).real(QStringLiteral("kl_carpan"), ayarlar.kl_carpan);
  for (const KolonAnahtari &anahtar : anahtarlar)
    guncelle.integer(anahtar.kolon, ayarlar.anahtar(anahtar.kolon));
  guncelle.text(QStringLiteral("kod"), yer.kod).execute();
}

// Columns without a switch are skipped. A switched column shows when KolonGorunur accepts its
// switch and the user has at least its stock points. With stokNoktasi 2, grdAramaViewStokDurumu1
// (needs 2) shows and grdAramaViewStokDurumu2 (needs 3) stays hidden.
QHash<QString, bool> KolonGorunurlukleri(const TKolonAyarlari &ayarlar, int stokNoktasi) {
  QHash<QString, bool> gorunur;
  for (const KatalogKolonu &kolon : KatalogKolonlari())
    if (!kolon.anahtar.isEmpty())
      gorunur.insert(kolon.ad, KolonGorunur(ayarlar.anahtar(kolon.anahtar)) && stokNoktasi >= kolon.stokNoktasi);

  static const char *const etiketler[] = {"Genel1", "Genel2", "Genel3", "Satir1", "Satir2", "Satir3"};
  static const char *const sepetKolonlari[] = {"grdv_Spt_isk1", "grdv_spt_isk2", "grdv_spt_isk3",
                                               "grdv_spt_isk4", "grdv_spt_isk5", "grdv_spt_KmpIsk"};
  // Switches 1 to 3 feed the Genel band flag and 4 to 6 the Satir flag, each the OR of its three.
  bool genel = false, satir = false;
  // Each discount switch drives its slot's lbl and num controls and one basket column. kl_isk1
  // drives lblGenel1, numGenel1 and grdv_Spt_isk1; kl_isk6 drives lblSatir3, numSatir3 and
  // grdv_spt_KmpIsk.
  for (int i = 0; i < 6; ++i) {
    const bool acik = KolonGorunur(ayarlar.anahtar(QStringLiteral("kl_isk%1").arg(i + 1)));
    gorunur.insert(QStringLiteral("lbl") + QLatin1String(etiketler[i]), acik);
    gorunur.insert(QStringLiteral("num") + QLatin1String(etiketler[i]), acik);
    gorunur.insert(QLatin1String(sepetKolonlari[i]), acik);
    (i < 3 ? genel : satir) |= acik;
  }
  // A band whose three boxes are all hidden goes as a whole, so no empty frame is left.
  for (const char *bant : {"pnlGenel1", "pnlGenel2"})
    gorunur.insert(QLatin1String(bant), genel);
  // pnlSatir1 and pnlSatir2 show if any of kl_isk4 to kl_isk6 is on.
  for (const char *bant : {"pnlSatir1", "pnlSatir2"})
    gorunur.insert(QLatin1String(bant), satir);
  return gorunur;
}
