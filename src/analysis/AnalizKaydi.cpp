/*
 * Builds the analysis lists of the stock, salesman and sales-support pages, each in its module's
 * tab widget, and hands each list to the page registry as a tab at the place the table gives. It
 * then wires each list's basket and picture signals to the program's frame operations and picture
 * window.
 */
#include "analysis/AnalizKaydi.h"

#include "analysis/AnalizSayfalari.h"
#include "analysis/TfrmAnalizListesi.h"
#include "catalogue/TfrmResim.h"
#include "db/TDataListeModul.h"
#include "ui/SayfaKaydi.h"

#include <QTabWidget>

void AnalizSayfalariniKaydet(SayfaKaydi &kayit) {
  ProgramNesneleri &n = kayit.nesneler();
  const AnalizBaglami baglam{n.veri.dbSirket, n.kullanici, n.ayarlar, n.bayraklar, n.dialogs, n.bekleme};
  // Each page's lists, and the place they take among the other modules' tabs.
  const struct {
    Bolum bolum;
    int sira;
    QVector<TfrmAnalizListesi *> (*kur)(QTabWidget *, const AnalizBaglami &);
  } sayfalar[] = {{Bolum::Stok, 10, &AnalizSayfalari::StokSayfasi},
                  {Bolum::Plasiyer, 30, &AnalizSayfalari::PlasiyerSayfasi},
                  {Bolum::SatisDestek, 50, &AnalizSayfalari::SatisDestekSayfasi}};
  CerceveIslemleri &islem = kayit.islemler();
  for (const auto &sayfa : sayfalar)
    for (TfrmAnalizListesi *liste : sayfa.kur(kayit.bolum(sayfa.bolum), baglam)) {
      kayit.sekmeEkle(sayfa.bolum, sayfa.sira, liste, liste->windowTitle());
      ExceleBagla(kayit, liste);
      // The list is the connection's context, so Qt drops the connection when the list is
      // destroyed. The lambdas hold islem, kayit and n by reference, so those must outlive every
      // list.
      QObject::connect(liste, &TfrmAnalizListesi::sepeteEkle, liste,
                       [&islem](const QString &kod, const QString &yer) { islem.sepeteEkle(kod, yer); });
      QObject::connect(liste, &TfrmAnalizListesi::resimGoster, liste,
                       [&kayit, &n](const QString &kod, const QString &ad) {
                         TfrmResim::Goster(n.veri.dbSirket, kod, ad, kayit.pencere());
                       });
    }
}
