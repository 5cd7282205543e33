#pragma once

#include <QString>

class Connection;
class Dialogs;

// The lock dialog's rules (TfrmSiparisKilit): an office user keeps an order out
// of the others' hands with a password of his choosing, and only that password
// opens it again.
namespace SiparisKilit {

// What the list hands over: the lock state and stored password digest as read.
struct Kilit {
  QString kilitli;
  qint64 siparisNo = 0;
  QString sifre;
  QString aciklama;
};

// "Sipariş Kilit Aç" for anything but an open order, an empty state included.
QString baslik(const QString &kilitli);

// The password is kept only as its digest, so that reading the order does not
// give it away.
QString sifreOzeti(const QString &sifre);

enum class Sonuc {
  SifreBos,    // the dialog stays open with the focus on "Şifre"
  SifreHatali, // likewise, after "Girdiğiniz şifre hatalı"
  Kilitlendi,
  KilidiAcildi,
  // Someone else locked or opened the order since the list was read, or it was
  // posted or deleted meanwhile; nothing changed.
  Degismis,
};

// "Tamam". Every outcome but the first two closes the dialog and re-reads the
// list.
Sonuc tamam(Connection &db, Dialogs &dialogs, const Kilit &kilit, const QString &sifre, const QString &aciklama,
            const QString &kullaniciKodu);

inline bool diyalogKapanir(Sonuc s) { return s != Sonuc::SifreBos && s != Sonuc::SifreHatali; }

} // namespace SiparisKilit
