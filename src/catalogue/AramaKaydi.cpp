/*
 * Builds the search page, registers it as page "Arama" and wires it to the frame: banner searches,
 * movement lists, Excel export and page switches. Its grid layout lives in per-company settings,
 * loaded at registration and saved on close, while the settings-dependent setup reruns on every
 * settings read. The lambdas keep references to kayit and its operations, so kayit must outlive
 * the page.
 */
#include "catalogue/AramaKaydi.h"

#include "catalogue/DovizKuru.h"
#include "catalogue/TfrmArama.h"
#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "session/TAyar.h"
#include "ui/SayfaKaydi.h"

#include <QLabel>
#include <QSettings>

namespace {
// The settings are keyed by a fixed organisation name and the company from the settings, so each
// company keeps its own column layout.
QSettings tercihler(const TProperties &ayarlar) { return QSettings(QStringLiteral("NUV"), ayarlar.FCompanyBr); }

// The movement lists take the part's name from the row the search found it in: the
// focused row, whose code the command carries.
QString stokAdi(const TfrmArama &arama, const QString &stokKodu) {
  const std::optional<AramaSatiri> satir = arama.SeciliSatir();
  // When the focused row holds another part, the name is left empty rather than taken from the
  // wrong row.
  return satir && satir->stokKodu == stokKodu ? satir->stokAdi : QString();
}

void islemleriBagla(SayfaKaydi &kayit, TfrmArama *arama) {
  CerceveIslemleri &islem = kayit.islemler();
  // The page is brought forward before the search runs, so a banner search started from any page
  // shows its results.
  islem.bannerAramasi = [&kayit, arama](const QString &aramaText, const QString &marka) {
    kayit.sayfayaGit(arama);
    arama->BannerAramasi(aramaText, marka);
  };
  islem.ustBanneriYerlestir = [arama](QWidget *banner) { arama->setUstBanner(banner); };
  ExceleBagla(kayit, arama);
  QObject::connect(arama, &TfrmArama::cariBazdaStokHareket, arama,
                   [&islem, arama](const QString &kod) { islem.stokHareketiGoster(kod, stokAdi(*arama, kod), false); });
  QObject::connect(arama, &TfrmArama::stokHareket, arama,
                   [&islem, arama](const QString &kod) { islem.stokHareketiGoster(kod, stokAdi(*arama, kod), true); });
  QObject::connect(arama, &TfrmArama::aramaSayfasiIstendi, arama, [&kayit, arama] { kayit.sayfayaGit(arama); });
}

// The exchange rates stand in the status bar where the settings ask for them.
void dovizAlaniniKur(SayfaKaydi &kayit) {
  auto *doviz = new QLabel(kayit.pencere());
  doviz->setObjectName(QStringLiteral("lblDoviz"));
  doviz->setVisible(false);
  kayit.durumAlaniEkle(doviz);
  // The label starts hidden and is reset on every settings read; the rates are fetched only while
  // it is to be shown, and when it is hidden its older text stays untouched.
  kayit.olayaBaglan(Olay::AyarlarOkundu, [&kayit, doviz] {
    ProgramNesneleri &n = kayit.nesneler();
    if (n.ayarlar.DovizVisible) {
      const DovizBandi band = DovizBandiGetir(n.veri.dbSirket, n.ayarlar);
      doviz->setText(QStringLiteral("Euro: %1   Dolar: %2").arg(band.euro, band.dolar));
    }
    doviz->setVisible(n.ayarlar.DovizVisible);
  });
}
} // namespace

TfrmArama &AramaSayfasiniKaydet(SayfaKaydi &kayit) {
  ProgramNesneleri &n = kayit.nesneler();
  CerceveIslemleri &islem = kayit.islemler();
  // The connection-check and active-minute callbacks reach the frame's operations at call time,
  // not when the page is built.
  auto *arama = new TfrmArama(AramaSayfasiBaglami{n.veri.dbSirket,
                                                  n.kullanici,
                                                  n.ayarlar,
                                                  n.dialogs,
                                                  {[&islem] { return islem.baglantiKontrol(); },
                                                   [&islem] { return islem.aktifDakika(); }}},
                              kayit.pencere());
  kayit.sayfaEkle({QStringLiteral("Arama"), arama, 10, [arama] { arama->KesilenAramayiTekrarla(); }, {}});
  islemleriBagla(kayit, arama);
  // The commands of the search page work from every page.
  for (QAction *eylem : {arama->actTemizle(), arama->ackHizliArama(), arama->ackIskonto()})
    kayit.kisayolEkle(eylem);
  // The saved layout is applied at registration, before the first settings read; a missing key
  // yields an empty byte array.
  arama->GridDurumuYukle(tercihler(n.ayarlar).value(QStringLiteral("Arama/Kolonlar")).toByteArray());
  arama->setGridRenkleri(n.gridRenkleri);
  dovizAlaniniKur(kayit);

  // The discount panel, headings, criteria and grid values are rebuilt on every settings read, not
  // only the first.
  kayit.olayaBaglan(Olay::AyarlarOkundu, [&n, arama] {
    arama->setIskontoPaneliGorunur(n.gorunum.fiyatSekmesi);
    arama->BasliklariAyarla();
    arama->KriterleriYukle();
    arama->GetGridValues();
    arama->KullaniciyaGoreAyarla();
  });
  kayit.olayaBaglan(Olay::Gosterildi, [arama] { arama->HizliArama(); });
  kayit.olayaBaglan(Olay::Kapaniyor, [&n, arama] {
    // The layout is written back on close under the same key it was read from.
    tercihler(n.ayarlar).setValue(QStringLiteral("Arama/Kolonlar"), arama->GridDurumu());
  });
  return *arama;
}
