#include "quotes/TeklifKaydi.h"

#include "catalogue/TfrmArama.h"
#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "quotes/TfrmOncekiTeklifler.h"
#include "quotes/TfrmTeklif.h"
#include "session/TProgramUser.h"
#include "ui/SayfaKaydi.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QTabWidget>

void TeklifSayfalariniKaydet(SayfaKaydi &kayit, TfrmArama &arama) {
  ProgramNesneleri &n = kayit.nesneler();
  // The letterhead is the installing firm's: its name and web address, and the logo file
  // "logo.png" beside the settings file when there is one.
  const TeklifAntetli antet{QImage(QDir(n.ayarKlasoru).filePath(QStringLiteral("logo.png"))),
                            {n.ayarlar.Company, n.ayarlar.FCompanyWeb}};
  auto *teklif =
      new TfrmTeklif(TeklifSayfasiBaglami{n.veri.dbSirket, n.kullanici, n.dialogs, n.stok, antet}, kayit.pencere());
  QAction *dugme = kayit.sayfaEkle({QStringLiteral("Teklif"), teklif, 80, [teklif] { teklif->Yukle(); }, {}});
  dugme->setVisible(false);
  kayit.olayaBaglan(Olay::AyarlarOkundu, [&n, dugme] { dugme->setVisible(n.kullanici.plasiyer()); });
  // As with the basket, the status bar says that the part went in, once it has.
  QObject::connect(&arama, &TfrmArama::teklifEkle, teklif, [&kayit, teklif](const QString &stokKodu) {
    if (teklif->TeklifEkle(stokKodu))
      kayit.durumMesaji(QStringLiteral("%1 teklife eklendi.").arg(stokKodu));
  });
  auto *oncekiTeklifler =
      new TfrmOncekiTeklifler(n.veri.dbSirket, antet, std::nullopt, kayit.bolum(Bolum::SatisDestek));
  kayit.sekmeEkle(Bolum::SatisDestek, 40, oncekiTeklifler, oncekiTeklifler->windowTitle());
}
