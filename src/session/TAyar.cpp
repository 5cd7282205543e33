/*
 * Copies the one settings row of tb_ayarlar into three places: TAyar, the server fields of
 * TProperties and the returned AyarGorunumu. Small helpers read a column by name as text, "E"
 * flag, int, bit or presence only. An empty table returns a default view with satirVar false and
 * leaves ayar and oz as they were. Only the first row is read.
 */
#include "session/TAyar.h"

#include "config/TProperties.h"
#include "db/Statement.h"

namespace {
// Flag columns are texts that count as on only when they are exactly "E".
bool bayrak(const Row &satir, const char *kolon) { return satir.text(QLatin1String(kolon)) == QLatin1String("E"); }
// Text columns are copied as the row returns them.
QString metin(const Row &satir, const char *kolon) { return satir.text(QLatin1String(kolon)); }
// The integer is narrowed to int.
int tamsayi(const Row &satir, const char *kolon) { return int(satir.integer(QLatin1String(kolon))); }
// Unlike bayrak, this reads a real boolean column, not an "E" text.
bool bit(const Row &satir, const char *kolon) { return satir.boolean(QLatin1String(kolon)); }
// Columns with no further use are still read by name: the row must carry them.
void gerekli(const Row &satir, const char *kolon) { satir.value(QLatin1String(kolon)); }
} // namespace

AyarGorunumu AyarlariOku(Connection &db, TAyar &ayar, TProperties &oz) {
  const ResultSet sonuc = Statement(db, QStringLiteral("select * from tb_ayarlar")).open();
  AyarGorunumu gorunum;
  // Callers tell "no row" from "all switches off" by satirVar, which stays false here.
  if (sonuc.isEmpty())
    return gorunum;
  const Row s = sonuc.first();
  gorunum.satirVar = true;
  ayar.katalogAdresi = metin(s, "teccat_adres");
  ayar.AktarimSirketi = metin(s, "vtsunucu_dbase");
  // WEBADRESI is only checked for presence. Its value is not stored anywhere.
  gerekli(s, "WEBADRESI");
  ayar.SeriNo = metin(s, "SERINO");
  ayar.MessageTime = tamsayi(s, "MESAJ_GOSSIK");
  ayar.Versiyon = metin(s, "VERSIYON");
  ayar.YaziHizi = tamsayi(s, "YAZIHIZI");
  oz.SubeKodu = tamsayi(s, "SUBE_KODU");
  oz.DepoKodu = tamsayi(s, "DEPO_KODU");
  oz.IskKolon1 = metin(s, "ISK1NAME");
  oz.IskKolon2 = metin(s, "ISK2NAME");
  oz.IskKolon3 = metin(s, "ISK3NAME");
  oz.IskKolon4 = metin(s, "ISK4NAME");
  oz.IskKolon5 = metin(s, "ISK5NAME");
  oz.IskKolon6 = metin(s, "ISK6NAME");
  gerekli(s, "KMPISKONTOSU");
  oz.SanalPos = bit(s, "SANALPOS_ISACTIVE");
  oz.SanalPosUrl = metin(s, "SANALPOS_WEB_ADRES");
  gerekli(s, "CEPISKNAME");
  oz.DovizVisible = bit(s, "DOVIZ_ISVISIBLE");
  oz.FaturaKilit = bit(s, "FATURA_KILIT");
  oz.FaturaMesaj = metin(s, "FATURA_MESAJ");
  oz.TumKilit = bit(s, "TUM_KILIT");
  oz.TumMesaj = metin(s, "TUM_MESAJ");
  ayar.WebOem = bit(s, "WEBOEM");
  ayar.BannerSure = tamsayi(s, "BANNER_SURE");
  ayar.BannerTekrar = tamsayi(s, "BANNER_TEKRAR");
  ayar.YYaziTekrar = tamsayi(s, "YAZI_TEKRAR");
  oz.Vade_UyariSistemi = bit(s, "VADE_UYARI");
  // The lower limit is kept as a real, not narrowed like the integer columns.
  oz.Vade_AltLimit = s.real(QStringLiteral("VADE_ALTLIMIT"));
  oz.Vade_GecmisGun = tamsayi(s, "VADE_GECMISGUN");
  oz.Vade_Mesaj = metin(s, "VADE_MESAJ");
  // Only an exact "E" turns these on; "e", "EVET" or an empty text leave them false.
  ayar.SeriOtomatik = bayrak(s, "SERIOTOGELSIN");
  ayar.MuhasebeOnay = bayrak(s, "MUHASEBEONAY");
  ayar.Yaslandirma = bayrak(s, "YASLANDIRMACIKSIN");
  gorunum.musteriIsmi = bayrak(s, "MUSTERIISIM");
  gorunum.yuruyenYazi = bayrak(s, "YURUYENYAZI");
  gorunum.altBanner = bayrak(s, "ALTBANNER");
  // The footer switch of TAyar mirrors the view's ALTBANNER flag, so both always hold the same
  // value.
  ayar.FooterIsActive = gorunum.altBanner;
  gorunum.fiyatSekmesi = bayrak(s, "FIYATSEKMESI");
  gerekli(s, "MUADILGELSIN");
  ayar.SiparisUyarisi = bayrak(s, "SIPARIS_UYARISI");
  gorunum.ustBanner = bayrak(s, "USTBANNER");
  return gorunum;
}
