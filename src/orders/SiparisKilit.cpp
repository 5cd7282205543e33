/*
 * Locks and unlocks an order in tb_siparis with a password stored only as its SHA-256 hex digest.
 * tamam chooses the action from the state the list read: any state but "E" is locked, while "E" is
 * unlocked only after the digest of the typed password matches the stored one. Both updates are
 * conditioned on the state seen and on onaylanmis being H or X. degistirildi turns the affected
 * row count into the result and, when nothing changed, reads the order again to pick the message.
 */
#include "orders/SiparisKilit.h"

#include "core/Dialogs.h"
#include "db/Statement.h"
#include "erp/SiparisSorgulari.h"

#include <QCryptographicHash>

namespace SiparisKilit {

QString baslik(const QString &kilitli) {
  return kilitli != QLatin1String("H") ? QStringLiteral("Sipariş Kilit Aç") : QStringLiteral("Sipariş Kilitle");
}

QString sifreOzeti(const QString &sifre) {
  // The digest is taken over the UTF-8 bytes and rendered as lowercase hex, so the same password
  // always gives the same 64-character text, which tamam compares as a plain string.
  return QString::fromLatin1(QCryptographicHash::hash(sifre.toUtf8(), QCryptographicHash::Sha256).toHex());
}

namespace {
// Both changes only take effect on the state the user saw, and only while the
// order still waits for the office: two office users acting on the same order at
// once cannot lock over each other or open a lock set since, and an order posted
// or deleted meanwhile is left as it is.
Sonuc degistirildi(Connection &db, Dialogs &dialogs, qint64 siparisNo, int satir, Sonuc sonuc, const QString &mesaj) {
  // satir is the update's affected row count; any positive count means the change took effect.
  if (satir > 0) {
    dialogs.MesajGoster(mesaj, Bilgi);
    return sonuc;
  }
  const ResultSet durum =
      Statement(db, QStringLiteral("select onaylanmis from tb_siparis where siparis_no=:siparis_no"))
          .integer(QStringLiteral("siparis_no"), siparisNo)
          .open();
  // A missing order reads as an empty state, which falls through to the posted-or-deleted message.
  const QString onaylanmis = durum.isEmpty() ? QString() : durum.first().text(QStringLiteral("onaylanmis"));
  // H or X means the order still waits for the office, so what changed must be its lock, not its
  // posting.
  if (onaylanmis == QLatin1String("H") || onaylanmis == QLatin1String("X"))
    dialogs.MesajGoster(QStringLiteral("Siparişin kilidi bu arada başka bir "
                                       "kullanıcı tarafından değiştirilmiş.."),
                        Dikkat);
  else
    dialogs.MesajGoster(SiparisSorgulari::DegismisSiparisMesaji, Dikkat);
  return Sonuc::Degismis;
}
} // namespace

Sonuc tamam(Connection &db, Dialogs &dialogs, const Kilit &kilit, const QString &sifre, const QString &aciklama,
            const QString &kullaniciKodu) {
  // An empty password stops both locking and unlocking before any database access.
  if (sifre.isEmpty())
    return Sonuc::SifreBos;
  if (kilit.kilitli != QLatin1String("E")) {
    // kilitli=:eski binds the state the list saw, so if another user locked the order since, no
    // row matches and the result is Degismis.
    const int satir = Statement(db, QStringList{QStringLiteral("update tb_siparis set kilitli='E',kilit_sifre=:sifre,"
                                                               "kilit_aciklama=:aciklama,kilit_kullanici=:kullanici"),
                                                QStringLiteral("where siparis_no=:siparis_no and kilitli=:eski"),
                                                QStringLiteral("  and onaylanmis in ('H','X')")})
                          .text(QStringLiteral("sifre"), sifreOzeti(sifre))
                          .text(QStringLiteral("aciklama"), aciklama)
                          .text(QStringLiteral("kullanici"), kullaniciKodu)
                          .integer(QStringLiteral("siparis_no"), kilit.siparisNo)
                          .text(QStringLiteral("eski"), kilit.kilitli)
                          .execute();
    return degistirildi(db, dialogs, kilit.siparisNo, satir, Sonuc::Kilitlendi,
                        QStringLiteral("Sipariş İşleme Kilitlenmiştir.."));
  }
  // The check is against the digest the list read, so a wrong password never reaches the update.
  if (sifreOzeti(sifre) != kilit.sifre) {
    dialogs.MesajGoster(QStringLiteral("Girdiğiniz şifre hatalı"), Dikkat);
    return Sonuc::SifreHatali;
  }
  // The update clears the stored digest and requires it still to equal the one seen (ISNULL maps a
  // null to empty), so a re-lock with a new password by someone else in between matches no row.
  const int satir = Statement(db, QStringList{QStringLiteral("update tb_siparis set kilitli='H',kilit_sifre=''"),
                                              QStringLiteral("where siparis_no=:siparis_no and kilitli='E'"),
                                              QStringLiteral("  and ISNULL(kilit_sifre,'')=:eski"),
                                              QStringLiteral("  and onaylanmis in ('H','X')")})
                        .integer(QStringLiteral("siparis_no"), kilit.siparisNo)
                        .text(QStringLiteral("eski"), kilit.sifre)
                        .execute();
  return degistirildi(db, dialogs, kilit.siparisNo, satir, Sonuc::KilidiAcildi,
                      QStringLiteral("Sipariş Kilidi Açılmıştır.."));
}

} // namespace SiparisKilit
