/*
 * Prepares and supports the add-to-basket dialog. SepeteEklemeHazirla first loads the part for the
 * customer, then reads the open ERP order balance, and refuses the part when the user declines the
 * question or the price is zero. SepetKotrol copies the customer's existing basket line of the
 * part into the shared TStok, where TSiparisEkleme::Onayla later reads Yeni and KayitNumarasi to
 * choose between insert and rewrite. The two price helpers convert between the dialog's
 * pocket-discount box and its price box, rounding both to cents.
 */
#include "basket/SepeteEkleme.h"

#include "basket/SepetBicimleri.h"
#include "catalogue/TStok.h"
#include "core/Dialogs.h"
#include "db/Statement.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"

#include <cmath>

namespace {
// Cents with the tie to the even digit; the noise of binary fractions is cut away first,
// so that 0.125 stays a tie and 1.005 is not read as 1.00499...
double kurusaYuvarla(double deger) {
  // For example, 1.005 * 100 gives 100.49999999999999; scaled by 1e6 and rounded, this becomes
  // 100.5 exactly. Under the default rounding mode nearbyint sends that tie to 100, so the result
  // is 1.00, while 1.015 becomes 101.5, then 102, then 1.02.
  const double kurus = std::round(deger * 100.0 * 1e6) / 1e6;
  return std::nearbyint(kurus) / 100.0;
}
} // namespace

double SiparisKontrol(Connection &db, const QString &stokKodu, const QString &cariKodu) {
  // The customer code is bound rather than written into the text as a literal.
  const ResultSet sonuc =
      Statement(db, QStringList{QStringLiteral(
                        "SELECT (STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK FROM TBLSIPAMAS,TBLSIPATRA WHERE "
                        "(TBLSIPATRA.SUBE_KODU = 0) AND (STHAR_HTUR = 'H') AND "
                        "(ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')  AND (TBLSIPAMAS.CARI_KODU IN ("
                        ":CARIKOD1"
                        ")) AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND "
                        "(TBLSIPATRA.STOK_KODU = :STOK_KODU)"
                        " AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
                        "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR"
                        " (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
                        "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = "
                        "TBLSIPAMAS.FATIRS_NO)"
                        " AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND "
                        "(TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND ( "
                        "ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P')"
                        " AND (STHAR_CARIKOD IN ("
                        ":CARIKOD2"
                        "))")})
          .text(QStringLiteral("CARIKOD1"), cariKodu)
          .text(QStringLiteral("STOK_KODU"), stokKodu)
          .text(QStringLiteral("CARIKOD2"), cariKodu)
          .open();
  // Only the first matching row counts, even when several open order lines match. Its value is the
  // ordered quantity minus FIRMA_DOVTUT, and an empty result gives 0.
  return sonuc.isEmpty() ? 0 : sonuc.first().real(QStringLiteral("KALANMIK"));
}

void SepetKotrol(Connection &db, TStok &stok, const QString &cariKodu, Dialogs &dialogs) {
  // The query filters by both part and customer, and only the first row found is used.
  const ResultSet sonuc =
      Statement(db, QStringList{QStringLiteral("SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,ACILSEVK from tb_sepet "
                                               "where stok_kodu=:stok_kodu"),
                                QStringLiteral("and cari_kodu=:cari_kodu")})
          .text(QStringLiteral("stok_kodu"), stok.StokKodu)
          .text(QStringLiteral("cari_kodu"), cariKodu)
          .open();
  // With no line, the fields are reset so that values of an earlier part do not carry over.
  // KayitNumarasi is left as it is; Onayla does not read it while Yeni is set.
  if (sonuc.isEmpty()) {
    stok.Yeni = true;
    stok.SiparisMiktar = 0;
    stok.CepIsk = 0;
    stok.SatirNot.clear();
    stok.AcilSevk = false;
    return;
  }
  const Row satir = sonuc.first();
  stok.Yeni = false;
  // The notice is shown only when the part comes from a list; an opening from the basket itself
  // skips it.
  if (stok.GonderimYeri == GonderimListe)
    dialogs.MesajGoster(QStringLiteral("Bu ürün ") + satir.text(QStringLiteral("kayit_id")) +
                            QStringLiteral(" kullanıcı tarafından ") +
                            SepetBicim::sayi(satir.real(QStringLiteral("miktar"))) +
                            QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz.."),
                        Dikkat);
  stok.SiparisMiktar = satir.real(QStringLiteral("miktar"));
  stok.CepIsk = satir.real(QStringLiteral("cep_isk"));
  // The key is kept so that Onayla rewrites this exact row.
  stok.KayitNumarasi = int(satir.integer(QStringLiteral("inckeyno")));
  stok.SatirNot = satir.text(QStringLiteral("sp_not"));
  stok.AcilSevk = satir.boolean(QStringLiteral("ACILSEVK"));
}

QString AcikSiparisSorusu(double bakiye) {
  return QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ") + SepetBicim::sayi(bakiye) +
         QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...");
}

QString FiyatSifirMesaji() {
  return QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.");
}

bool SepeteEklemeHazirla(Connection &db, const TProgramUser &kullanici, const TAyar &ayar, Dialogs &dialogs,
                         TStok &stok, const QString &stokKodu, const QString &gonderimYeri) {
  stok.StokKodu = stokKodu;
  stok.GonderimYeri = gonderimYeri;
  // The zero-price check below reads ListeFiat after this call has run for the session's customer.
  stok.BilgiGetir(db, kullanici.CariKodu);
  const double bakiye = SiparisKontrol(db, stok.StokKodu, kullanici.CariKodu);
  // The question is asked only when the setting is on and the balance is positive, and a "no"
  // cancels. It comes before the zero-price refusal, so a zero-priced part with an open balance is
  // asked about first.
  if (ayar.SiparisUyarisi && bakiye > 0 && !dialogs.OnayAl(AcikSiparisSorusu(bakiye)))
    return false;
  if (stok.ListeFiat == 0) {
    dialogs.MesajGoster(FiyatSifirMesaji(), Dikkat);
    return false;
  }
  return true;
}

// For example, a net price of 200 with a 12.5 discount gives 87.5 * 200 / 100 = 175.00.
double CepIskontoluFiyat(double netFiat, double cepIsk) { return kurusaYuvarla((100.0 - cepIsk) * netFiat / 100.0); }

std::optional<double> FiyattanCepIskonto(double netFiat, double fiyat) {
  // A net price of zero would divide by zero below.
  if (netFiat == 0)
    return std::nullopt;
  // For example, a net price of 80 and a price of 70 give 100 - 87.5 = 12.5. A price above the net
  // price gives a negative discount: 88 gives -10.
  return kurusaYuvarla(100.0 - fiyat * 100.0 / netFiat);
}
