/*
 * Checks and stores a password change for the logged-in user. Tamam checks the three boxes in
 * order and warns about the first problem it finds, returning the box that should get the focus.
 * It then compares the MD5 digest of the old password with the stored one and writes the new
 * digest, returning nothing on success. The digest lives either in the salesman table or in the
 * customer record's per-terminal column, chosen by the user's kind. A forced change keeps
 * KapatmaIzni refusing to close until one change succeeds.
 */
#include "SifreDegistir.h"

#include "Dialogs.h"
#include "GirisYardimcilari.h"
#include "Hatalar.h"
#include "Statement.h"
#include "TProgramUser.h"

namespace {

const QString SifreBos = QStringLiteral("Şifre Boş Bırakılamaz");
const QString SifrelerUyusmuyor = QStringLiteral("Şifreler Uyuşmuyor....");
const QString AyniSifre = QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...");
const QString EskiSifreYanlis = QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz...");
const QString Degisti = QStringLiteral("Şifreniz başarıyla değiştirildi....");
const QString IlkSifreZorunlu = QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");

// The customer record has one password column per terminal, sifre1 to sifre5.
constexpr int IlkTerminal = 1;
constexpr int SonTerminal = 5;

} // namespace

SifreDegistir::SifreDegistir(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, bool zorunlu)
    : db_(db), kullanici_(kullanici), dialogs_(dialogs), zorunlu_(zorunlu) {}

std::optional<SifreKutusu> SifreDegistir::Tamam(const QString &eski, const QString &yeni, const QString &tekrar) {
  // Every rejection shows its message and hands back the box that caused it, so the dialog can
  // refocus that box.
  const auto reddet = [this](const QString &mesaj, SifreKutusu kutu) {
    dialogs_.MesajGoster(mesaj, Dikkat);
    return std::optional<SifreKutusu>(kutu);
  };
  if (eski.isEmpty())
    return reddet(SifreBos, SifreKutusu::EskiSifre);
  if (yeni.isEmpty())
    return reddet(SifreBos, SifreKutusu::YeniSifre);
  if (tekrar.isEmpty())
    return reddet(SifreBos, SifreKutusu::SifreTekrari);
  // Emptiness is checked first, so an empty repeat reports SifreBos rather than a mismatch.
  if (tekrar != yeni)
    return reddet(SifrelerUyusmuyor, SifreKutusu::SifreTekrari);
  if (yeni == eski)
    return reddet(AyniSifre, SifreKutusu::YeniSifre);

  const bool plasiyer = plasiyerKaydinda();
  // Digests are stored in upper case; a differently written one is a different password.
  const QString kayitli = plasiyer ? plasiyerOzeti() : musteriOzeti();
  // The digest is checked before any write, so a wrong old password leaves the stored value
  // untouched.
  if (kayitli != SifreMD5(eski))
    return reddet(EskiSifreYanlis, SifreKutusu::EskiSifre);
  if (plasiyer)
    plasiyerOzetiYaz(SifreMD5(yeni));
  else
    musteriOzetiYaz(SifreMD5(yeni));

  dialogs_.MesajGoster(Degisti, Bilgi);
  // After one successful change the window may close, even when the change was forced.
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
  const int tipi = kullanici_.KullaniciTipi;
  // For example, a user of kind 2 is read from tb_plasiyer, while kinds 0, 3 and 4 are read from
  // tb_carisabit.
  return tipi != 0 && tipi != 3 && tipi != 4;
}

QString SifreDegistir::plasiyerOzeti() {
  const ResultSet sonuc = Statement(db_, QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu"))
                              .text(QStringLiteral("kodu"), kullanici_.KullaniciKodu)
                              .open();
  // A login code without a row has no password that could match.
  return sonuc.isEmpty() ? QString() : sonuc.first().text(QStringLiteral("sifre"));
}

void SifreDegistir::plasiyerOzetiYaz(const QString &ozet) {
  Statement(db_, QStringLiteral("update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu"))
      .text(QStringLiteral("sifre"), ozet)
      .text(QStringLiteral("kodu"), kullanici_.KullaniciKodu)
      .execute();
}

// The column name goes into the statement text, so it is built from a checked number and
// never from anything typed.
QString SifreDegistir::musteriSifreSutunu() const {
  const int terminal = kullanici_.TerninalNo;
  if (terminal < IlkTerminal || terminal > SonTerminal)
    throw ProgramHatasi(QStringLiteral("Terminal %1 için müşteri kaydında şifre alanı yok; şifre değiştirilemedi.")
                            .arg(terminal));
  // Terminal 3 gives sifre3; terminal 0 or 6 throws before any statement runs.
  return QStringLiteral("sifre%1").arg(terminal);
}

QString SifreDegistir::musteriOzeti() {
  const QString sutun = musteriSifreSutunu();
  const ResultSet sonuc =
      Statement(db_, QStringLiteral("select sifre1,sifre2,sifre3,sifre4,sifre5 from tb_carisabit where cari_kod=:cari_kod"))
          .text(QStringLiteral("cari_kod"), kullanici_.CariKodu)
          .open();
  if (sonuc.isEmpty())
    throw ProgramHatasi(
        QStringLiteral("'%1' kodlu müşteri kaydı bulunamadı; şifre değiştirilemedi.").arg(kullanici_.CariKodu));
  // All five columns are selected so the chosen one can be read by name; a missing customer throws
  // instead of yielding an empty digest.
  return sonuc.first().text(sutun);
}

void SifreDegistir::musteriOzetiYaz(const QString &ozet) {
  Statement(db_, QStringLiteral("update tb_carisabit set %1=:sifre where cari_kod=:cari_kod").arg(musteriSifreSutunu()))
      .text(QStringLiteral("sifre"), ozet)
      .text(QStringLiteral("cari_kod"), kullanici_.CariKodu)
      .execute();
}
