/*
 * Runs the catalogue search. ListeSorgusu binds the criteria, the user's codes and a row window to
 * ap_Liste. Bul checks the connection and the criteria, clears the old result, opens the first
 * page and hands it on. AramaKaydet then writes one TB_ARAMA row with the filter summary and the
 * whole list's length, which ToplamSatir reads back. StokNotu is a separate lookup of one part's
 * note.
 */
#include "catalogue/KatalogArama.h"

#include "core/Dialogs.h"
#include "session/TProgramUser.h"

Statement TKatalogArama::ListeSorgusu(const AramaKriterleri &k, int ilk, int adet) const {
  Statement sorgu(db_, QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                                      ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER,:ILK,:ADET"));
  // An unselected choice goes in as a null QString, unlike a selected one whose value happens to
  // be empty.
  const auto deger = [](const Secim &secim) { return secim.secili ? secim.deger : QString(); };
  sorgu.text(QStringLiteral("METIN"), k.hizliArama)
      .text(QStringLiteral("MARKA"), k.tedarikci)
      .text(QStringLiteral("CARIKOD"), kullanici_.CariKodu)
      .text(QStringLiteral("ANAGRUP"), AnaGrupParametresi(k.anaGrup))
      .text(QStringLiteral("ALTGRUP1"), deger(k.altGrup1))
      .text(QStringLiteral("ALTGRUP2"), deger(k.altGrup2))
      .text(QStringLiteral("ARACMARKA"), k.aracMarka)
      .text(QStringLiteral("ARACMODEL"), k.aracModel)
      .text(QStringLiteral("MUADIL"), k.muadil)
      .text(QStringLiteral("TAMAMLAYICI"), k.tamamlayici)
      .text(QStringLiteral("STOKDURUM"), deger(k.stokDurumu))
      .boolean(QStringLiteral("KMP"), k.kampanya)
      .boolean(QStringLiteral("YENI"), k.yeni)
      .boolean(QStringLiteral("ISPLASIYER"), kullanici_.plasiyer())
      .integer(QStringLiteral("ILK"), ilk)
      .integer(QStringLiteral("ADET"), adet);
  return sorgu;
}

int TKatalogArama::ToplamSatir(const ResultSet &pencere) {
  // The whole list's length comes from the window's first row. An empty window reads as 0, so a
  // search that finds nothing logs 0.
  return pencere.isEmpty() ? 0 : int(pencere.first().integer(QStringLiteral("toplam_satir")));
}

bool TKatalogArama::Bul(const AramaKriterleri &kriterler, const std::function<void()> &kapat,
                        const std::function<void(const ResultSet &)> &goster) {
  // A missing check counts as passed. A failing check has already told the user, so no message is
  // shown here.
  if (baglam_.baglantiKontrol && !baglam_.baglantiKontrol())
    return false;
  if (!vrtkontrol(kriterler)) {
    dialogs_.MesajGoster(QStringLiteral("En az bir kriter seçmelisiniz..."), Dikkat);
    return false;
  }
  // The old result is closed only once the search is sure to run, so a rejected search leaves it
  // on screen.
  kapat();
  const ResultSet sonuc = ListeSorgusu(kriterler, 0, SayfaBoyu).open();
  goster(sonuc);
  // The log takes the whole list's length, not the SayfaBoyu rows shown: a 500-row result logs 500
  // though 60 rows were fetched.
  AramaKaydet(kriterler, ToplamSatir(sonuc));
  return true;
}

// KULLID is the salesman code for a salesman and the customer code otherwise. AKTIFSURE is 0 when
// the main window gives no clock.
void TKatalogArama::AramaKaydet(const AramaKriterleri &kriterler, int sonuc) {
  Statement(db_, QStringList{QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)"),
                             QString(), QStringLiteral("VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)")})
      .text(QStringLiteral("KULLID"), kullanici_.plasiyer() ? kullanici_.PlasiyerKodu : kullanici_.CariKodu)
      .integer(QStringLiteral("TERMINALNO"), kullanici_.TerninalNo)
      .text(QStringLiteral("KISIT1"), FiltreOzeti(kriterler))
      .integer(QStringLiteral("SONUC"), sonuc)
      .real(QStringLiteral("AKTIFSURE"), baglam_.aktifDakika ? baglam_.aktifDakika() : 0)
      .execute();
}

QString TKatalogArama::StokNotu(const QString &stokKodu) const {
  const ResultSet not_ = Statement(db_, QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOK_KODU"))
                             .text(QStringLiteral("STOK_KODU"), stokKodu)
                             .open();
  return not_.isEmpty() ? QString() : not_.first().text(QStringLiteral("BILGI"));
}
