/*
 * Runs the password-change dialog's "Tamam" and close checks. Tamam checks the three entries in a
 * fixed order, and each refusal shows a warning and returns the box to focus. It then passes the
 * digests of the old and new password to sifreyiDegistir, which picks the salesman or customer
 * record and maps the procedure's SONUC code onto Sonuc. zorunlu_ is cleared only after a
 * successful change, and KapatmaIzni reads it, so a forced window cannot close before that.
 */
#include "session/SifreDegistir.h"

#include "config/Sifreleme.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "session/GirisYardimcilari.h"
#include "session/TProgramUser.h"

namespace {

const QString SifreBos = QStringLiteral("Şifre Boş Bırakılamaz");
const QString SifrelerUyusmuyor = QStringLiteral("Şifreler Uyuşmuyor....");
const QString AyniSifre = QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...");
const QString EskiSifreYanlis = QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz...");
const QString Degisti = QStringLiteral("Şifreniz başarıyla değiştirildi....");
const QString IlkSifreZorunlu = QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");
const QString DesteklenmeyenKarakter =
    QStringLiteral("Yeni şifrede kullanılamayan karakterler var. Şifrede yalnızca Türkçe ve Latin harfler, rakamlar "
                   "ve klavyedeki işaretler kullanılabilir.");

} // namespace

SifreDegistir::SifreDegistir(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, bool zorunlu)
    : db_(db), kullanici_(kullanici), dialogs_(dialogs), zorunlu_(zorunlu) {}

std::optional<SifreKutusu> SifreDegistir::Tamam(const QString &eski, const QString &yeni, const QString &tekrar) {
  // Shows the warning and wraps the box, so that every refusal below returns in one statement.
  const auto reddet = [this](const QString &mesaj, SifreKutusu kutu) {
    dialogs_.MesajGoster(mesaj, Dikkat);
    return std::optional<SifreKutusu>(kutu);
  };
  // The first failing check wins: with all three boxes empty, only the old-password box gets the
  // focus.
  if (eski.isEmpty())
    return reddet(SifreBos, SifreKutusu::EskiSifre);
  if (yeni.isEmpty())
    return reddet(SifreBos, SifreKutusu::YeniSifre);
  if (tekrar.isEmpty())
    return reddet(SifreBos, SifreKutusu::SifreTekrari);
  if (tekrar != yeni)
    return reddet(SifrelerUyusmuyor, SifreKutusu::SifreTekrari);
  // This compares the plain texts, before any digest is made.
  if (yeni == eski)
    return reddet(AyniSifre, SifreKutusu::YeniSifre);
  // Digests are made from the Turkish Windows code page's bytes (the stored ones, which
  // other programs check too, stay as they are): a character without a byte of its own
  // would make many different passwords one.
  if (!AnsiIleYazilir(yeni))
    return reddet(DesteklenmeyenKarakter, SifreKutusu::YeniSifre);

  // Digests are stored in upper case; a differently written one is a different password.
  switch (sifreyiDegistir(SifreMD5(eski), SifreMD5(yeni))) {
  // A successful change falls through to the success message below. A wrong old password is a
  // refusal the user can retry.
  case Sonuc::Degisti:
    break;
  case Sonuc::EskiSifreYanlis:
    return reddet(EskiSifreYanlis, SifreKutusu::EskiSifre);
  // A missing record or password column is not the user's error, so it throws instead of
  // refocusing a box.
  case Sonuc::MusteriKaydiYok:
    throw ProgramHatasi(
        QStringLiteral("'%1' kodlu müşteri kaydı bulunamadı; şifre değiştirilemedi.").arg(kullanici_.CariKodu));
  case Sonuc::SifreAlaniYok:
    throw ProgramHatasi(QStringLiteral("Terminal %1 için müşteri kaydında şifre alanı yok; şifre değiştirilemedi.")
                            .arg(kullanici_.TerninalNo));
  }

  dialogs_.MesajGoster(Degisti, Bilgi);
  // Clearing the forced flag lets KapatmaIzni and Zorunlu allow closing from now on.
  zorunlu_ = false;
  return std::nullopt;
}

bool SifreDegistir::KapatmaIzni() {
  if (zorunlu_)
    dialogs_.MesajGoster(IlkSifreZorunlu, Dikkat);
  return !zorunlu_;
}

// The kinds 3 and 4 log in as salesmen but keep their password in the customer record.
bool SifreDegistir::plasiyerKaydinda() const {
  // Kinds 0, 3 and 4 give false, so the customer record is used. Any other kind, for example 1 or
  // 2, gives true and the salesman table.
  const int tipi = kullanici_.KullaniciTipi;
  return tipi != 0 && tipi != 3 && tipi != 4;
}

SifreDegistir::Sonuc SifreDegistir::sifreyiDegistir(const QString &eskiOzet, const QString &yeniOzet) {
  const bool plasiyer = plasiyerKaydinda();
  // KOD is the login code for a salesman and the current customer code otherwise. TERMINALNO is
  // sent in both cases.
  const qint64 sonuc = Statement(db_, QStringLiteral("EXEC ap_SifreDegistir :KOD,:PLASIYERMI,:TERMINALNO,:ESKI,:YENI"))
                           .text(QStringLiteral("KOD"), plasiyer ? kullanici_.KullaniciKodu : kullanici_.CariKodu)
                           .boolean(QStringLiteral("PLASIYERMI"), plasiyer)
                           .integer(QStringLiteral("TERMINALNO"), kullanici_.TerninalNo)
                           .text(QStringLiteral("ESKI"), eskiOzet)
                           .text(QStringLiteral("YENI"), yeniOzet)
                           .open()
                           .first()
                           .integer(QStringLiteral("SONUC"));
  switch (sonuc) {
  case 0:
    return Sonuc::Degisti;
  case 1:
    return Sonuc::EskiSifreYanlis;
  case 2:
    return Sonuc::MusteriKaydiYok;
  case 3:
    return Sonuc::SifreAlaniYok;
  default:
    // Any other code, for example 4 or -1, throws with the number the database returned.
    throw ProgramHatasi(QStringLiteral("Şifre değiştirme beklenmeyen bir sonuç verdi (%1).").arg(sonuc));
  }
}
