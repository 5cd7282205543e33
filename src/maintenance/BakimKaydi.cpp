/*
 * Registers the maintenance pages and actions with the page registry: the OEM price page with its
 * web alternative, the catalogue list, three catalogue-definition dialogs and the stock-movement
 * handler other pages call. The lambdas capture the ProgramNesneleri and the SayfaKaydi by
 * reference, so both must outlive the pages and buttons registered here.
 */
#include "maintenance/BakimKaydi.h"

#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "maintenance/GrupBakimi.h"
#include "maintenance/Kataloglar.h"
#include "maintenance/OemArama.h"
#include "maintenance/TfrmGrupBakim.h"
#include "maintenance/TfrmKataloglar.h"
#include "maintenance/TfrmOemFiyat.h"
#include "maintenance/TfrmRobot.h"
#include "maintenance/TfrmStokHareket.h"
#include "maintenance/TfrmTumStokHareket.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"
#include "ui/SayfaKaydi.h"
#include "ui/TWebSayfasi.h"

#include <QPushButton>

namespace {
// One button for two pages: which one shows is the server's choice, made at each click.
void oemSayfalariniKur(SayfaKaydi &kayit) {
  ProgramNesneleri &n = kayit.nesneler();
  auto *oem =
      new TfrmOemFiyat(n.veri.dbNUV, [&n] { return OemBaglantiAyarlari(n.ayarlar); }, n.dialogs, kayit.pencere());
  auto *web = new TWebSayfasi(kayit.pencere());
  web->setObjectName(QStringLiteral("tabOemWeb"));
  // The web page is added with no title of its own; gosterilecek below shows it instead of oem
  // when n.ayar.WebOem is set.
  kayit.sayfaEkle({{}, web, 0, {}, {}});
  SayfaTanimi tanim{QStringLiteral("Oem Fiyatlar"), oem, 90, {}, {}, {}};
  tanim.gosterilecek = [&n, oem, web]() -> QWidget * { return n.ayar.WebOem ? static_cast<QWidget *>(web) : oem; };
  // The OEM address loads only in web mode and only when GosterilecekAdres yields one; otherwise
  // the page keeps what it showed before.
  tanim.acilinca = [&n, web] {
    if (!n.ayar.WebOem)
      return;
    if (const std::optional<QUrl> adres = GosterilecekAdres(n.ayarlar.OemWebAdresi()))
      web->Yukle(*adres);
  };
  kayit.sayfaEkle(tanim);
}

void islemleriKur(SayfaKaydi &kayit) {
  ProgramNesneleri &n = kayit.nesneler();
  QWidget *pencere = kayit.pencere();
  // Each action goes under "Katalog Tanımları" with its title given twice; the slot uses the
  // button as context, so the connection ends with the button.
  const auto islem = [&kayit](const QString &baslik, const QString &aciklama, auto ac) {
    QPushButton *dugme = kayit.islemEkle(QStringLiteral("Katalog Tanımları"), baslik, aciklama, baslik);
    QObject::connect(dugme, &QPushButton::clicked, dugme, ac);
  };
  islem(QStringLiteral("Muadil Ürün Tanımlama"),
        QStringLiteral("Birbirinin yerine geçen ürünlerin gruplarını düzenler."),
        [&n, pencere] { TfrmGrupBakim(n.veri.dbSirket, n.dialogs, MuadilGrubu(), pencere).exec(); });
  islem(QStringLiteral("Tamamlayıcı Ürün Tanımlama"), QStringLiteral("Birlikte satılan ürünlerin gruplarını düzenler."),
        [&n, pencere] { TfrmGrupBakim(n.veri.dbSirket, n.dialogs, TamamlayiciGrubu(), pencere).exec(); });
  islem(QStringLiteral("Robot Kelime Kayıtları"),
        QStringLiteral("Aramada yanlış yazılan kelimelerin doğrularını tanımlar."),
        [&n, pencere] { TfrmRobot(n.veri.dbSirket, n.dialogs, pencere).exec(); });
}
} // namespace

void BakimSayfalariniKaydet(SayfaKaydi &kayit) {
  ProgramNesneleri &n = kayit.nesneler();
  oemSayfalariniKur(kayit);
  auto *kataloglar = new TfrmKataloglar(n.veri.dbSirket, n.dialogs, kayit.pencere());
  // The list is read again every time the page is brought up.
  kayit.sayfaEkle({QStringLiteral("Kataloglar"), kataloglar, 100, {}, [kataloglar] { kataloglar->Yenile(); }});
  islemleriKur(kayit);
  // tumu chooses the all-movements dialog over the single-stock one; both get the logged-in
  // customer and the given stock code and name.
  kayit.islemler().stokHareketiGoster = [&kayit, &n](const QString &kod, const QString &ad, bool tumu) {
    const StokHareketBaglami baglam{n.veri.dbSirket, n.kullanici.CariKodu, n.kullanici.Cariisim, kod, ad};
    if (tumu)
      TfrmTumStokHareket(baglam, kayit.pencere()).exec();
    else
      TfrmStokHareket(baglam, kayit.pencere()).exec();
  };
}
